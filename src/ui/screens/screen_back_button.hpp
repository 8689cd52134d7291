#pragma once
// The back button on the screens: a click goes back like the back key's last step, and the button
// fades in when the player leaves the home screen and out when they return (only its opacity
// changes: it stays clickable while transparent).

#include "engine/ui/button.hpp"
#include "ui/animation/ui_component_base.hpp"

namespace Korb {

class ScreenBackButton : public UIComponentBase {
 public:
  float fadeDuration = 0.5f;

  /// The button on the same object.
  [[nodiscard]] engine::ui::Button* Button() const { return GetComponent<engine::ui::Button>(); }

 protected:
  void Start() override;

 private:
  void OnSwitchingScreens(const std::string& from, const std::string& to);
};

}  // namespace Korb
