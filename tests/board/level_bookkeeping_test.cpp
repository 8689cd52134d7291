// Moves, undo, reset, the counters, the saved board and the report of a solved level.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "board/board_fixture.hpp"
#include "engine/json/json.hpp"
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

// A move is counted when the edited line differs from the one changed last, so the board has to
// remember that line as well as the count, and an undo has to bring both back.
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
  // A copy, not a reference, so that the comparison below would notice a save made in between.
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

// Both numbers count middle cells only, because end points add nothing to the fill percentage.
struct FillCase {
  const char* name;
  int middleCellsInLevel;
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
    // The far end point closes the line even after a gap: a saved line may jump in its last step,
    // which means that it is not joined there.
    line.push_back(solution.back());
    lines.push_back(line);
  }
  save.placedLineSegments = lines;
  return save;
}

// Straight lines of up to 20 middle cells, one per row of 22 cells; the rest of a short last row is blank.
std::string LevelWithMiddleCells(int middleCells) {
  std::vector<std::string> rows;
  std::vector<std::string> lines;
  for (int row = 0; middleCells > 0; ++row) {
    // For 30 middle cells, row 0 gets 20 and fills all 22 columns; row 1 gets 10, which makes 12
    // cells of line and 10 blank ones.
    const int here = std::min(middleCells, 20);
    middleCells -= here;
    std::string path;
    for (int c = 0; c < here + 2; ++c) path += std::to_string(row) + "," + std::to_string(c) + " ";
    lines.push_back(path);
    rows.push_back(std::string(static_cast<std::size_t>(here + 2), '0') +
                   std::string(static_cast<std::size_t>(20 - here), '2'));
  }
  return LevelText("fill", rows, lines);
}

// Rounding up lets a board with any cell filled show more than 0%, and rounding down near the top
// keeps an unfinished one from showing 100%: 1 of 200 is 0.5 and reads 1%, 199 of 200 is 99.5 and
// reads 99%.
TEST_P(FillTextTest, ShowsTheExactCeilingBelowNinetyNineAndTheFloorAbove) {
  const std::string text = LevelWithMiddleCells(GetParam().middleCellsInLevel);
  // A second level from the same text, needed because the saved board must be built from the
  // solutions before Load runs.
  Korb::Pintara::LevelData probe(std::make_shared<const std::string>(text), "p", 0);
  Load(text, SavedWithMiddleCells(probe, GetParam().middleCellsPlaced));
  EXPECT_EQ(grid->FillText(), GetParam().fill);
}

INSTANTIATE_TEST_SUITE_P(Percentages, FillTextTest,
                         ::testing::Values(FillCase{"NoneOf30", 30, 0, "0%"}, FillCase{"OneOf30", 30, 1, "4%"},
                                           FillCase{"TwentyNineOf30", 30, 29, "97%"},
                                           FillCase{"AllOf30", 30, 30, "100%"}, FillCase{"OneOf200", 200, 1, "1%"},
                                           FillCase{"OneNinetyNineOf200", 200, 199, "99%"},
                                           FillCase{"AllOf200", 200, 200, "100%"},
                                           // Exact fractions that single precision rounds up past the whole number.
                                           FillCase{"ThreeOf10", 10, 3, "30%"}, FillCase{"NineOf15", 15, 9, "60%"}),
                         [](const ::testing::TestParamInfo<FillCase>& fill) { return std::string(fill.param.name); });

TEST_F(BookkeepingTest, WhileDrawingACellOnTwoLinesCountsOnce) {
  // Line 1 lies complete across row 2; line 0 is drawn down column 2 over it: 8 middle cells in all.
  Load(LevelText("cross", {"0000000", "0000000", "0000000", "0000000", "0000000"},
                 {"0,2 1,2 2,2 3,2 4,2", "2,0 2,1 2,2 2,3 2,4 2,5 2,6"}));
  Draw({{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}});
  ASSERT_EQ(grid->FillText(), "63%");  // 5 of 8
  Down(0, 2);
  Move(1, 2);
  Move(2, 2);
  Move(3, 2);
  // (2,1) and (2,2) are cut from line 1 but still held; (2,2) is under line 0 too.
  EXPECT_EQ(Path(1), "2_0 2_1* 2_2* 2_3 2_4 2_5 2_6");
  EXPECT_EQ(grid->FillText(), "88%");  // 7 distinct cells of 8
  Up();
  EXPECT_EQ(grid->FillText(), "75%");  // line 0's 3 and line 1's 3 that are left
}

