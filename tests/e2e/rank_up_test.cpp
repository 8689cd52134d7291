// A rank-up at its milestone: a player who has played 39 distinct levels solves one more. The
// level-complete popup shows the rank they had, the rank-up popup opens over it with the new rank
// and the hint it gave, and both are closed with the buttons a player would press.

#include <gtest/gtest.h>

#include "e2e/game_session.hpp"
#include "engine/prefs/preferences.hpp"

namespace {

const std::string kResult = "Canvas/LevelCompletePopup/Panel";
const std::string kRankUp = "Canvas/RankUpPopup/Panel";

TEST(RankUpTest, TheFortiethLevelRaisesTheRankGivesAHintAndSaysSo) {
  e2e::GameSession game;
  game.Wait(1.1);
  engine::Preferences::SetInt("TotalLevels", 39);  // as 39 levels played before would have left it
  game.SolveLevel();
  game.Wait(0.5);

  ASSERT_TRUE(game.IsShown(kRankUp));
  EXPECT_EQ(game.Text(kRankUp + "/Name"), "Brain Beginner");
  EXPECT_EQ(game.Text(kRankUp + "/Beaten"), "You have beaten 40 levels!");
  EXPECT_EQ(game.Text(kRankUp + "/Reward/Amount"), "+1 Hint");
  EXPECT_EQ(game.PrefInt("IQ"), 1);
  EXPECT_EQ(game.Text("Canvas/GameScreen/HINTSValue"), "6");
  // The result under it was filled before the rank rose; its next rank moved on with it.
  EXPECT_EQ(game.Text(kResult + "/Rank/Name"), "Puzzle Novice");
  EXPECT_EQ(game.Text(kResult + "/Counters/Total"), "TOTAL LEVELS 40");

  ASSERT_TRUE(game.TapWhenReady(kRankUp + "/Continue"));
  game.Wait(0.4);
  EXPECT_FALSE(game.IsShown(kRankUp));
  ASSERT_TRUE(game.TapWhenReady(kResult + "/Buttons/Next"));
  game.Wait(0.4);
  EXPECT_EQ(game.LevelId(), "main_0002");
  EXPECT_EQ(game.PrefInt("TotalLevels"), 40);

  // Solving the next level (41) is no milestone: the rank stays, no popup, no hint.
  game.SolveLevel();
  game.Wait(0.5);
  EXPECT_FALSE(game.IsShown(kRankUp));
  EXPECT_EQ(game.PrefInt("IQ"), 1);
  EXPECT_EQ(game.Text(kResult + "/Rank/Name"), "Brain Beginner");
  EXPECT_EQ(game.Text(kResult + "/Rank/Next"), "Beat 70 Levels");
  EXPECT_EQ(game.Text("Canvas/GameScreen/HINTSValue"), "6");
}

}  // namespace
