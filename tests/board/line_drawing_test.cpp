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

TEST_F(LineDrawingTest, TouchingAMiddleCellOfACompleteLineKeepsItsLongerSide) {
  const std::string six = LevelText("six", {"000000", "000000"}, {"0,0 0,1 0,2 0,3 0,4 0,5", "1,0 1,5"});
  Load(six);
  Draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
  ASSERT_TRUE(Connected(0));
  Down(0, 2);  // b, nearer the first end point: that side goes and the line grows from the far end
  EXPECT_EQ(Path(0), "0_5 0_4 0_3 0_2 0_0");
  Up();

  Load(six);
  Draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
  Down(0, 3);  // c, nearer the second end point
  EXPECT_EQ(Path(0), "0_0 0_1 0_2 0_3 0_5");
  EXPECT_FALSE(grid->placedLines[0].EndCell2().isEndConnected);
  Up();
}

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

TEST_F(LineDrawingTest, OnlyTheFirstPointerDrawsAndAnotherPointersReleaseEndsTheGestureUncommitted) {
  Load(kCross);
  Draw({{2, 0}, {2, 1}, {2, 2}, {2, 3}});
  Down(0, 2, 0);
  Down(2, 0, 1);  // ignored while the gesture lasts
  Move(1, 2, 0);
  Move(2, 2, 0);
  Move(2, 1, 1);  // another pointer's drag is ignored
  EXPECT_EQ(grid->activeLineIndex, 0);
  EXPECT_EQ(Path(1), "2_0 2_1 2_2* 2_3* 2_6");
  Up(1);
  EXPECT_FALSE(grid->isPointerActive);
  EXPECT_EQ(grid->activeLineIndex, -1);
  // Nothing was committed: the cut marks stay as they were and the cells are still on line 1.
  EXPECT_EQ(Path(1), "2_0 2_1 2_2* 2_3* 2_6");
  EXPECT_EQ(Path(0), "0_2 1_2 2_2 4_2");
  Up(0);
  EXPECT_EQ(Path(1), "2_0 2_1 2_2* 2_3* 2_6");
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
