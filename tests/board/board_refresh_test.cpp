// A redraw refreshes only the cells that can have changed. After every step of play the cell views and
// the occupancy must be exactly what clearing and redrawing every cell gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "board/board_fixture.hpp"
#include "board/grid_cell.hpp"

namespace {

using board_testing::BoardFixture;
using board_testing::LevelText;
using Korb::Pintara::CellPos;
using Korb::Pintara::GridCell;
using Korb::Pintara::LevelSaveData;

// Five pairs on a full 5 x 5 board: row 0, column 0, row 1, and two that wind through the bottom rows.
const std::string kFive = LevelText("five", std::vector<std::string>(5, "00000"),
                                    {"0,0 0,1 0,2 0,3 0,4", "1,0 2,0 3,0 4,0", "1,1 1,2 1,3 1,4",
                                     "2,1 2,2 2,3 2,4 3,4 4,4", "3,1 4,1 4,2 3,2 3,3 4,3"});
// Two pairs on a 5 x 5 board: row 0, and a snake through the other rows.
const std::string kSnake = LevelText(
    "snake", std::vector<std::string>(5, "00000"),
    {"0,0 0,1 0,2 0,3 0,4", "1,0 1,1 1,2 1,3 1,4 2,4 2,3 2,2 2,1 2,0 3,0 3,1 3,2 3,3 3,4 4,4 4,3 4,2 4,1 4,0"});
// A board with a block (1) and blank cells (2), its lines' paths saved half drawn.
const std::string kHoles = LevelText("holes", {"2000", "0010", "0000"}, {"0,1 0,2 0,3", "1,0 2,0 2,1 2,2 2,3 1,3"});

std::vector<CellPos> Cells(const std::string& text) {
  std::vector<CellPos> cells;
  std::istringstream in(text);
  int row = 0;
  char comma = 0;
  int col = 0;
  while (in >> row >> comma >> col) cells.emplace_back(row, col);
  return cells;
}

LevelSaveData Saved(const std::vector<std::string>& lines) {
  LevelSaveData save;
  save.placedLineSegments.emplace();
  for (const std::string& line : lines) save.placedLineSegments->push_back(Cells(line));
  return save;
}

struct Level {
  const std::string* text;
  std::optional<LevelSaveData> save;
};

struct RefreshCase {
  const char* name;
  std::vector<Level> levels;  // the case starts on the first; "load i" puts level i on the board
  // "D r c [pointer]", "M r c [pointer]", "U [pointer]" (at the last position), "undo", "hint line",
  // "reset", "frames n", "load i", "recolour" (the scene gives the lines other colours).
  std::string steps;  // separated by ';'
};

void PrintTo(const RefreshCase& c, std::ostream* out) { *out << c.name; }

class BoardRefreshTest : public BoardFixture, public ::testing::WithParamInterface<RefreshCase> {
 protected:
  void LoadLevel(const Level& which) {
    if (which.save) {
      Load(*which.text, *which.save);
    } else {
      Load(*which.text);
    }
  }

  void Run(const std::string& step, const RefreshCase& c) {
    std::istringstream in(step);
    std::string verb;
    in >> verb;
    int a = 0;
    int b = 0;
    int pointer = 0;
    if (verb == "D" || verb == "M") {
      in >> a >> b;
      if (!(in >> pointer)) pointer = 0;
      verb == "D" ? Down(a, b, pointer) : Move(a, b, pointer);
    } else if (verb == "U") {
      if (!(in >> pointer)) pointer = 0;
      Up(pointer);
    } else if (verb == "undo") {
      grid->UndoLastMove();
    } else if (verb == "hint") {
      in >> a;
      ASSERT_TRUE(grid->ShowHintForLine(a)) << step;
    } else if (verb == "reset") {
      grid->ResetBoard();
    } else if (verb == "frames") {
      in >> a;
      RunFrames(a);
    } else if (verb == "recolour") {
      std::rotate(grid->lineColors.begin(), grid->lineColors.begin() + 1, grid->lineColors.end());
      grid->DrawLines();
    } else if (verb == "load") {
      in >> a;
      LoadLevel(c.levels.at(static_cast<std::size_t>(a)));
    } else {
      FAIL() << "unknown step " << step;
    }
  }

  // Every piece of every cell view (switched on, sprite, colour, scale), the grid lines' group and
  // the cell's occupancy, one line per piece.
  std::vector<std::string> Board() const {
    std::vector<std::string> lines;
    for (std::size_t r = 0; r < grid->grid.size(); ++r) {
      for (std::size_t c = 0; c < grid->grid[r].size(); ++c) {
        const auto& cell = grid->grid[r][c];
        std::ostringstream at;
        at << r << "_" << c << " ";
        lines.push_back(at.str() + "occupant " + std::to_string(reinterpret_cast<std::uintptr_t>(cell.lineCell.get())));
        const GridCell* view = cell.gridCell.Get();
        if (view == nullptr) continue;
        lines.push_back(at.str() + "gridLines " + std::to_string(view->GridLinesShown()));
        for (std::size_t i = 0; i < GridCell::kPieceCount; ++i) {
          const auto piece = static_cast<GridCell::Piece>(i);
          const platform::Rgba color = view->ColorOf(piece);
          const engine::ui::Vec3 scale = view->ScaleOf(piece);
          std::ostringstream line;
          line << at.str() << GridCell::Name(piece) << " on " << view->Enabled(piece) << " sprite "
               << view->SpriteOf(piece).get() << " colour " << color.r << "," << color.g << "," << color.b << ","
               << color.a << " scale " << scale.x << "," << scale.y;
          lines.push_back(line.str());
        }
      }
    }
    return lines;
  }

