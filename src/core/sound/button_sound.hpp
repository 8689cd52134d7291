#pragma once
// Plays a sound (the click, "btn-click", unless set otherwise) each time the button on its own
// object is clicked, through the scene's sound manager: silent, and without a line, where there is
// none, and silent while the player has the sound effects off.
//
//   Korb::AddButtonSound(*playButton);                 // after the button is on the object
//   Korb::AddButtonSound(*giftButton, "gift-awarded");

#include <string>

#include "engine/core/component.hpp"

namespace engine {
class SceneObject;
}

namespace Korb {

class ButtonSound : public engine::Component {
 public:
  static constexpr const char* kClick = "btn-click";

  std::string soundId = kClick;

 protected:
  /// Joins the button's click listeners; an object without a button gets a warning and no sound.
  void Awake() override;

 private:
  void PlayClick() const;
};

/// Adds a ButtonSound playing `soundId` to `button` (an object that has its Button already).
ButtonSound& AddButtonSound(engine::SceneObject& button, std::string soundId = ButtonSound::kClick);

}  // namespace Korb
