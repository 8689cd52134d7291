// Which line a hint reveals, and what a hint leaves in the saved board. How a hint is laid across
// the player's paths, counted and undone is shown by the replay tool's behaviour tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_fixture.hpp"

namespace {

using board_testing::BoardFixture;
using board_testing::LevelText;
using Korb::Pintara::LevelSaveData;

// Three rows of pairs from column 0 to column 3.
const std::string kThree =
    LevelText("three", {"0000", "0000", "0000"}, {"0,0 0,1 0,2 0,3", "1,0 1,1 1,2 1,3", "2,0 2,1 2,2 2,3"});
// Line 0 along row 0; line 1's solution winds through the bottom row, so joining it straight
// along row 1 leaves (2, 0) and (2, 1) empty.
const std::string kDetour = LevelText("detour", {"000", "000", "000"}, {"0,0 0,1 0,2", "1,0 2,0 2,1 1,1 1,2 2,2"});

// Line 0's solution runs down column 2; line 1's goes round it through the bottom row, so line 1
// drawn straight along row 2 lies across line 0's way.
const std::string kCross = LevelText("cross", {"00000000", "00000000", "00000000", "00000000", "00000000", "00000000"},
                                     {"0,2 1,2 2,2 3,2 4,2", "2,0 3,0 4,0 5,0 5,1 5,2 5,3 4,3 3,3 2,3 2,4 2,5 2,6"});

struct PickCase {
  const char* name;
  const std::string* level;
  std::vector<std::vector<std::pair<int, int>>> drawn;  // the player's paths first
  int pick;                                             // what the random pick returns
  int expectedLine;
  std::vector<int> expectedCandidates;
};

class HintPickTest : public BoardFixture, public ::testing::WithParamInterface<PickCase> {};

TEST_P(HintPickTest, RevealsTheChosenCandidate) {
  const PickCase& c = GetParam();
  Load(*c.level);
  for (const auto& path : c.drawn) Draw(path);
  EXPECT_EQ(grid->HintCandidates(), c.expectedCandidates);
  int askedFor = -1;
  grid->hintRandom = [&](int count) {
    askedFor = count;
    return c.pick;
  };
  ASSERT_TRUE(grid->ShowHint());
  EXPECT_EQ(askedFor, static_cast<int>(c.expectedCandidates.size()));
  EXPECT_EQ(save->hintLineIndices, std::vector<int>{c.expectedLine});
  EXPECT_TRUE(Connected(c.expectedLine));
  for (int line = 0; line < static_cast<int>(grid->placedLines.size()); ++line) {
    for (const auto& cell : grid->placedLines[static_cast<std::size_t>(line)].lineSegments) {
      if (line != c.expectedLine) {
        EXPECT_NE(grid->placedLines[static_cast<std::size_t>(c.expectedLine)].lineSegmentMapping.count(cell->cellPos),
                  1U)
            << "line " << line << " still lies on the hinted line";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Picks, HintPickTest,
    ::testing::Values(
        // Connected lines are passed over; a line drawn part-way is still a candidate.
        PickCase{"TheFirstOpenLine", &kThree, {{{0, 0}, {0, 1}, {0, 2}}, {{1, 0}, {1, 1}}}, 0, 1, {1, 2}},
        PickCase{"TheSecondOpenLine", &kThree, {{{0, 0}, {0, 1}, {0, 2}}}, 1, 2, {1, 2}},
        // Every pair joined but a cell left empty: any line may be laid again.
        PickCase{"AnyLineWhenAllAreConnected", &kDetour, {{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}, {1, 2}}}, 1, 1, {0, 1}},
        // The player's line across the open line's way: only the open line is a candidate, and laying
        // it opens the player's line again.
        PickCase{"TheOpenLineUnderThePlayersPath",
                 &kCross,
                 {{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}}},
                 0,
                 0,
                 {0}},
        // A pick out of range wraps instead of reading past the candidates.
        PickCase{"APickOutOfRangeWraps", &kThree, {}, 5, 2, {0, 1, 2}}),
    [](const ::testing::TestParamInfo<PickCase>& c) { return std::string(c.param.name); });

class HintBoardTest : public BoardFixture {};

TEST_F(HintBoardTest, AllConnectedWithAnEmptyCellTheHintAsksToFillItAgain) {
  Load(kDetour);
  Draw({{0, 0}, {0, 1}});
  Draw({{1, 0}, {1, 1}, {1, 2}});
  ASSERT_EQ(services.popups, std::vector<std::string>{"fill_cell"});
  grid->hintRandom = [](int) { return 0; };
  ASSERT_TRUE(grid->ShowHint());
  EXPECT_EQ(Path(0), "0_0 0_1 0_2");
  EXPECT_EQ(services.popups, (std::vector<std::string>{"fill_cell", "fill_cell"}));
  EXPECT_TRUE(services.completions.empty());
  grid->hintRandom = [](int) { return 1; };
  services.sounds.clear();
  ASSERT_TRUE(grid->ShowHint());  // line 1 round through row 2 solves the level, reported at once
  EXPECT_EQ(services.completions, std::vector<int>{4});
  RunGameSeconds(0.3);
  EXPECT_TRUE(services.sounds.empty()) << "a hint's solve plays no victory sound";
  EXPECT_EQ(services.completions.size(), 1U);
}

TEST_F(HintBoardTest, TheHintedBoardIsWhatARestartLaysAndAResetKeepsOnlyTheHints) {
  Load(kThree);
  Draw({{1, 0}, {1, 1}, {1, 2}});
  ASSERT_TRUE(grid->ShowHintForLine(0));
  ASSERT_TRUE(grid->ShowHintForLine(2));
  const LevelSaveData saved = *save;
  EXPECT_EQ(saved.hintLineIndices, (std::vector<int>{0, 2}));
  EXPECT_EQ(saved.numMoves, 3);

  Load(kThree, saved);  // the next start of the level
  EXPECT_EQ(Path(0), "0_0 0_1 0_2 0_3");
  EXPECT_EQ(Path(1), "1_0 1_1 1_2 1_3");
  EXPECT_EQ(Path(2), "2_0 2_1 2_2 2_3");
  EXPECT_EQ(save->numMoves, 3);

  grid->ResetBoard();
  EXPECT_EQ(Path(0), "0_0 0_1 0_2 0_3");
  EXPECT_EQ(Path(1), "1_0 1_3") << "the player's line goes";
  EXPECT_EQ(Path(2), "2_0 2_1 2_2 2_3");
  EXPECT_EQ(save->numMoves, 2) << "a reset counts the hints laid again";
  EXPECT_EQ(save->hintLineIndices, (std::vector<int>{0, 2}));
  ASSERT_TRUE(save->placedLineSegments.has_value());
  EXPECT_EQ(save->placedLineSegments->at(1).size(), 2U);
}

TEST_F(HintBoardTest, UndoTakesTheHintAndItsMoveBackButKeepsItsRecord) {
  Load(kThree);
  Draw({{0, 0}, {0, 1}});
  ASSERT_EQ(save->numMoves, 1);
  ASSERT_TRUE(grid->ShowHintForLine(1));
  EXPECT_EQ(save->numMoves, 2);
  grid->UndoLastMove();
  EXPECT_EQ(Path(1), "1_0 1_3");
  EXPECT_EQ(Path(0), "0_0 0_1 0_3");
  EXPECT_EQ(save->numMoves, 1);
  EXPECT_EQ(save->hintLineIndices, std::vector<int>{1});
  // An edit of the hinted line right after the hint counts no further move.
  ASSERT_TRUE(grid->ShowHintForLine(1));
  Draw({{1, 0}, {1, 1}});
  EXPECT_EQ(save->numMoves, 2);
  EXPECT_EQ(save->hintLineIndices, (std::vector<int>{1, 1}));
}

// A jigsaw level goes to the jigsaw whether the player's last line or a hint solved it, and never
// reports a completion (the level-complete popup would offer the pack's next level).
TEST_F(HintBoardTest, AJigsawLevelSolvedByAHintGoesToTheJigsawAsADrawnSolveDoes) {
  services.jigsawPackActive = true;
  Load(kThree);
  Draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  Draw({{1, 0}, {1, 1}, {1, 2}, {1, 3}});
  ASSERT_TRUE(grid->ShowHintForLine(2));
  EXPECT_EQ(services.jigsawLevelsSolved, 1);
  Load(kThree);
  for (int line = 0; line < 3; ++line) Draw({{line, 0}, {line, 1}, {line, 2}, {line, 3}});
  RunGameSeconds(0.3);
  EXPECT_EQ(services.jigsawLevelsSolved, 2);
  EXPECT_TRUE(services.completions.empty());
}

}  // namespace
