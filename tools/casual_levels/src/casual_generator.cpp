/*
 * Turns a level number and a seed into a complete casual level. PlanFor fixes the size, counts and
 * shape from the number alone; GenerateLevel then draws blocks and a path cover on a grid, and
 * translates the cells into walls, ground, obstacles, dots and strokes in world units. The random
 * generator is mixed from the seed and the level number, so a level does not depend on which
 * others are built. Within a level the draws run in a fixed order, blocks and cover first and wall
 * choices after, and adding, dropping or moving a draw changes what a seed produces.
 */
#include "casual_generator.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "board/line_colors.hpp"
#include "board_shape.hpp"
#include "casual/flow/game_manger_special.hpp"
#include "level.hpp"
#include "path_cover.hpp"
#include "rng.hpp"

namespace casual_tools {
namespace {

using Korb::Casual::CasualBox;
using Korb::Casual::CasualFan;
using Korb::Casual::CasualLevelData;
using Korb::Casual::CasualPair;
using Korb::Casual::Vec2;

// The grid's longer side spans this many world units, whatever its cell count.
constexpr float kBoardWidth = 9.0f;
// Also sets how far a bar reaches past its ends and the margin of the level's bounds, so the three
// stay in step.
constexpr float kWallThickness = 0.16f;
// Each attempt draws new blocks and tries one cover. When all of them fail, the level is reported
// as an error.
constexpr int kMaxAttempts = 20000;

struct NamedColor {
  const char* name;
  const char* hex;
};
// The order matters: path p takes entry p as its name and colour, with no bounds check, so the
// table must be at least as long as the largest pair count in PlanFor, now 7. "Cyan" must stay
// first, because the tutorial of level 1 looks it up by name.
constexpr NamedColor kPairs[] = {{"Cyan", "#1AD9E6"},  {"Red", "#EB3338"},    {"Yellow", "#FAD726"},
                                 {"Green", "#24B340"}, {"Orange", "#FF8C1A"}, {"Blue", "#3478F0"},
                                 {"Pink", "#E640CC"},  {"Purple", "#8040D9"}};

bool IsBoundaryLevel(int number) {
  const auto& list = Korb::Casual::GameMangerSpecial::kBoundaryLevels;
  return std::find(list.begin(), list.end(), number) != list.end();
}

// Where the grid sits in the world: centred on the origin, y up.
struct Grid {
  int rows = 0;
  int cols = 0;
  float cell = 1.0f;
  float left = 0.0f;
  float top = 0.0f;