// Both pairs of end points are neighbours, so there are no middle cells and the percentage would
// be 0 divided by 0; it has to read as full even before a line is drawn.
TEST_F(BookkeepingTest, ALevelWithNothingToFillReadsAsFull) {
  Load(LevelText("touching", {"00", "00"}, {"0,0 0,1", "1,0 1,1"}));
  EXPECT_EQ(grid->FillText(), "100%");
}

struct GapCase {
  const char* name;
  std::vector<std::string> solutions;
  std::vector<std::vector<std::pair<int, int>>> drawn;  // every pair connected, one row or column left empty
};

class EmptyCellTest : public BoardFixture, public ::testing::WithParamInterface<GapCase> {};

TEST_P(EmptyCellTest, AllPairsConnectedWithAnEmptyCellAsksToFillItAndDoesNotComplete) {
  // Each first solution bends through the row or column that its straight drawing leaves empty.
  Load(LevelText("gap", {"000", "000", "000"}, GetParam().solutions));
  for (const auto& line : GetParam().drawn) Draw(line);
  ASSERT_TRUE(Connected(0));
  ASSERT_TRUE(Connected(1));
  // Half a second is well past the 0.1 s after which a solved level is reported, so an empty list
  // here means that no report is on its way.
  RunGameSeconds(0.5);
  EXPECT_EQ(services.popups, std::vector<std::string>{"fill_cell"});
  EXPECT_TRUE(services.completions.empty());
  EXPECT_FALSE(grid->IsSolved());
}

// The empty cells lie in the middle, in the last row and in the last column, so a search that
// stops one row or column early fails a case. In MiddleRow the lines run straight along rows 0 and
// 2 and leave row 1 empty.
INSTANTIATE_TEST_SUITE_P(
    Gaps, EmptyCellTest,
    ::testing::Values(
        GapCase{"MiddleRow", {"0,0 1,0 1,1 1,2 0,2", "2,0 2,1 2,2"}, {{{0, 0}, {0, 1}}, {{2, 0}, {2, 1}}}},
        GapCase{"LastRow", {"1,0 2,0 2,1 2,2 1,2", "0,0 0,1 0,2"}, {{{1, 0}, {1, 1}}, {{0, 0}, {0, 1}}}},
        GapCase{"LastColumn", {"0,1 0,2 1,2 2,2 2,1", "0,0 1,0 2,0"}, {{{0, 1}, {1, 1}}, {{0, 0}, {1, 0}}}}),
    [](const ::testing::TestParamInfo<GapCase>& gap) { return std::string(gap.param.name); });

// The release only starts the delay. The checks fall at 0.05 s, before the report, and at 0.15 s,
// after it; the further second shows that the report does not repeat.
TEST_F(BookkeepingTest, ASolvedLevelReportsItsMovesOnceAfterATenthOfASecond) {
  Load(LevelText("small", {"000", "000"}, {"0,0 0,1 0,2", "1,0 1,1 1,2"}));
  Draw({{0, 0}, {0, 1}});
  Down(1, 0);
  Move(1, 1);
  Up();  // solved: the report follows 0.1 s of game time later
  EXPECT_TRUE(services.completions.empty());
  RunGameSeconds(0.05);
  EXPECT_TRUE(services.completions.empty());
  EXPECT_FLOAT_EQ(gameScreen->alpha, 1.0f);
  RunGameSeconds(0.1);
  EXPECT_EQ(services.completions, std::vector<int>{2});
  EXPECT_FLOAT_EQ(gameScreen->alpha, 0.0f) << "the solved board fades out with the report";
  RunGameSeconds(1.0);
  EXPECT_EQ(services.completions.size(), 1u);
  Load(LevelText("next", {"00"}, {"0,0 0,1"}));
  EXPECT_FLOAT_EQ(gameScreen->alpha, 1.0f) << "and the next level shows again";
}