  // The first lines that differ, or "" when the boards are equal.
  static std::string Differences(const std::vector<std::string>& refreshed, const std::vector<std::string>& full) {
    if (refreshed.size() != full.size()) return "the boards differ in size";
    std::string text;
    int shown = 0;
    for (std::size_t i = 0; i < refreshed.size() && shown < 6; ++i) {
      if (refreshed[i] == full[i]) continue;
      text += "\n  refreshed: " + refreshed[i] + "\n  full:      " + full[i];
      ++shown;
    }
    return text;
  }
};

TEST_P(BoardRefreshTest, EveryStepLeavesTheViewsAFullRedrawWouldDraw) {
  const RefreshCase& c = GetParam();
  LoadLevel(c.levels.front());
  std::istringstream steps(c.steps);
  for (std::string step; std::getline(steps, step, ';');) {
    Run(step, c);
    const std::vector<std::string> refreshed = Board();
    grid->RedrawAllCells();
    EXPECT_EQ(Differences(refreshed, Board()), "") << "after \"" << step << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Play, BoardRefreshTest,
    ::testing::Values(
        RefreshCase{"DrawRetractConnectAndStartAfreshFromTheOtherEnd",
                    {{&kFive, {}}},
                    "D 2 1; M 2 2; M 2 3; M 2 4; M 3 4; M 2 4; M 3 4; M 4 4; U; D 4 4; M 3 4; U; "
                    "D 2 1; M 1 1; M 2 2; U; recolour"},
        // Line 4 crosses half-drawn line 3 (cut from the crossing to its tip), steps on over a cut cell and
        // back (line 3's cut stays as it was), then the release removes the cut cells. Line 3 then crosses
        // the complete line 2, which loses its shorter side.
        RefreshCase{"CrossingCutsAnotherLine",
                    {{&kFive, {}}},
                    "D 2 1; M 2 2; M 2 3; U; D 3 1; M 3 2; M 2 2; M 2 3; M 2 2; M 2 3; M 1 3; U; "
                    "D 1 1; M 1 2; M 1 3; M 1 4; U; D 2 1; M 2 2; M 1 2; M 0 2; M 1 2; U"},
        // One jump from (3, 2) to (1, 1): the path steps onto line 0's tip at (2, 2), loops back onto its own
        // cell (2, 1) and goes on up; line 0 is neither cut nor changed, but (2, 2) was emptied on the way.
        RefreshCase{"OneMoveOverAnotherLineAndBackOntoItself",
                    {{&kSnake, {}}},
                    "D 0 0; M 0 1; M 0 2; M 1 2; M 2 2; U; D 1 0; M 2 0; M 2 1; M 3 1; M 3 2; M 1 1; M 1 2; U"},
        // A hint cuts line 3, undo brings it back; a reset lays the hint again; a second finger lifted
        // ends the gesture uncommitted.
        RefreshCase{"HintUndoResetAndASecondFinger",
                    {{&kFive, {}}},
                    "D 2 1; M 2 2; M 3 2; M 3 3; U; hint 4; undo; hint 4; D 2 1; M 2 2; M 2 3; U; undo; reset; "
                    "D 2 1; M 2 2; M 2 3; D 0 0 1; U 1; U; hint 1"},
        RefreshCase{"SolveAndPlayOn",
                    {{&kFive, {}}},
                    "D 0 0; M 0 1; M 0 2; M 0 3; M 0 4; U; D 1 0; M 2 0; M 3 0; M 4 0; U; D 1 1; M 1 2; M 1 3; "
                    "M 1 4; U; hint 3; D 3 1; M 4 1; M 4 2; M 3 2; M 3 3; M 4 3; U; frames 12; reset; D 2 1; M 2 2; U"},
        RefreshCase{
            "SavedPathsAndOtherLevelsOnTheSameViews",
            {{&kFive, Saved({"0,0 0,4", "1,0 2,0 3,0 4,0", "1,1 1,4", "2,1 2,2 2,3 4,4", "3,1 4,1 4,2 3,2 3,3 4,3"})},
             {&kHoles, Saved({"0,1 0,2 0,3", "1,0 2,0 2,1 1,3"})},
             {&kSnake, {}}},
            "D 2 3; M 2 4; U; load 1; D 2 1; M 2 2; M 2 3; U; undo; load 2; D 1 0; M 1 1; M 2 1; U; "
            "load 0; D 0 0; M 0 1; M 1 1; U"}),
    [](const ::testing::TestParamInfo<RefreshCase>& play) { return std::string(play.param.name); });

}  // namespace