  // The longer side decides the cell size: a 4 × 4 board has cells of 9 / 4 = 2.25 and its left
  // edge at -4.5, an 8 × 8 board cells of 1.125 and the same left edge.
  Grid(int r, int c) : rows(r), cols(c), cell(kBoardWidth / static_cast<float>(std::max(r, c))) {
    left = -static_cast<float>(cols) * cell * 0.5f;
    top = static_cast<float>(rows) * cell * 0.5f;
  }
  // Rows count downwards while y points up, hence the subtraction. On a 4 × 4 board cell (0, 0)
  // has its centre at (-3.375, 3.375).
  [[nodiscard]] Vec2 Center(levels::CellPos p) const {
    return {left + (static_cast<float>(p.col) + 0.5f) * cell, top - (static_cast<float>(p.row) + 0.5f) * cell};
  }
  // X and Y give grid lines and not cells, so the last valid argument is `cols` or `rows`, the far
  // edge of the board.
  [[nodiscard]] float X(int col) const { return left + static_cast<float>(col) * cell; }
  [[nodiscard]] float Y(int row) const { return top - static_cast<float>(row) * cell; }
};

// Rounds to the 1/10000 the level file keeps, so the data the tool checks is the data it writes.
float Snap(float value) { return std::round(value * 10000.0f) / 10000.0f; }
Vec2 Snap(Vec2 p) { return {Snap(p.x), Snap(p.y)}; }

// Cells (0,0), (0,1), (0,2), (1,2) become three points: (0,1) is dropped as part of a straight
// run, (0,2) is kept as the corner. Both ends are kept, so the stroke starts and stops at the
// centres of the pair's dots.
std::vector<Vec2> StrokeThrough(const levels::Path& path, const Grid& grid) {
  std::vector<Vec2> points;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // Straight runs keep only their ends: the stroke turns at cell centres.
    if (i > 0 && i + 1 < path.size()) {
      const levels::CellPos a = path[i - 1];
      const levels::CellPos b = path[i];
      const levels::CellPos c = path[i + 1];
      if (b.row - a.row == c.row - b.row && b.col - a.col == c.col - b.col) continue;
    }
    points.push_back(Snap(grid.Center(path[i])));
  }
  return points;
}

// Wall pieces on one grid line, merged into runs: `edges[i]` is whether the edge i of the line has
// a wall; a run from edge a to edge b becomes one bar reaching half a wall past each end.
void AddRuns(const std::vector<bool>& edges, bool horizontal, float at, const Grid& grid, std::vector<CasualBox>& out) {
  // With edges {0, 1, 1, 0} on a horizontal line of a 4 × 4 board, the run goes from X(1) = -2.25
  // to X(3) = 2.25 and gives one bar with its middle at 0 and a length of 4.5 + 0.16 = 4.66.
  std::size_t i = 0;
  while (i < edges.size()) {
    if (!edges[i]) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j + 1 < edges.size() && edges[j + 1]) ++j;
    const float from = horizontal ? grid.X(static_cast<int>(i)) : grid.Y(static_cast<int>(i));
    const float to = horizontal ? grid.X(static_cast<int>(j + 1)) : grid.Y(static_cast<int>(j + 1));
    // Y falls as the row grows, so `to - from` is negative for vertical bars. The added thickness
    // lets bars that meet at a right angle overlap and fill the corner.
    const float length = std::fabs(to - from) + kWallThickness;
    const float middle = (from + to) * 0.5f;
    CasualBox wall;
    wall.center = Snap(horizontal ? Vec2{middle, at} : Vec2{at, middle});
    wall.size = Snap(horizontal ? Vec2{length, kWallThickness} : Vec2{kWallThickness, length});
    out.push_back(wall);
    i = j + 1;
  }
}

}  // namespace

const std::vector<std::string>& PairNames() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const NamedColor& pair : kPairs) out.emplace_back(pair.name);
    return out;
  }();
  return names;
}

// Level 45, for example, gets 5 pairs on 7 × 7 cells, 2 blocks of which 1 spins, the "corners"
// shape unless it is a boundary level, and a wall share of 1 - 0.55 × 35 / 80, about 0.76.
LevelPlan PlanFor(int number) {
  LevelPlan plan;
  plan.number = number;
  const int n = number;
  plan.pairs = n <= 6 ? 2 : n <= 18 ? 3 : n <= 34 ? 4 : n <= 52 ? 5 : n <= 70 ? 6 : 7;
  int size = 4;
  switch (plan.pairs) {
    case 2:
      size = n <= 3 ? 4 : 5;
      break;
    case 3:
      size = n <= 12 ? 5 : 6;
      break;
    case 4:
      size = 6;
      break;
    case 5:
      size = n <= 43 ? 6 : 7;
      break;
    case 6:
      size = 7;
      break;
    default:
      size = n <= 80 ? 7 : 8;
      break;
  }
  plan.rows = plan.cols = size;
  // No blocks up to level 10, then one on every third level up to 30, one or two up to 60, and two
  // or three after that.
  plan.blocks = n <= 10 ? 0 : n <= 30 ? (n % 3 == 0 ? 1 : 0) : n <= 60 ? 1 + n % 2 : 2 + n % 2;
  // Fans take the place of blocks and are not added to them, so their number is capped by the
  // block count.
  plan.fans = n >= 70 ? std::min(plan.blocks, 2) : n >= 40 ? std::min(plan.blocks, 1) : 0;
  plan.boardBoundary = IsBoundaryLevel(n);
  // Shaped boards once there are pairs enough to cover them with corridors.
  if (!plan.boardBoundary && plan.pairs >= 4) {
    if (n % 4 == 1) plan.shape = "corners";
    if (n % 4 == 3) plan.shape = "plus";
  }
  // Falls in a straight line from 1.0 at level 10 to 0.45 at level 90. In a longer list it drops
  // below zero from level 156 on, which leaves no walls between corridors.
  plan.wallShare = n <= 10 ? 1.0 : 1.0 - 0.55 * static_cast<double>(n - 10) / 80.0;
  return plan;
}

std::string LevelFileName(int number) { return fmt::format("level_{:03}.json", number); }

