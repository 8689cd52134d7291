#pragma once
// What each screen or popup builder of the game scene is handed: the canvas to build under (in
// call order, so later builders draw on top), the scene's managers object for components that
// belong to no view, the screen and popup managers to register with, and the content folder.
//
//   void BuildSettingsPopup(Korb::SceneParts& parts) {
//     engine::SceneObject* object = parts.canvas.AddChild(Korb::Theme::MakeScrim("SettingsPopup"));
//     auto& popup = object->AddComponent<SettingsPopup>();
//     ...
//     parts.AddPopup(Korb::PopupIds::kSettings, popup);
//   }

#include <string>
#include <string_view>

#include "engine/core/scene_object.hpp"
#include "engine/ui/ui_builder.hpp"
#include "ui/popups/popup_manager.hpp"
#include "ui/screens/screen_manager.hpp"

namespace Korb {

struct SceneParts {
  engine::SceneObject& canvas;
  engine::SceneObject& managers;
  ScreenManager& screens;
  PopupManager& popups;
  std::string contentDir;

  /// A full-size object `name` under the canvas with screen component T (id `id`, a swipe of
  /// `duration` both ways), listed with the screen manager.
  template <typename T>
  T& AddScreen(std::string name, std::string_view id, float duration) {
    engine::SceneObject* object = canvas.AddChild(engine::ui::MakeRect(std::move(name)));
    engine::ui::Stretch(engine::ui::RectOf(*object));
    T& screen = object->AddComponent<T>();
    screen.id = std::string(id);
    for (Screen::TransitionInfo* info : {&screen.showTransition, &screen.hideTransition}) {
      info->animate = true;
      info->animationType = Screen::TransitionInfo::Type::Swipe;
      info->animationDuration = duration;
    }
    screens.screens.emplace_back(&screen);
    return screen;
  }

  /// Lists `popup` with the popup manager under `id`.
  void AddPopup(std::string_view id, Popup& popup) { popups.popupInfos.push_back({std::string(id), &popup}); }
};

}  // namespace Korb
