#pragma once
// The one check a level file must pass before anything puts it on the board. LevelData reads
// leniently (a missing or mistyped member reads as 0 or empty), so a broken file would reach the
// board as a half-made level: a solution entry of one number has no end points, a table shorter
// than its size leaves cells missing, an end point on a block can never be joined. This reads the
// same text the same way LevelData does, strictly, and names the first fault it finds.
//
// It checks only what the board needs to play a level safely. Whether the level is a good puzzle
// (every open cell covered, one solution, ids unique across packs) is the level tool's business.

#include <string>
#include <string_view>

namespace Korb::Pintara {

/// The largest board side the game plays.
inline constexpr int kMaxBoardSide = 64;

struct LevelCheck {
  bool ok = true;
  /// 1-based line of the level text the fault is on (the id line is 1); 0 when the level is sound.
  int line = 0;
  std::string reason;
};

/// Checks a level file's text. A text without a line feed is the empty board, which is sound.
/// Otherwise the body must be a JSON object whose "rows" and "cols" are integers 1..kMaxBoardSide,
/// whose "cells" is exactly rows arrays of cols codes 0, 1 or 2, and whose "line_coords" entries are
/// each a path of row, column pairs: at least two positions, on the board, each step to an
/// orthogonal neighbour, no cell twice, end points on open cells and never two on one cell, middle
/// cells open and not on any end point, and no cell on two solutions. Other members are ignored.
[[nodiscard]] LevelCheck ValidateLevelText(std::string_view text);

/// Why `id` cannot name a level, or empty when it can. The id keys the level's saved board and is
/// written into the save file as it is, so it must be non-empty printable ASCII without '"' or '\'.
[[nodiscard]] std::string LevelIdProblem(std::string_view id);

}  // namespace Korb::Pintara
