#pragma once
// Builds the puzzle of one picture (what its template makes): an object stretched over the level
// container that shows the picture, its nine covers as children in the order they come off (each
// a button that starts its level of the jigsaw pack) and, under the picture, the fill bar with its
// count. The art is drawn at `scale` pixels per picture unit.

#include <array>
#include <memory>

#include "engine/core/scene_object.hpp"
#include "engine/ui/sprite.hpp"

namespace Korb::Pintara {

struct PuzzleRecipe {
  int picture = 0;
  /// The jigsaw-pack level of the first piece to come off; the others follow it.
  int firstLevel = 0;
  float scale = 1.0f;
  std::shared_ptr<engine::ui::Sprite> pictureSprite;
};

/// Where the fill bar sits: this far under the picture, this high and wide (picture units).
struct PuzzleBar {
  static constexpr float kGap = 44.0f;
  static constexpr float kHeight = 36.0f;
  static constexpr float kWidth = 640.0f;
  static constexpr float kCountWidth = 170.0f;
};

[[nodiscard]] std::shared_ptr<engine::SceneObject> BuildPuzzle(const PuzzleRecipe& recipe);

/// The order a picture's pieces come off (cell indices, row by row from the top-left): its own
/// shuffle, the same on every platform.
[[nodiscard]] std::array<int, 9> RemovalOrder(int picture);

}  // namespace Korb::Pintara
