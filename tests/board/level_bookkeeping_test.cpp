// Moves, undo, reset, the counters, the saved board and the report of a solved level.

#include <gtest/gtest.h>

#include "board/board_fixture.hpp"
#include "support/log_capture.hpp"

namespace {

using board_testing::BoardFixture;
using board_testing::LevelText;
using Korb::Pintara::CellPos;
using Korb::Pintara::LevelSaveData;

// Three rows of pairs from column 0 to column 3.
const std::string kThree =
    LevelText("three", {"0000", "0000", "0000"}, {"0,0 0,1 0,2 0,3", "1,0 1,1 1,2 1,3", "2,0 2,1 2,2 2,3"});

using BookkeepingTest = BoardFixture;

TEST_F(BookkeepingTest, RepeatedEditsOfOneLineCountOnceAndUndoRestoresTheMoveAndTheLastLine) {
  Load(kThree);
  Draw({{0, 0}, {0, 1}});
  Draw({{0, 1}, {0, 2}});  // the same line again
  EXPECT_EQ(save->numMoves, 1);
  Draw({{2, 0}, {2, 1}, {2, 2}});
  EXPECT_EQ(save->numMoves, 2);
  EXPECT_TRUE(grid->IsUndoInteractable());

  grid->UndoLastMove();
  EXPECT_EQ(save->numMoves, 1);
  EXPECT_EQ(Path(2), "2_0 2_3");
  EXPECT_EQ(Path(0), "0_0 0_1 0_2 0_3");
  EXPECT_FALSE(grid->IsUndoInteractable()) << "one step only";
  EXPECT_EQ(grid->MovesText(), "1");
  Draw({{0, 2}, {0, 1}});  // line 0 changed last before the undone move: no new move
  EXPECT_EQ(save->numMoves, 1);
}

TEST_F(BookkeepingTest, UnchangedPathsCountNothingButErasingByAnEndPointCounts) {
  Load(kThree);
  Draw({{0, 0}, {0, 1}, {0, 2}});
  ASSERT_TRUE(Connected(0));
  ASSERT_EQ(save->numMoves, 1);
  Draw({{1, 0}, {1, 1}});
  ASSERT_EQ(save->numMoves, 2);
  const auto committed = save->placedLineSegments;
  Draw({{0, 3}, {0, 2}, {0, 1}});  // the same cells from the other end point
  EXPECT_EQ(save->numMoves, 2);
  EXPECT_EQ(save->placedLineSegments, committed) << "nothing is saved";
  Draw({{1, 1}});  // touching a line without changing it
  EXPECT_EQ(save->numMoves, 2);
  Down(0, 0);  // touching an end point erases the line: a change like any other
  Up();
  EXPECT_EQ(save->numMoves, 3);
  EXPECT_EQ(Path(0), "0_0 0_3");
}

struct FillCase {
  const char* name;
  int middleCellsPlaced;
  const char* fill;
};

class FillTextTest : public BoardFixture, public ::testing::WithParamInterface<FillCase> {};

// A saved board with the given number of middle cells laid along the solutions, in line order.
LevelSaveData SavedWithMiddleCells(Korb::Pintara::LevelData& level, int middleCells) {
  LevelSaveData save;
  std::vector<std::vector<CellPos>> lines;
  for (const auto& solution : level.LinePositions()) {
    std::vector<CellPos> line{solution.front()};
    for (std::size_t k = 1; k + 1 < solution.size() && middleCells > 0; ++k, --middleCells) line.push_back(solution[k]);
    line.push_back(solution.back());
    lines.push_back(line);
  }
  save.placedLineSegments = lines;
  return save;
}

// One line snaking over 2 x 16 cells: 30 middle cells.
std::string Snake30() {
  std::string path;
  for (int c = 0; c < 16; ++c) path += "0," + std::to_string(c) + " ";
  for (int c = 15; c >= 0; --c) path += "1," + std::to_string(c) + " ";
  return LevelText("snake30", {std::string(16, '0'), std::string(16, '0')}, {path});
}

// Five lines each snaking over two rows of 21 cells: 200 middle cells.
std::string Snakes200() {
  std::vector<std::string> rows(10, std::string(21, '0'));
  std::vector<std::string> lines;
  for (int k = 0; k < 5; ++k) {
    std::string path;
    for (int c = 0; c < 21; ++c) path += std::to_string(2 * k) + "," + std::to_string(c) + " ";
    for (int c = 20; c >= 0; --c) path += std::to_string(2 * k + 1) + "," + std::to_string(c) + " ";
    lines.push_back(path);
  }
  return LevelText("snakes200", rows, lines);
}

TEST_P(FillTextTest, ShowsTheCeilingBelowNinetyNineAndTheFloorAbove) {
  const bool big = std::string(GetParam().name).find("Of200") != std::string::npos;
  const std::string text = big ? Snakes200() : Snake30();
  Korb::Pintara::LevelData probe(std::make_shared<const std::string>(text), "p", 0);
  Load(text, SavedWithMiddleCells(probe, GetParam().middleCellsPlaced));
  EXPECT_EQ(grid->FillText(), GetParam().fill);
}

INSTANTIATE_TEST_SUITE_P(Percentages, FillTextTest,
                         ::testing::Values(FillCase{"NoneOf30", 0, "0%"}, FillCase{"OneOf30", 1, "4%"},
                                           FillCase{"TwentyNineOf30", 29, "97%"}, FillCase{"AllOf30", 30, "100%"},
                                           FillCase{"OneNinetyNineOf200", 199, "99%"},
                                           FillCase{"AllOf200", 200, "100%"}),
                         [](const ::testing::TestParamInfo<FillCase>& fill) { return std::string(fill.param.name); });

TEST_F(BookkeepingTest, ALevelWithNothingToFillReadsAsFull) {
  Load(LevelText("touching", {"00", "00"}, {"0,0 0,1", "1,0 1,1"}));
  EXPECT_EQ(grid->FillText(), "100%");
}

TEST_F(BookkeepingTest, AllPairsConnectedWithAnEmptyCellAsksToFillItAndDoesNotComplete) {
  // Line 0's solution runs through the middle row; drawn straight across, that row stays empty.
  Load(LevelText("gap", {"000", "000", "000"}, {"0,0 1,0 1,1 1,2 0,2", "2,0 2,1 2,2"}));
  Draw({{0, 0}, {0, 1}});
  Draw({{2, 0}, {2, 1}});
  ASSERT_TRUE(Connected(0));
  ASSERT_TRUE(Connected(1));
  RunGameSeconds(0.5);
  EXPECT_EQ(services.popups, std::vector<std::string>{"fill_cell"});
  EXPECT_TRUE(services.completions.empty());
}

TEST_F(BookkeepingTest, ASolvedLevelReportsItsMovesOnceAfterATenthOfASecond) {
  Load(LevelText("small", {"000", "000"}, {"0,0 0,1 0,2", "1,0 1,1 1,2"}));
  Draw({{0, 0}, {0, 1}});
  Down(1, 0);
  Move(1, 1);
  Up();  // solved: the report follows 0.1 s of game time later
  EXPECT_TRUE(services.completions.empty());
  RunGameSeconds(0.05);
  EXPECT_TRUE(services.completions.empty());
  RunGameSeconds(0.1);
  EXPECT_EQ(services.completions, std::vector<int>{2});
  EXPECT_EQ(grid->gameScreen.Get(), nullptr);  // the fixture has no game screen to fade
  RunGameSeconds(1.0);
  EXPECT_EQ(services.completions.size(), 1u);
}

TEST_F(BookkeepingTest, ASavedBoardIsRestoredAlsoWhenItsLinesRunFromTheOtherEndPoint) {
  LevelSaveData saved;
  // Line 0 complete from its second end point; line 1 started; line 2 untouched.
  saved.placedLineSegments =
      std::vector<std::vector<CellPos>>{{{0, 3}, {0, 2}, {0, 1}, {0, 0}}, {{1, 0}, {1, 1}, {1, 3}}, {{2, 0}, {2, 3}}};
  saved.numMoves = 4;
  Load(kThree, saved);
  EXPECT_EQ(Path(0), "0_3 0_2 0_1 0_0");
  EXPECT_TRUE(Connected(0));
  EXPECT_EQ(Path(1), "1_0 1_1 1_3");
  EXPECT_TRUE(grid->placedLines[1].EndCell1().isEndConnected);
  EXPECT_FALSE(grid->placedLines[1].EndCell2().isEndConnected);
  EXPECT_FALSE(grid->placedLines[2].EndCell1().isEndConnected);
  EXPECT_EQ(grid->MovesText(), "4");
  EXPECT_EQ(grid->LinesText(), "1/3");
  EXPECT_EQ(grid->FillText(), "50%");
  EXPECT_EQ(OccupantLine(0, 1), 0);
}

TEST_F(BookkeepingTest, ResetKeepsOnlyTheHintedLinesAndCountsEachHintAsAMove) {
  LevelSaveData saved;
  saved.hintLineIndices = {2, 0};
  Load(kThree, saved);
  Draw({{1, 0}, {1, 1}, {1, 2}});
  ASSERT_GT(save->numMoves, 0);
  grid->ResetBoard();
  EXPECT_EQ(Path(0), "0_0 0_1 0_2 0_3");
  EXPECT_EQ(Path(1), "1_0 1_3");
  EXPECT_EQ(Path(2), "2_0 2_1 2_2 2_3");
  EXPECT_EQ(save->numMoves, 2);
  EXPECT_FALSE(grid->IsUndoInteractable());
  EXPECT_EQ(save->placedLineSegments, grid->GetPlacedLineSegmentCellPositions());
}

TEST_F(BookkeepingTest, AnUndoSnapshotSurvivesLeavingAndRestartingTheLevel) {
  Load(kThree);
  Draw({{0, 0}, {0, 1}});
  ASSERT_TRUE(grid->IsUndoInteractable());
  LevelSaveData keep = *save;
  Korb::Pintara::LevelData& same = *level;
  grid->SetupLevel(same, keep);  // the same level data, as the game manager keeps it
  EXPECT_TRUE(grid->IsUndoInteractable());
}

struct BadSave {
  const char* name;
  std::vector<std::vector<CellPos>> lines;
};

class MisfitSaveTest : public BoardFixture, public ::testing::WithParamInterface<BadSave> {};

TEST_P(MisfitSaveTest, StartsTheLevelAfreshWithOneWarning) {
  testing_support::LogCapture log;
  LevelSaveData saved;
  saved.placedLineSegments = GetParam().lines;
  saved.numMoves = 7;
  Load(LevelText("blocky", {"0000", "0100", "0000"}, {"0,0 0,1 0,2 0,3", "1,0 2,0 2,1 2,2 2,3 1,3 1,2"}), saved);
  EXPECT_EQ(Path(0), "0_0 0_3");
  EXPECT_EQ(Path(1), "1_0 1_2");
  EXPECT_EQ(save->numMoves, 0);
  EXPECT_EQ(save->placedLineSegments, grid->GetPlacedLineSegmentCellPositions());
  EXPECT_EQ(log.CountContaining("does not fit the level"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    SavedBoards, MisfitSaveTest,
    ::testing::Values(BadSave{"TooFewLines", {{{0, 0}, {0, 3}}}},
                      BadSave{"StartsAtNeitherEndPoint", {{{0, 1}, {0, 2}, {0, 3}}, {{1, 0}, {1, 2}}}},
                      BadSave{"OffTheBoard", {{{0, 0}, {-1, 0}, {0, 3}}, {{1, 0}, {1, 2}}}},
                      BadSave{"Jumps", {{{0, 0}, {0, 2}, {0, 3}}, {{1, 0}, {1, 2}}}},
                      BadSave{"ThroughABlock", {{{0, 0}, {0, 1}, {1, 1}, {0, 1}, {0, 3}}, {{1, 0}, {1, 2}}}},
                      BadSave{"ThroughAnEndPoint", {{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {0, 3}}, {{1, 0}, {1, 2}}}},
                      BadSave{"VisitsACellTwice", {{{0, 0}, {0, 3}}, {{1, 0}, {2, 0}, {2, 1}, {2, 0}, {1, 2}}}}),
    [](const ::testing::TestParamInfo<BadSave>& bad) { return std::string(bad.param.name); });

}  // namespace
