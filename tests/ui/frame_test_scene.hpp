#pragma once
// A small scene built from the UI frame, for the end-to-end and layout tests: a home screen
// ("main": a title and three buttons), a game-like screen ("game": a header with counters, a
// board-sized block and a footer of buttons, laid out by a vertical layout with flexible space),
// a "bundles" screen, and two popups ("settings": fades, the back key closes it; "level_complete":
// zooms, the back key does not close it). The buttons do what the game's would: Play shows
// "game", Packs "bundles", Settings opens its popup, Solve opens "level_complete" through the
// popup seam (as the game manager will) with two input values, Next closes it with
// "next_level", Back goes back.

#include <memory>
#include <string>
#include <vector>

#include "core/events/event_data.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"
#include "ui/popups/popup.hpp"
#include "ui/popups/popup_manager.hpp"
#include "ui/screens/screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/toggle_slider.hpp"

namespace frame_test {

struct SceneOptions {
  std::string homeScreenId = "main";
  bool animate = true;
};

/// What the popup callbacks reported, in order: "level_complete closed cancelled=0 next_level".
struct Journal {
  std::vector<std::string> lines;
  Korb::EventPayload lastInData;
};

struct FrameScene {
  engine::SceneObject* canvas = nullptr;
  Korb::ScreenManager* screens = nullptr;
  Korb::PopupManager* popups = nullptr;
  Korb::Screen* main = nullptr;
  Korb::Screen* game = nullptr;
  Korb::Screen* bundles = nullptr;
  Korb::Popup* settings = nullptr;
  Korb::Popup* levelComplete = nullptr;
  Korb::ToggleSlider* soundSwitch = nullptr;

  // The game screen's parts.
  engine::SceneObject* header = nullptr;
  engine::SceneObject* title = nullptr;
  std::vector<engine::SceneObject*> counters;
  engine::SceneObject* board = nullptr;
  engine::SceneObject* footer = nullptr;
  std::vector<engine::SceneObject*> footerButtons;

  // Buttons, by what they do.
  engine::SceneObject* play = nullptr;
  engine::SceneObject* packs = nullptr;
  engine::SceneObject* openSettings = nullptr;
  engine::SceneObject* gameBack = nullptr;
  engine::SceneObject* solve = nullptr;
  engine::SceneObject* bundlesBack = nullptr;
  engine::SceneObject* next = nullptr;
  engine::SceneObject* closeSettings = nullptr;

  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

/// Builds the scene into `scene` (the managers start with its first frame).
FrameScene BuildFrameScene(engine::Scene& scene, const SceneOptions& options = {});

}  // namespace frame_test