TEST_F(BookkeepingTest, PressesAndUndoFromTheSolvingReleaseUntilAResetAreIgnored) {
  Load(LevelText("small", {"000", "000"}, {"0,0 0,1 0,2", "1,0 1,1 1,2"}));
  Draw({{0, 0}, {0, 1}});
  Draw({{1, 0}, {1, 1}});  // solved: the report is 0.1 s away
  // The solved board is the yardstick for the whole locked stretch, both before the report and
  // after it.
  const auto solved = grid->GetPlacedLineSegmentCellPositions();
  EXPECT_FALSE(grid->IsUndoInteractable());
  grid->UndoLastMove();    // would take line 1 back off the board being reported
  Draw({{0, 2}, {1, 2}});  // before the report: would erase line 0
  EXPECT_EQ(grid->GetPlacedLineSegmentCellPositions(), solved);
  EXPECT_FALSE(grid->isPointerActive);
  RunGameSeconds(0.2);
  ASSERT_EQ(services.completions, std::vector<int>{2});
  EXPECT_EQ(grid->LinesText(), "2/2") << "the board reported is the board shown";
  Draw({{1, 2}, {1, 1}});  // after the report, too
  EXPECT_EQ(grid->GetPlacedLineSegmentCellPositions(), solved);
  EXPECT_EQ(save->numMoves, 2);

  // The lock has two ways out, a reset and the next level, and each is tried from a solved board.
  grid->ResetBoard();
  Draw({{0, 0}, {0, 1}});
  EXPECT_TRUE(Connected(0)) << "a reset board takes presses again";
  // Solves the level a second time, so that the next Load starts from a locked board again.
  Draw({{1, 0}, {1, 1}});
  RunGameSeconds(0.2);
  Load(LevelText("next", {"000"}, {"0,0 0,1 0,2"}));
  Draw({{0, 0}, {0, 1}});
  EXPECT_TRUE(Connected(0)) << "and so does the next level";
}

TEST_F(BookkeepingTest, TouchingAnEndPointOfACompleteLineLeavesItUnconnectedAndTheCountersSayItAtThePress) {
  Load(kThree);
  Draw({{0, 0}, {0, 1}, {0, 2}});
  ASSERT_EQ(grid->LinesText(), "1/3");
  ASSERT_EQ(grid->FillText(), "34%");  // 2 of 6
  // The press alone erases the line, so the counters have to follow before the release. Each of
  // the three lines has two middle cells: 2 of 6 is 33.3, shown as 34%, and drops to 0%.
  Down(0, 3);
  EXPECT_EQ(grid->LinesText(), "0/3");
  EXPECT_EQ(grid->FillText(), "0%");
  Up();
  EXPECT_FALSE(Connected(0));
  // The path now starts at the end point that was pressed, and the saved board below takes over
  // that order.
  EXPECT_EQ(Path(0), "0_3 0_0");
  EXPECT_EQ(grid->LinesText(), "0/3");
  EXPECT_EQ(save->placedLineSegments->at(0), (std::vector<CellPos>{{0, 3}, {0, 0}}));
}

TEST_F(BookkeepingTest, ASecondUndoInARowChangesNothing) {
  Load(kThree);
  Draw({{0, 0}, {0, 1}, {0, 2}});
  Draw({{1, 0}, {1, 1}, {1, 2}});
  grid->UndoLastMove();
  const auto afterUndo = grid->GetPlacedLineSegmentCellPositions();
  ASSERT_EQ(Path(1), "1_0 1_3");
  ASSERT_EQ(save->numMoves, 1);
  grid->UndoLastMove();  // the snapshot is spent
  EXPECT_EQ(grid->GetPlacedLineSegmentCellPositions(), afterUndo);
  // An undo writes the board it restores into the record too, so the record and the board must
  // still agree after the second call.
  EXPECT_EQ(save->placedLineSegments, afterUndo) << "the saved board is not emptied";
  EXPECT_EQ(Path(0), "0_0 0_1 0_2 0_3");
  EXPECT_EQ(save->numMoves, 1);
  EXPECT_EQ(grid->LinesText(), "1/3");
}

// The limit itself is a valid saved count, so this record loads without being replaced; the moves
// that follow must leave it there.
TEST_F(BookkeepingTest, MovesStopAtTheCounterLimitInsteadOfOverflowing) {
  LevelSaveData saved;
  saved.numMoves = LevelSaveData::kMaxMoves;
  Load(kThree, saved);
  Draw({{0, 0}, {0, 1}});
  Draw({{1, 0}, {1, 1}});
  EXPECT_EQ(save->numMoves, LevelSaveData::kMaxMoves);
  EXPECT_EQ(grid->MovesText(), "999999");
  save->numMoves = 2147483647;  // the record is shared: whatever another part wrote into it
  // Adding one to the largest int would be signed overflow, which is undefined in C++, so the
  // count has to be limited before or instead of the addition.
  Draw({{2, 0}, {2, 1}});
  EXPECT_EQ(save->numMoves, LevelSaveData::kMaxMoves);
  // The setter limits both ends: too large a number becomes the limit and a negative one becomes
  // 0.
  grid->SetNumMoves(2147483647);
  EXPECT_EQ(grid->MovesText(), "999999");
  grid->SetNumMoves(-1);
  EXPECT_EQ(grid->MovesText(), "0");
}

