#pragma once
// What each feature's Install is handed to build its part of the game scene: the scene (for objects
// of their own), the canvas to build under, the scene's managers object for components that belong
// to no view, the screen and popup managers to register with, and the content folder.
//
// The canvas draws in layers, whatever order the features install in: the background, the
// screens, the bars over them (the header bar), the popups, the loading cover, and the overlays of
// the simulated services over everything. Within a layer, what is added later draws on top.
//
//   void BuildSettingsPopup(Korb::SceneParts& parts) {
//     engine::SceneObject* object = parts.Add(Korb::ViewLayer::Popups, Korb::Theme::MakeScrim("SettingsPopup"));
//     auto& popup = object->AddComponent<SettingsPopup>();
//     ...
//     parts.AddPopup(Korb::PopupIds::kSettings, popup);
//   }

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/ui_builder.hpp"
#include "ui/popups/popup_manager.hpp"
#include "ui/screens/screen_manager.hpp"

namespace Korb {

enum class ViewLayer : std::uint8_t { Background, Screens, Bars, Popups, Cover, Overlays };

struct SceneParts {
  SceneParts(engine::Scene& sceneBuilt, engine::SceneObject& canvasObject, engine::SceneObject& managersObject,
             ScreenManager& screenManager, PopupManager& popupManager, std::string content)
      : scene(sceneBuilt),
        canvas(canvasObject),
        managers(managersObject),
        screens(screenManager),
        popups(popupManager),
        contentDir(std::move(content)) {
    ends_.fill(static_cast<int>(canvas.ChildCount()));  // what the canvas held before draws under every layer
  }

  engine::Scene& scene;
  engine::SceneObject& canvas;
  engine::SceneObject& managers;
  ScreenManager& screens;
  PopupManager& popups;
  std::string contentDir;

  /// Puts `object` under the canvas, on top of what `layer` holds so far and under every later
  /// layer.
  engine::SceneObject* Add(ViewLayer layer, std::shared_ptr<engine::SceneObject> object) {
    const auto index = static_cast<std::size_t>(layer);
    engine::SceneObject* added = canvas.AddChild(std::move(object));
    added->SetSiblingIndex(ends_[index]);
    for (std::size_t later = index; later < ends_.size(); ++later) ++ends_[later];
    return added;
  }

  /// A full-size object `name` on the screens layer with screen component T (id `id`, a swipe of
  /// `duration` both ways, kept clear of a shown banner), listed with the screen manager.
  template <typename T>
  T& AddScreen(std::string name, std::string_view id, float duration) {
    engine::SceneObject* object = Add(ViewLayer::Screens, engine::ui::MakeRect(std::move(name)));
    engine::ui::Stretch(engine::ui::RectOf(*object));
    T& screen = object->AddComponent<T>();
    screen.id = std::string(id);
    screen.adjustForBannerAd = true;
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

 private:
  // Where each layer ends among the canvas's children: the index the next object of that layer takes.
  std::array<int, 6> ends_{};
};

}  // namespace Korb
