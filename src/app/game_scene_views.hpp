#pragma once
// The views of the game scene, each built under the canvas by one function: the game screen (title,
// counters, the board, the controls), the stand-in "solved" panel and the first-start loading cover.
// The game scene wires what they return to its managers.

#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace Korb::Pintara {
class GameGrid;
}

namespace app {

struct GameScreenView {
  engine::SceneObject* screen = nullptr;  // "GameScreen"
  Korb::Pintara::GameGrid* grid = nullptr;
  engine::ui::Label* title = nullptr;
  engine::ui::Label* hints = nullptr;
  engine::ui::Button* previous = nullptr;
  engine::ui::Button* undo = nullptr;
  engine::ui::Button* reset = nullptr;
  engine::ui::Button* hint = nullptr;  // spends a hint (the balance shows in `hints`)
  engine::SceneObject* settings = nullptr;  // the gear, top right: opens the settings popup
};

struct SolvedPanelView {
  engine::SceneObject* panel = nullptr;  // "SolvedPanel", inactive
  engine::ui::Label* text = nullptr;
  engine::ui::Button* next = nullptr;
  engine::ui::Button* replay = nullptr;
};

[[nodiscard]] GameScreenView BuildGameScreen(engine::SceneObject& canvas, const std::string& contentDir);
[[nodiscard]] SolvedPanelView BuildSolvedPanel(engine::SceneObject& canvas);
/// "FakeLoading": a full-screen cover, inactive until the game manager shows it.
[[nodiscard]] engine::SceneObject* BuildLoadingCover(engine::SceneObject& canvas);

}  // namespace app