TEST_F(BookkeepingTest, TheBoardKeepsItsRecordsWhenTheGameManagerLetsGoOfThem) {
  Load(LevelText("small", {"000", "000"}, {"0,0 0,1 0,2", "1,0 1,1 1,2"}));
  // A weak_ptr watches the record without keeping it alive, so expired() tells whether the board
  // still holds its own reference.
  std::weak_ptr<LevelSaveData> record = save;
  // From here until the next Load the fixture's save is null, so the record is read through the
  // weak pointer.
  save.reset();  // the level's record is erased while the level is on the board
  level.reset();
  ASSERT_FALSE(record.expired());
  Draw({{0, 0}, {0, 1}});
  Draw({{1, 0}, {1, 1}});
  RunGameSeconds(0.2);
  EXPECT_EQ(services.completions, std::vector<int>{2});
  EXPECT_EQ(record.lock()->numMoves, 2);
  Load(LevelText("next", {"00"}, {"0,0 0,1"}));
  EXPECT_TRUE(record.expired()) << "the next level lets go of the last one";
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
  // A saved line carries no flags, so they are worked out from its cells: (1,0) and (1,1) are
  // neighbours, which joins the first end, while the gap from (1,1) to (1,3) leaves the second one
  // open.
  EXPECT_TRUE(grid->placedLines[1].EndCell1().isEndConnected);
  EXPECT_FALSE(grid->placedLines[1].EndCell2().isEndConnected);
  EXPECT_FALSE(grid->placedLines[2].EndCell1().isEndConnected);
  EXPECT_EQ(grid->MovesText(), "4");
  EXPECT_EQ(grid->LinesText(), "1/3");
  EXPECT_EQ(grid->FillText(), "50%");
  // The map from cells to lines has to be rebuilt along with the paths, or later presses would not
  // find the restored line.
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
  // The count starts again from zero and gains one for each hint, whatever the player had used
  // before.
  EXPECT_EQ(save->numMoves, 2);
  EXPECT_FALSE(grid->IsUndoInteractable());
  EXPECT_EQ(save->placedLineSegments, grid->GetPlacedLineSegmentCellPositions());
}

// The level object stays the same while the save is a new copy, so the snapshot must not depend on
// which save record is in use.
TEST_F(BookkeepingTest, AnUndoSnapshotSurvivesLeavingAndRestartingTheLevel) {
  Load(kThree);
  Draw({{0, 0}, {0, 1}});
  ASSERT_TRUE(grid->IsUndoInteractable());
  grid->SetupLevel(level, std::make_shared<LevelSaveData>(*save));  // the same level data, as the game manager keeps it
  EXPECT_TRUE(grid->IsUndoInteractable());
}

// The defaults are a count and a hint that a fresh record does not have, so the test can tell a
// replaced record from one that only lost its lines. An empty optional stands for a record without
// a board.
struct BadSave {
  const char* name;
  std::optional<std::vector<std::vector<CellPos>>> lines;
  int numMoves = 7;
  std::vector<int> hints = {1};
};

class MisfitSaveTest : public BoardFixture, public ::testing::WithParamInterface<BadSave> {};

