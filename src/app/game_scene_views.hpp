#pragma once
// The views of the game scene, each built under the canvas by one function: the game screen (title,
// counters, the board, the controls) and the first-start loading cover.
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
};

[[nodiscard]] GameScreenView BuildGameScreen(engine::SceneObject& canvas, const std::string& contentDir);
/// "FakeLoading": a full-screen cover, inactive until the game manager shows it.
[[nodiscard]] engine::SceneObject* BuildLoadingCover(engine::SceneObject& canvas);

}  // namespace app
