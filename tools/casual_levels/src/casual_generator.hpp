#pragma once
// Makes the casual levels from covers of the classic generator: a grid is covered by paths (each
// pair's solution, cell to cell), and the grid becomes a world shape. Each path's cells are a free
// corridor and its stroke runs through their centres; walls lie on the cell edges between two
// pairs' corridors (all of them on the first levels, fewer later, so later levels leave routes to
// find); the outline of the board is a wall (or the shared board boundary, on the levels that show
// it); cells kept out of every path are still obstacles, and on later levels some of them spin.
//
// The list grows harder: 2 pairs on 4 × 4 cells to 7 on 8 × 8 (narrower corridors in the same
// width), fewer walls, more obstacles, shaped boards. The same seed gives the same bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "casual/level/casual_level_data.hpp"

namespace casual_tools {

struct LevelPlan {
  int number = 1;  // 1-based
  int rows = 4;
  int cols = 4;
  int pairs = 2;
  int blocks = 0;
  int fans = 0;
  std::string shape = "rect";
  double wallShare = 1.0;  // of the walls between corridors, how many stay
  bool boardBoundary = false;
};

/// The plan of level `number` (1-based) of a list.
[[nodiscard]] LevelPlan PlanFor(int number);

struct GeneratedLevel {
  bool ok = false;
  std::string error;
  Korb::Casual::CasualLevelData level;
};

/// Level `plan.number`, from `seed`.
[[nodiscard]] GeneratedLevel GenerateLevel(const LevelPlan& plan, std::uint64_t seed);

/// The file name of level `number`: "level_007.json".
[[nodiscard]] std::string LevelFileName(int number);

/// The index naming `count` levels in order.
[[nodiscard]] std::string IndexText(int count);

/// The pair names, in the order pairs are named ("Cyan", "Red", ...), and their colours.
[[nodiscard]] const std::vector<std::string>& PairNames();

}  // namespace casual_tools