TEST_P(MisfitSaveTest, StartsTheLevelAfreshWithAFreshRecordAndOneWarning) {
  testing_support::LogCapture log;
  LevelSaveData saved;
  saved.placedLineSegments = GetParam().lines;
  saved.numMoves = GetParam().numMoves;
  saved.hintLineIndices = GetParam().hints;
  Load(LevelText("blocky", {"0000", "0100", "0000"}, {"0,0 0,1 0,2 0,3", "1,0 2,0 2,1 2,2 2,3 1,3 1,2"}), saved);
  EXPECT_EQ(Path(0), "0_0 0_3");
  EXPECT_EQ(Path(1), "1_0 1_2");
  EXPECT_EQ(save->numMoves, 0);
  EXPECT_EQ(grid->MovesText(), "0");
  EXPECT_TRUE(save->hintLineIndices.empty()) << "a fresh record has no hints";
  EXPECT_EQ(save->placedLineSegments, grid->GetPlacedLineSegmentCellPositions());
  EXPECT_EQ(log.CountContaining("does not fit the level"), 1u);
  grid->ResetBoard();
  EXPECT_EQ(Path(1), "1_0 1_2") << "no hinted line comes back on a reset";
  // Played on, the record saves and reads back as a board that fits.
  Draw({{0, 0}, {0, 1}});
  const LevelSaveData reread = LevelSaveData::Load(engine::json::Node::Parse(save->Save().dump()));
  Load(LevelText("blocky", {"0000", "0100", "0000"}, {"0,0 0,1 0,2 0,3", "1,0 2,0 2,1 2,2 2,3 1,3 1,2"}), reread);
  EXPECT_EQ(Path(0), "0_0 0_1 0_3");
  // Still one, counted over both loads: the record that was written out and read back is accepted
  // without a second warning.
  EXPECT_EQ(log.CountContaining("does not fit the level"), 1u);
}

const std::vector<std::vector<CellPos>> kFits{{{0, 0}, {0, 1}, {0, 3}}, {{1, 0}, {1, 2}}};

INSTANTIATE_TEST_SUITE_P(
    SavedBoards, MisfitSaveTest,
    ::testing::Values(BadSave{"TooFewLines", {{{{0, 0}, {0, 3}}}}},
                      BadSave{"NoLinesAtAll", std::vector<std::vector<CellPos>>{}},
                      BadSave{"StartsAtNeitherEndPoint", {{{{0, 1}, {0, 2}, {0, 3}}, {{1, 0}, {1, 2}}}}},
                      BadSave{"OffTheBoard", {{{{0, 0}, {-1, 0}, {0, 3}}, {{1, 0}, {1, 2}}}}},
                      BadSave{"Jumps", {{{{0, 0}, {0, 2}, {0, 3}}, {{1, 0}, {1, 2}}}}},
                      BadSave{"ThroughABlock", {{{{0, 0}, {0, 1}, {1, 1}, {0, 1}, {0, 3}}, {{1, 0}, {1, 2}}}}},
                      BadSave{"ThroughAnEndPoint", {{{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {0, 3}}, {{1, 0}, {1, 2}}}}},
                      BadSave{"VisitsACellTwice", {{{{0, 0}, {0, 3}}, {{1, 0}, {2, 0}, {2, 1}, {2, 0}, {1, 2}}}}},
                      BadSave{"TwoLinesOnOneCell", {{{{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {{1, 2}, {0, 2}, {1, 0}}}}},
                      // The numbers, with a board that fits and without one.
                      BadSave{"MovesAtTheIntLimit", kFits, 2147483647},
                      BadSave{"MovesBeyondTheCounter", kFits, LevelSaveData::kMaxMoves + 1},
                      BadSave{"NegativeMoves", kFits, -1}, BadSave{"AHintForNoLine", kFits, 3, {2}},
                      BadSave{"ANegativeHint", std::nullopt, 3, {-1}},
                      BadSave{"MovesAtTheIntLimitWithoutABoard", std::nullopt, 2147483647}),
    [](const ::testing::TestParamInfo<BadSave>& bad) { return std::string(bad.param.name); });

// A missing board is not a misfit: the record is kept and completed, where a board that does not
// fit would have the whole record replaced.
TEST_F(BookkeepingTest, ARecordWithoutABoardGetsTheFreshBoardWithItsHintedLinesAndKeepsItsMoves) {
  testing_support::LogCapture log;
  const LevelSaveData saved = LevelSaveData::Load(engine::json::Node::Parse(R"({"num_moves":4,"hints":[2]})"));
  ASSERT_FALSE(saved.placedLineSegments.has_value());
  Load(kThree, saved);
  EXPECT_EQ(Path(0), "0_0 0_3");
  EXPECT_EQ(Path(2), "2_0 2_1 2_2 2_3");
  // Laying the hinted line while loading adds no move, unlike a reset, which counts each hint.
  EXPECT_EQ(save->numMoves, 4);
  EXPECT_EQ(save->hintLineIndices, std::vector<int>{2});
  EXPECT_EQ(save->placedLineSegments, grid->GetPlacedLineSegmentCellPositions());
  EXPECT_EQ(log.CountContaining("does not fit"), 0u);
}

}  // namespace
