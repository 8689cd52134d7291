#pragma once
// Assembles the board area of a scene: the object that catches the board's pointer events with the
// GameGrid on it, the grid container the cells are laid out in, and above the cells the drag cursor,
// the glow burst and the first level's guidance (the text across the top of the container and the
// red and yellow hands, hidden until the game shows them). The game scene, the board replay tool
// and the tests all build it here.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "platform/geometry.hpp"

namespace Korb::Pintara {

class GameGrid;

struct BoardOptions {
  platform::Vec2 containerSize{1000.0f, 1400.0f};
  platform::Vec2 containerPosition{0.0f, 0.0f};  // from the centre of the board area
  /// When set, the container spans the board area's width less this margin on each side (its
  /// containerSize.x is then ignored).
  std::optional<float> widthMargin;
  std::vector<platform::Rgba> lineColors;            // empty: the built-in palette
  std::vector<platform::Rgba> colorBlindLineColors;  // the colour-blind aid's; empty: the lines keep lineColors
};

/// An unborn tree "Board" that stretches over its parent. Attach it, then call BoardGrid(...).Initialize().
std::shared_ptr<engine::SceneObject> MakeBoard(const BoardOptions& options);

/// The GameGrid of a tree made by MakeBoard.
GameGrid* BoardGrid(engine::SceneObject& board);

}  // namespace Korb::Pintara
