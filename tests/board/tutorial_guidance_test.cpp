// The first level's guidance: the red and yellow hands and the text, step by step as the player
// joins the pairs, and the hands' swing between a pair's dots.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/board_fixture.hpp"
#include "board/hint_hand.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/label.hpp"
#include "support/temp_preferences.hpp"

namespace {

using board_testing::BoardFixture;
using board_testing::LevelText;
using Korb::Pintara::GameGrid;
using Korb::Pintara::HintHand;

// Line 1 (red) along row 1, line 2 (yellow) along row 2, line 0 along row 0.
const std::string kTutorial =
    LevelText("tutorial", {"0000", "0000", "0000"}, {"0,0 0,1 0,2 0,3", "1,0 1,1 1,2 1,3", "2,0 2,1 2,2 2,3"});
// Each list stops one cell short of its partner, here (1,3), because a release next to the partner
// already connects the pair.
const std::vector<std::pair<int, int>> kRed{{1, 0}, {1, 1}, {1, 2}};
const std::vector<std::pair<int, int>> kYellow{{2, 0}, {2, 1}, {2, 2}};
// Released at (0,1), two columns from the partner at (0,3), so the pair stays unjoined.
const std::vector<std::pair<int, int>> kFirstPartWay{{0, 0}, {0, 1}};
const std::vector<std::pair<int, int>> kYellowPartWay{{2, 0}, {2, 1}};

struct Shown {
  bool red;
  bool yellow;
  std::string_view text;
};

class TutorialGuidanceTest : public BoardFixture {
 protected:
  // The pack flag is set before the level loads and the guidance starts, so both see the same
  // value.
  void Start(bool mainPack = true) {
    services.mainPackActive = mainPack;
    Load(kTutorial);
    grid->StartTutorialGuidance();
  }
  void Expect(const Shown& shown, const std::string& step) {
    EXPECT_EQ(grid->redHand->ActiveSelf(), shown.red) << step;
    EXPECT_EQ(grid->yellowHand->ActiveSelf(), shown.yellow) << step;
    EXPECT_EQ(grid->assistanceText->Text(), shown.text) << step;
  }
  // The object must carry a HintHand, since the result is dereferenced unchecked.
  HintHand& Hand(engine::SceneObject& object) { return *object.GetComponent<HintHand>(); }

