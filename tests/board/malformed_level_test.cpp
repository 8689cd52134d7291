// Levels the game should never ship: the board plays what it can of them and never crashes, and no
// cell ends up on two lines. (The level validator refuses such levels before they reach a board.)

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "board/board_fixture.hpp"
#include "support/log_capture.hpp"

namespace {

using board_testing::BoardFixture;
using Korb::Pintara::LevelSaveData;

struct MalformedCase {
  const char* name;
  const char* body;            // the level's JSON
  std::vector<int> hints;      // saved hints, laid by a reset
  std::size_t placedLines;     // the lines the board can play
  const char* lineAfterReset;  // placed line 0 or 1 after the reset, as "r_c r_c ..."; empty: not checked
  int checkedLine;
};

class MalformedLevelTest : public BoardFixture, public ::testing::WithParamInterface<MalformedCase> {
 protected:
  // Each cell holds the uncut cells of one line at most (two end points on one cell are the level's).
  void ExpectNoCellOnTwoLines() const {
    std::map<std::pair<int, int>, std::pair<int, bool>> holder;  // line, is an end point
    for (const auto& line : grid->placedLines) {
      for (std::size_t i = 0; i < line.lineSegments.size(); ++i) {
        const auto& cell = *line.lineSegments[i];
        if (cell.isCut) continue;
        const bool isEnd = i == 0 || i + 1 == line.lineSegments.size();
        const auto [found, inserted] =
            holder.try_emplace({cell.cellPos.row(), cell.cellPos.col()}, line.lineIndex, isEnd);
        if (!inserted) {
          EXPECT_TRUE(found->second.first == line.lineIndex || (found->second.second && isEnd))
              << cell.cellPos.ToString() << " is on lines " << found->second.first << " and " << line.lineIndex;
        }
      }
    }
  }
};

TEST_P(MalformedLevelTest, PlaysWhatItCanAndNeverPutsTwoLinesOnACell) {
  const MalformedCase& c = GetParam();
  testing_support::LogCapture log;
  LevelSaveData saved;
  saved.hintLineIndices = c.hints;
  Load(std::string("bad\n") + c.body, saved);
  EXPECT_EQ(grid->placedLines.size(), c.placedLines);
  grid->ResetBoard();
  if (*c.lineAfterReset != '\0') {
    EXPECT_EQ(Path(c.checkedLine), c.lineAfterReset);
  }
  ExpectNoCellOnTwoLines();
  // Every cell pressed and dragged over, a second finger lifted midway, undo and reset between.
  const int rows = static_cast<int>(grid->grid.size());
  const int cols = rows > 0 ? static_cast<int>(grid->grid[0].size()) : 0;
  for (int r = -1; r <= rows; ++r) {
    for (int col = -1; col <= cols; ++col) {
      Down(r, col);
      Move(r, col + 1);
      Move(r + 1, col + 1);
      ExpectNoCellOnTwoLines();
      if ((r + col) % 3 == 0) {
        Down(r, col, 1);
        Up(1);
      }
      Up();
      ExpectNoCellOnTwoLines();
    }
    grid->UndoLastMove();
    if (r % 2 == 0) grid->ResetBoard();
    ExpectNoCellOnTwoLines();
  }
  const int fill = std::stoi(grid->FillText());
  EXPECT_GE(fill, 0);
  EXPECT_LE(fill, 100);
  // The saved board is the board (a line may read from either end).
  const auto board = grid->GetPlacedLineSegmentCellPositions();
  ASSERT_TRUE(save->placedLineSegments.has_value());
  ASSERT_EQ(save->placedLineSegments->size(), board.size());
  for (std::size_t i = 0; i < board.size(); ++i) {
    EXPECT_FALSE(Korb::Pintara::GameGrid::CheckLineChanged((*save->placedLineSegments)[i], board[i])) << "line " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, MalformedLevelTest,
    ::testing::Values(
        // A line of fewer than two cells is left out; the lines after it keep their own solutions.
        MalformedCase{
            "ALineOfOneNumber",
            R"({"rows":2,"cols":3,"cells":[[0,0,0],[0,0,0]],"line_coords":[[0,0,0,1,0,2],[1],[1,0,1,1,1,2]]})",
            {1},
            2,
            "1_0 1_1 1_2",
            1},
        MalformedCase{"ALineOfOneCell",
                      R"({"rows":2,"cols":3,"cells":[[0,0,0],[0,0,0]],"line_coords":[[1,1],[0,0,0,1,0,2]]})",
                      {0},
                      1,
                      "0_0 0_1 0_2",
                      0},
        MalformedCase{"AnEmptyLine",
                      R"({"rows":2,"cols":2,"cells":[[0,0],[0,0]],"line_coords":[[],[0,0,1,0]]})",
                      {0},
                      1,
                      "0_0 1_0",
                      0},
        // A solution that cannot be laid is not shown.
        MalformedCase{
            "ASolutionThroughAnotherLinesEndPoint",
            R"({"rows":2,"cols":3,"cells":[[0,0,0],[0,0,0]],"line_coords":[[0,0,0,1,0,2],[1,0,0,0,0,1,1,1]]})",
            {1},
            2,
            "1_0 1_1",
            1},
        MalformedCase{"ASolutionThatJumps",
                      R"({"rows":2,"cols":4,"cells":[[0,0,0,0],[0,0,0,0]],"line_coords":[[0,0,1,2,0,3]]})",
                      {0},
                      1,
                      "0_0 0_3",
                      0},
        MalformedCase{"ASolutionOverABlock",
                      R"({"rows":1,"cols":3,"cells":[[0,1,0]],"line_coords":[[0,0,0,1,0,2]]})",
                      {0},
                      1,
                      "0_0 0_2",
                      0},
        // Overlapping solutions: the later hint cuts the earlier line, as a drawn line would.
        MalformedCase{"SolutionsThatOverlap",
                      R"({"rows":3,"cols":3,"cells":[[0,0,0],[0,0,0],[0,0,0]],
                          "line_coords":[[0,0,0,1,1,1,2,1,2,2],[1,0,1,1,1,2]]})",
                      {0, 1},
                      2,
                      "1_0 1_1 1_2",
                      1},
        MalformedCase{"EndPointsOffTheBoard",
                      R"({"rows":2,"cols":2,"cells":[[0,0],[0,0]],"line_coords":[[0,0,0,1],[5,5,9,-3]]})",
                      {1},
                      2,
                      "5_5 9_-3",
                      1},
        MalformedCase{"TwoEndPointsOnOneCell",
                      R"({"rows":2,"cols":3,"cells":[[0,0,0],[0,0,0]],"line_coords":[[0,0,0,1,0,2],[0,2,1,2]]})",
                      {},
                      2,
                      "",
                      0},
        MalformedCase{"ACellTableShorterThanTheBoard",
                      R"({"rows":3,"cols":3,"cells":[[0,0,0]],"line_coords":[[0,0,1,0,2,0],[0,1,0,2]]})",
                      {0},
                      2,
                      "0_0 2_0",
                      0},
        MalformedCase{
            "ANegativeSize", R"({"rows":-3,"cols":2,"cells":[],"line_coords":[[0,0,0,1]]})", {0}, 1, "0_0 0_1", 0}),
    [](const ::testing::TestParamInfo<MalformedCase>& bad) { return std::string(bad.param.name); });

}  // namespace