std::string IndexText(int count) {
  std::string text = "{\n  \"format\": 1,\n  \"levels\": [\n";
  for (int i = 1; i <= count; ++i) {
    text += fmt::format("    \"{}\"{}\n", LevelFileName(i), i < count ? "," : "");
  }
  return text + "  ]\n}\n";
}

// On failure `ok` stays false and `error` says why; `level` is filled only after a cover was
// found.
GeneratedLevel GenerateLevel(const LevelPlan& plan, std::uint64_t seed) {
  GeneratedLevel result;
  levels::Board shape;
  std::string error;
  if (!levels::MakeShape(plan.shape, plan.rows, plan.cols, shape, error)) {
    result.error = error;
    return result;
  }
  levels::Rng rng(levels::MixSeed(seed, static_cast<std::uint64_t>(plan.number)));
  levels::CoverOptions options;
  options.minPairs = options.maxPairs = plan.pairs;
  options.minLength = 3;

  levels::Board board;
  std::vector<levels::Path> paths;
  bool covered = false;
  for (int attempt = 0; attempt < kMaxAttempts && !covered; ++attempt) {
    board = shape;
    // Only open cells are candidates, so a block cannot land outside a shaped board.
    std::vector<int> open;
    for (int i = 0; i < board.rows * board.cols; ++i) {
      if (board.cells[static_cast<std::size_t>(i)] == levels::kOpen) open.push_back(i);
    }
    for (int b = 0; b < plan.blocks && !open.empty(); ++b) {
      const std::size_t pick = rng.Below(static_cast<std::uint32_t>(open.size()));
      board.cells[static_cast<std::size_t>(open[pick])] = levels::kBlock;
      // Taking the cell off the list keeps two blocks from sharing it.
      open.erase(open.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    paths.clear();
    covered = levels::BuildPathCover(board, options, rng, paths);
  }
  if (!covered) {
    result.error = fmt::format("no cover of {} pairs found for level {}", plan.pairs, plan.number);
    return result;
  }
  // Must come before the paths are used by index, because the index decides a pair's name, its
  // colour and its number in `owner`.
  levels::NormaliseLineOrder(paths);

  const Grid grid(board.rows, board.cols);
  CasualLevelData& level = result.level;
  level.id = fmt::format("casual_{:03}", plan.number);
  level.name = fmt::format("Level {}", plan.number);
  const float half = kWallThickness * 0.5f;
  // The low corner uses Y(rows), the bottom line. Half a wall is added all round because the
  // outline bars are centred on the board's edge: 4 × 4 cells give -4.58 to 4.58.
  level.bounds = {Snap(Vec2{grid.X(0) - half, grid.Y(board.rows) - half}),
                  Snap(Vec2{grid.X(board.cols) + half, grid.Y(0) + half})};
  level.wallThickness = kWallThickness;
  // Cells of 2.25 would give 0.45 and are held to 0.34; cells of 1.125 would give 0.225 and are
  // raised to 0.24.
  level.lineWidth = Snap(std::clamp(0.2f * grid.cell, 0.24f, 0.34f));
  level.boardBoundary = plan.boardBoundary;

  // Which path runs through each cell (-1: none, a block or outside).
  std::vector<int> owner(board.cells.size(), -1);
  for (std::size_t p = 0; p < paths.size(); ++p) {
    for (const levels::CellPos cell : paths[p])
      owner[static_cast<std::size_t>(cell.row * board.cols + cell.col)] = static_cast<int>(p);
  }
  // A block counts as inside, so it gets ground beneath it and no outline around it. The range
  // test must come first, since the callers also ask about cells one step off the board.
  const auto inside = [&](int row, int col) { return board.Inside(row, col) && board.At(row, col) != levels::kBlank; };
  const auto pathAt = [&](int row, int col) { return owner[static_cast<std::size_t>(row * board.cols + col)]; };
  // A wall between two cells: the board's edge, or two pairs' corridors (kept at the plan's share).
  const auto wallBetween = [&](int r0, int c0, int r1, int c1) {
    const bool in0 = inside(r0, c0);
    const bool in1 = inside(r1, c1);
    if (in0 != in1) return !plan.boardBoundary;
    if (!in0) return false;
    const int p0 = pathAt(r0, c0);
    const int p1 = pathAt(r1, c1);
    // No wall beside a block, nor where a path folds back next to itself.
    if (p0 < 0 || p1 < 0 || p0 == p1) return false;
    // A full share draws nothing; otherwise each such edge costs one draw, which makes the scan
    // order below part of the result. At 0.45 the draws 0 to 449 keep the wall.
    return plan.wallShare >= 1.0 || static_cast<double>(rng.Below(1000)) < plan.wallShare * 1000.0;
  };
  // There is one more line than rows: the first and the last compare a cell with the space off the
  // board and so produce the outline.
  for (int row = 0; row <= board.rows; ++row) {
    std::vector<bool> edges(static_cast<std::size_t>(board.cols));
    for (int col = 0; col < board.cols; ++col)
      edges[static_cast<std::size_t>(col)] = wallBetween(row - 1, col, row, col);
    AddRuns(edges, true, Snap(grid.Y(row)), grid, level.walls);
  }
  for (int col = 0; col <= board.cols; ++col) {
    std::vector<bool> edges(static_cast<std::size_t>(board.rows));
    for (int row = 0; row < board.rows; ++row)
      edges[static_cast<std::size_t>(row)] = wallBetween(row, col - 1, row, col);
    AddRuns(edges, false, Snap(grid.X(col)), grid, level.walls);
  }

  // The ground: each row's runs of cells inside the board.
  for (int row = 0; row < board.rows; ++row) {
    int col = 0;
    while (col < board.cols) {
      if (!inside(row, col)) {
        ++col;
        continue;
      }
      int end = col;
      while (end + 1 < board.cols && inside(row, end + 1)) ++end;
      // Low corner first: the whole top row of a 4 × 4 board becomes (-4.5, 2.25) to (4.5, 4.5).
      level.ground.push_back({Snap(Vec2{grid.X(col), grid.Y(row + 1)}), Snap(Vec2{grid.X(end + 1), grid.Y(row)})});
      col = end + 1;
    }
  }

  // Cells no path takes: still obstacles, the first `fans` of them spinning.
  int fans = 0;
  for (int row = 0; row < board.rows; ++row) {
    for (int col = 0; col < board.cols; ++col) {
      if (board.At(row, col) != levels::kBlock) continue;
      const Vec2 center = Snap(grid.Center({row, col}));
      if (fans < plan.fans) {
        CasualFan fan;
        fan.center = center;
        fan.length = Snap(0.86f * grid.cell);
        fan.width = Snap(std::max(0.1f * grid.cell, 0.1f));
        fan.arms = 2;
        // Neighbours in the scan turn in opposite directions. On level 72 the two fans get 40 + 6
        // × 2 = 52 and -52.
        fan.speed = static_cast<float>((fans % 2 == 0 ? 1 : -1) * (40 + 6 * (plan.number % 5)));
        level.fans.push_back(fan);
        ++fans;
      } else {
        const float side = Snap(0.6f * grid.cell);
        level.blocks.push_back({center, {side, side}, 0.0f});
      }
    }
  }

  // The pairs, named in order, and their strokes. The hint shows the longest stroke; on the first
  // level, whose tutorial shows Cyan's, the longest of the others.
  const bool tutorial = plan.number == 1;
  // On level 1 path 0 is Cyan, so the search has to start at 1 or Cyan would be the one to beat.
  std::size_t longest = tutorial && paths.size() > 1 ? 1 : 0;
  for (std::size_t p = 0; p < paths.size(); ++p) {
    const levels::Path& path = paths[p];
    CasualPair pair;
    pair.name = kPairs[p].name;
    Korb::Pintara::ParseHexColor(kPairs[p].hex, pair.color);
    pair.a = Snap(grid.Center(path.front()));
    pair.b = Snap(grid.Center(path.back()));
    pair.visualRadius = Snap(std::min(0.3f * grid.cell, 0.5f));
    pair.radius = Snap(std::min(0.39f * grid.cell, 0.62f));
    level.pairs.push_back(pair);
    level.solution.push_back({pair.name, StrokeThrough(path, grid)});
    const bool tutorialPair = tutorial && pair.name == "Cyan";
    // Length is counted in cells, not in stroke points, and a tie keeps the earlier pair.
    if (!tutorialPair && path.size() > paths[longest].size()) longest = p;
  }
  level.hint = level.solution[longest];
  // The result is used without a test because path 0 is named "Cyan" and its stroke was added in
  // the loop above.
  if (tutorial) level.tutorial = *level.SolutionFor("Cyan");
  result.ok = true;
  return result;
}

}  // namespace casual_tools