  // Tests here leave kTutorialPlayedKey at "YES", while each one needs to begin with it not set
  // so. The fixture, and this member with it, is built anew for every test.
  testing_support::TempPreferences prefs_;
};

TEST_F(TutorialGuidanceTest, RedThenYellowThenTheRestAndSolvedMarksItPlayed) {
  Start();
  Expect({true, false, GameGrid::kTutorialRedText}, "start");
  Draw(kFirstPartWay);
  Expect({true, false, GameGrid::kTutorialRedText}, "another pair changes nothing");
  Draw(kRed);
  Expect({false, true, GameGrid::kTutorialYellowText}, "red joined");
  Draw(kYellowPartWay);
  Expect({false, true, GameGrid::kTutorialYellowText}, "yellow let go half-way");
  Draw(kYellow);
  Expect({false, false, GameGrid::kTutorialCompleteText}, "yellow joined");
  EXPECT_NE(engine::Preferences::GetString(GameGrid::kTutorialPlayedKey), "YES");
  // Pressing the end point (0,0) erases the part-way path and starts it afresh; the release at
  // (0,2) then joins the last pair.
  Draw({{0, 0}, {0, 1}, {0, 2}});
  RunGameSeconds(0.3);
  ASSERT_EQ(services.completions.size(), 1U);
  EXPECT_EQ(engine::Preferences::GetString(GameGrid::kTutorialPlayedKey), "YES");
  Expect({false, false, ""}, "solved");
  EXPECT_EQ(Path(1), "1_0 1_1 1_2 1_3") << "the solved board stays under the popup";
  EXPECT_EQ(services.completions[0], save->numMoves) << "the moves made are reported";
  EXPECT_GT(save->numMoves, 0);
}

TEST_F(TutorialGuidanceTest, YellowFirstWaitsForRedThenHidesBothAtOnce) {
  Start();
  Draw(kYellow);
  // Red is asked for first, so an early yellow changes nothing shown. Once red is joined, the
  // yellow step is skipped.
  Expect({true, false, GameGrid::kTutorialRedText}, "yellow before red");
  Draw(kRed);
  Expect({false, false, GameGrid::kTutorialCompleteText}, "then red");
}

TEST_F(TutorialGuidanceTest, OffTheMainPackOrOncePlayedNothingFollowsTheDrawing) {
  Start(false);
  Draw(kRed);
  // The first step is shown even off the main pack; what is missing is any reaction to the joined
  // red pair.
  Expect({true, false, GameGrid::kTutorialRedText}, "another pack");

  engine::Preferences::SetString(GameGrid::kTutorialPlayedKey, "YES");
  // With the main pack active again, only the played key can hold the guidance back.
  services.mainPackActive = true;
  Load(kTutorial);
  grid->StartTutorialGuidance();
  Draw(kRed);
  Expect({true, false, GameGrid::kTutorialRedText}, "played before");
}

TEST_F(TutorialGuidanceTest, AHintThatSolvesTheFirstLevelEndsTheGuidanceToo) {
  Start();
  for (int line : {0, 1, 2}) ASSERT_TRUE(grid->ShowHintForLine(line));
  // One completion reporting 3 moves, one for each hint, not three completions.
  ASSERT_EQ(services.completions, std::vector<int>{3});
  EXPECT_EQ(engine::Preferences::GetString(GameGrid::kTutorialPlayedKey), "YES");
  Expect({false, false, ""}, "solved by hints");
}

TEST_F(TutorialGuidanceTest, EachHandSwingsBetweenItsPairsDotsUntilTheTutorialIsPlayed) {
  Start();
  HintHand& red = Hand(*grid->redHand);
  const engine::ui::Vec2 first = red.first_Pos;
  const engine::ui::Vec2 second = red.second_Pos;
  // The track runs from dot to dot of the red pair, along its row.
  EXPECT_FLOAT_EQ(first.y, second.y);
  // The dots sit in columns 0 and 3, hence three cell widths. Yellow lies one row further down,
  // where y is smaller by one cell.
  EXPECT_NEAR(second.x - first.x, grid->currentCellSize * 3.0f, 0.01f);
  EXPECT_NEAR(Hand(*grid->yellowHand).first_Pos.y, first.y - grid->currentCellSize, 0.01f);

  auto at = [&] { return red.m_rectTransform->AnchoredPosition(); };
  auto distance = [](engine::ui::Vec2 a, engine::ui::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
  EXPECT_LT(distance(at(), first), 1.0f) << "it starts on the first dot";
  bool reachedSecond = false;
  bool cameBack = false;
  // The frame limit makes a hand that never returns fail instead of looping forever.
  for (int frame = 0; frame < 2000 && !cameBack; ++frame) {
    RunFrames(1);
    if (distance(at(), second) <= 1.0f) reachedSecond = true;
    // The hand starts on the first dot, so being there counts only after the second was reached.
    if (reachedSecond && distance(at(), first) <= 1.0f) cameBack = true;
  }
  EXPECT_TRUE(reachedSecond);
  EXPECT_TRUE(cameBack);

  engine::Preferences::SetString(GameGrid::kTutorialPlayedKey, "YES");
  // A few frames let the hand take in the key before its resting place is sampled; after that it
  // must not move at all.
  RunFrames(5);
  const engine::ui::Vec2 stopped = at();
  RunFrames(30);
  EXPECT_EQ(distance(at(), stopped), 0.0f) << "played: the hands stand still";
}

}  // namespace
