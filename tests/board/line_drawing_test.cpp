// Drawing, retracting, cutting and connecting paths through the board's pointer handlers.

#include <gtest/gtest.h>

#include "board/board_fixture.hpp"

namespace {

using board_testing::BoardFixture;
using board_testing::LevelText;
using Korb::Pintara::DrawState;

// Five rows, each a pair from column 0 to column 4.
const std::string kRows =
    LevelText("rows", {"00000", "00000", "00000", "00000", "00000"},
              {"0,0 0,1 0,2 0,3 0,4", "1,0 1,1 1,2 1,3 1,4", "2,0 2,1 2,2 2,3 2,4", "3,0 3,1 3,2 3,3 3,4", "4,0 4,1"});

class LineDrawingTest : public BoardFixture {};

struct StartCase {
  const char* name;
  int row;
  int col;
  DrawState state;
  int activeLine;
  const char* path0;
};

class GestureStartTest : public BoardFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(GestureStartTest, TheFirstCellDecidesWhatTheGestureDraws) {
  Load(kRows);
  Draw({{0, 0}, {0, 1}, {0, 2}});  // line 0: a started, unfinished path
  const StartCase& c = GetParam();
  Down(c.row, c.col);
  EXPECT_EQ(grid->drawState, c.state);
  EXPECT_EQ(grid->activeLineIndex, c.activeLine);
  EXPECT_EQ(Path(0), c.path0);
  // Dragging over another line's end point draws nothing in a disabled gesture.
  Move(1, 0);
  Move(1, 1);
  if (c.state == DrawState::Disabled) {
    EXPECT_EQ(Path(1), "1_0 1_4");
  }
  Up();
  EXPECT_EQ(grid->drawState, DrawState::None);
  EXPECT_EQ(grid->activeLineIndex, -1);
  EXPECT_FALSE(grid->isPointerActive);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, GestureStartTest,
    ::testing::Values(StartCase{"EmptyCell", 0, 3, DrawState::Disabled, -1, "0_0 0_1 0_2 0_4"},
                      // An end point erases its line and starts it afresh from there.
                      StartCase{"FirstEndPoint", 0, 0, DrawState::Active, 0, "0_0 0_4"},
                      StartCase{"SecondEndPoint", 0, 4, DrawState::Active, 0, "0_4 0_0"},
                      // A middle cell of an unfinished line keeps the path up to it and continues from there.
                      StartCase{"MiddleCell", 0, 1, DrawState::Active, 0, "0_0 0_1 0_4"}),
    [](const ::testing::TestParamInfo<StartCase>& start) { return std::string(start.param.name); });

TEST_F(LineDrawingTest, ReleasingNextToThePartnerConnectsWithoutEnteringItsCell) {
  Load(kRows);
  Draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  EXPECT_EQ(Path(0), "0_0 0_1 0_2 0_3 0_4");
  EXPECT_TRUE(Connected(0));
}

TEST_F(LineDrawingTest, NeighbouringEndPointsConnectWithNoMiddleCells) {
  Load(kRows);
  Draw({{4, 0}, {4, 1}});
  EXPECT_EQ(Path(4), "4_0 4_1");
  EXPECT_TRUE(Connected(4));
}

struct TouchCase {
  const char* name;
  int length;  // cells of the complete line along row 0, end points included
  int touchedCol;
  const char* path;  // line 0 after the press
};

class TouchCompleteLineTest : public BoardFixture, public ::testing::WithParamInterface<TouchCase> {};

// A complete line keeps its longer side and grows on from the touched cell; the side towards the
// nearer end point goes. A cell exactly in the middle keeps the side towards the first end point.
TEST_P(TouchCompleteLineTest, KeepsTheLongerSide) {
  const TouchCase& c = GetParam();
  std::string solution;
  std::vector<std::pair<int, int>> drawn;
  for (int col = 0; col < c.length; ++col) {
    solution += "0," + std::to_string(col) + " ";
    if (col + 1 < c.length) drawn.emplace_back(0, col);
  }
  Load(LevelText(
      "complete",
      {std::string(static_cast<std::size_t>(c.length), '0'), std::string(static_cast<std::size_t>(c.length), '0')},
      {solution, "1,0 1," + std::to_string(c.length - 1)}));
  Draw(drawn);
  ASSERT_TRUE(Connected(0));
  Down(0, c.touchedCol);
  EXPECT_EQ(Path(0), c.path);
  EXPECT_TRUE(grid->placedLines[0].EndCell1().isEndConnected);
  EXPECT_FALSE(grid->placedLines[0].EndCell2().isEndConnected);
  EXPECT_EQ(grid->LinesText(), "0/2") << "the press shows the broken line at once";
  Up();
}

INSTANTIATE_TEST_SUITE_P(Sides, TouchCompleteLineTest,
                         ::testing::Values(  // E1 a b c d E2: b is nearer E1, so E1 and a go and the line grows from E2
                             TouchCase{"NearerTheFirstEnd", 6, 2, "0_5 0_4 0_3 0_2 0_0"},
                             TouchCase{"NearerTheSecondEnd", 6, 3, "0_0 0_1 0_2 0_3 0_5"},
                             // E1 a b c d e E2: c is three cells from either end
                             TouchCase{"ExactlyInTheMiddle", 7, 3, "0_0 0_1 0_2 0_3 0_6"}),
                         [](const ::testing::TestParamInfo<TouchCase>& touch) {
                           return std::string(touch.param.name);
                         });

TEST_F(LineDrawingTest, MovingBackOverTheOwnPathRetractsIt) {
  Load(kRows);
  Down(0, 0);
  Move(0, 1);
  Move(0, 2);
  Move(0, 3);
  Move(0, 1);
  EXPECT_EQ(Path(0), "0_0 0_1 0_4");
  EXPECT_EQ(OccupantLine(0, 2), -1);
  Move(0, 0);
  EXPECT_EQ(Path(0), "0_0 0_4");
  Up();
}

TEST_F(LineDrawingTest, AJumpIsWalkedGreedilyColumnsWinningTies) {
  Load(LevelText("walk", {"000000", "000000", "000000", "000000", "000000", "000000"}, {"2,1 5,5"}));
  Down(2, 1);
  Move(2, 2);
  Move(4, 5);  // one event, five cells away
  EXPECT_EQ(Path(0), "2_1 2_2 2_3 2_4 3_4 3_5 4_5 5_5");
  Up();
}

TEST_F(LineDrawingTest, TheWalkStopsAtAWallInsteadOfGoingAroundIt) {
  Load(LevelText("wall", {"00000", "00100", "00100", "00100", "00000"}, {"2,0 0,4"}));
  Down(2, 0);
  Move(2, 1);
  Move(2, 4);  // straight across the wall: no step brings the path nearer
  EXPECT_EQ(Path(0), "2_0 2_1 0_4");
  Move(3, 4);  // the row step is open and nearer; then the wall again
  EXPECT_EQ(Path(0), "2_0 2_1 3_1 0_4");
  Up();
}

TEST_F(LineDrawingTest, EndPointsBlockTheWalkEvenTheLinesOwn) {
  Load(LevelText("ends", {"00000", "00000"}, {"0,0 0,4", "0,2 1,2"}));
  Down(0, 0);
  Move(0, 4);  // line 1's end point sits at (0,2) on the way
  EXPECT_EQ(Path(0), "0_0 0_1 0_4");
  EXPECT_FALSE(grid->placedLines[0].EndCell2().isEndConnected);
  Up();
}

// Line 0 runs down column 2; line 1 lies across row 2.
const std::string kCross = LevelText("cross", {"0000000", "0000000", "0000000", "0000000", "0000000"},
                                     {"0,2 1,2 2,2 3,2 4,2", "2,0 2,1 2,2 2,3 2,4 2,5 2,6"});

TEST_F(LineDrawingTest, CrossingALineHidesTheCutWhileDrawingAndWithdrawingRestoresIt) {
  Load(kCross);
  Draw({{2, 0}, {2, 1}, {2, 2}, {2, 3}});  // line 1, unfinished: tip at (2,3)
  Down(0, 2);
  Move(1, 2);
  Move(2, 2);
  Move(3, 2);
  // An unfinished line is cut from the crossing to its tip.
  EXPECT_EQ(Path(1), "2_0 2_1 2_2* 2_3* 2_6");
  EXPECT_EQ(OccupantLine(2, 2), 0);
  EXPECT_EQ(OccupantLine(2, 3), -1) << "a cut cell is empty for the line being drawn";
  Move(1, 2);
  EXPECT_EQ(Path(1), "2_0 2_1 2_2 2_3 2_6");
  EXPECT_EQ(OccupantLine(2, 3), 1);
  Up();
  EXPECT_EQ(Path(1), "2_0 2_1 2_2 2_3 2_6");
}

TEST_F(LineDrawingTest, ReleasingCommitsTheCutOfAnUnfinishedLine) {
  Load(kCross);
  Draw({{2, 0}, {2, 1}, {2, 2}, {2, 3}});
  Draw({{0, 2}, {1, 2}, {2, 2}, {3, 2}});
  EXPECT_EQ(Path(1), "2_0 2_1 2_6");
  EXPECT_EQ(Path(0), "0_2 1_2 2_2 3_2 4_2");
  EXPECT_TRUE(Connected(0));
}

TEST_F(LineDrawingTest, CuttingACompleteLineNearItsFirstEndReversesIt) {
  Load(kCross);
  Draw({{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}});
  ASSERT_TRUE(Connected(1));  // 7 cells; (2,2) is its index 2, below 7 / 2
  Down(0, 2);
  Move(1, 2);
  Move(2, 2);
  EXPECT_EQ(Path(1), "2_0 2_1* 2_2* 2_3 2_4 2_5 2_6");
  Up();
  EXPECT_EQ(Path(1), "2_6 2_5 2_4 2_3 2_0");
  EXPECT_FALSE(Connected(1));
}

TEST_F(LineDrawingTest, OnlyTheFirstPointerDrawsAndAnotherPointersReleaseDropsWhatTheGestureDrew) {
  Load(kCross);
  Draw({{2, 0}, {2, 1}, {2, 2}, {2, 3}});
  const std::string fillBefore = grid->FillText();
  Down(0, 2, 0);
  Down(2, 0, 1);  // ignored while the gesture lasts
  Move(1, 2, 0);
  Move(2, 2, 0);
  Move(2, 1, 1);  // another pointer's drag is ignored
  EXPECT_EQ(grid->activeLineIndex, 0);
  EXPECT_EQ(Path(1), "2_0 2_1 2_2* 2_3* 2_6");
  Up(1);
  EXPECT_FALSE(grid->isPointerActive);
  EXPECT_EQ(grid->drawState, DrawState::None);
  EXPECT_EQ(grid->activeLineIndex, -1);
  // Nothing was committed and nothing of it stays: the board is the last commit again.
  EXPECT_EQ(Path(0), "0_2 4_2");
  EXPECT_EQ(Path(1), "2_0 2_1 2_2 2_3 2_6");
  EXPECT_EQ(OccupantLine(2, 2), 1);
  EXPECT_EQ(OccupantLine(1, 2), -1);
  EXPECT_EQ(grid->FillText(), fillBefore);
  EXPECT_EQ(save->placedLineSegments, grid->GetPlacedLineSegmentCellPositions());
  Up(0);  // the first finger's release now ends nothing and connects nothing
  EXPECT_EQ(Path(0), "0_2 4_2");
  EXPECT_FALSE(Connected(0));
  EXPECT_EQ(save->numMoves, 1);
}

TEST_F(LineDrawingTest, AnotherPointersReleaseGivesBackALineThePressErasedWithItsConnections) {
  // Line 1's end points touch: it is connected without any middle cell. Line 2 stays undrawn.
  Load(LevelText("pair", {"000", "002", "000"}, {"0,0 0,1 0,2", "1,0 1,1", "2,0 2,1 2,2"}));
  Draw({{0, 0}, {0, 1}});
  Draw({{1, 0}, {1, 1}});
  ASSERT_EQ(grid->LinesText(), "2/3");
  Down(0, 2);  // erases line 0 and starts it again from its second end point
  EXPECT_EQ(grid->LinesText(), "1/3");
  Down(1, 1, 1);
  Up(1);
  EXPECT_EQ(Path(0), "0_0 0_1 0_2");
  EXPECT_TRUE(Connected(0));
  EXPECT_TRUE(Connected(1));
  EXPECT_EQ(grid->LinesText(), "2/3");
  EXPECT_EQ(grid->FillText(), "50%");
}

TEST_F(LineDrawingTest, AGestureStillInProgressWhenTheNextLevelIsSetUpDrawsNothingOnIt) {
  Load(kCross);
  DownAt({0, 680});  // beside the board: the gesture waits for a cell
  Load(kRows);
  EXPECT_FALSE(grid->isPointerActive);
  Move(0, 0);  // the same finger, now over an end point of the new level
  Move(0, 1);
  Down(1, 0, 1);
  Up(1);
  Up();
  EXPECT_EQ(Path(0), "0_0 0_4");
  EXPECT_EQ(Path(1), "1_0 1_4");
  EXPECT_EQ(save->numMoves, 0);
}

TEST_F(LineDrawingTest, PositionsOffTheBoardOnlyRedrawAndAGestureThereCanStartLater) {
  Load(kRows);
  DownAt({0, 680});  // inside the container, above the 5 x 5 board
  EXPECT_EQ(grid->drawState, DrawState::None);
  EXPECT_TRUE(grid->isPointerActive);
  Move(0, 0);
  EXPECT_EQ(grid->drawState, DrawState::Active);
  Move(0, 1);
  MoveAt({0, -690});
  EXPECT_EQ(Path(0), "0_0 0_1 0_4");
  Up();
}

}  // namespace
