#pragma once
// The look of the simulated full-screen ads and forms: a dim over everything that catches every
// tap, and a card headed in gold "SIMULATED ..." so nobody takes it for a real ad, with a title, a
// note, a line that counts down and up to three buttons stacked at its foot.
//
//   SimulatedAds/<name>                 the dim (inactive between shows)
//   SimulatedAds/<name>/Panel/Badge, Title, Note, Countdown
//   SimulatedAds/<name>/Panel/<button>  each button, by the name it was given

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/label.hpp"

namespace simulated {

struct PanelButton {
  std::string name;
  std::string text;
  bool primary = false;
};

struct FullScreenPanel {
  engine::Handle<engine::SceneObject> root;
  engine::Handle<engine::ui::Label> title;
  engine::Handle<engine::ui::Label> note;
  engine::Handle<engine::ui::Label> countdown;
  std::vector<engine::Handle<engine::SceneObject>> buttons;  // in the order given

  [[nodiscard]] engine::SceneObject* Button(std::size_t index) const {
    return index < buttons.size() ? buttons[index].Get() : nullptr;
  }
  void SetNote(std::string text) const;
  void SetCountdown(std::string text) const;
  void ShowButton(std::size_t index, bool shown) const;
  void Show(bool shown) const;
};

/// An unborn panel `name` (add it under the overlay's canvas). `panel` receives the handles once it is
/// attached; the buttons listen nowhere yet.
std::shared_ptr<engine::SceneObject> MakeFullScreenPanel(std::string name, std::string badge, std::string title,
                                                         std::string note, const std::vector<PanelButton>& buttons,
                                                         FullScreenPanel& panel);

}  // namespace simulated
