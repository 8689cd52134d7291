// A new player's first level: the hands and the text lead through the red and the yellow pair,
// the hint button lays a line and spends a hint, and once the level is solved the guidance is over
// for good.

#include <gtest/gtest.h>

#include "board/game_grid.hpp"
#include "e2e/game_session.hpp"

namespace {

using Korb::Pintara::GameGrid;

constexpr const char* kText = "Canvas/GameScreen/BoardArea/Board/Effects/AssistanceText";
constexpr const char* kRedHand = "Canvas/GameScreen/BoardArea/Board/Effects/RedHand";
constexpr const char* kYellowHand = "Canvas/GameScreen/BoardArea/Board/Effects/YellowHand";

TEST(TutorialAndHintsTest, TheFirstLevelLeadsFromRedToYellowAndAHintPaysForALine) {
  e2e::GameSession game;
  game.Wait(1.1);
  ASSERT_EQ(game.LevelId(), "main_0001");
  EXPECT_EQ(game.Text(kText), GameGrid::kTutorialRedText);
  EXPECT_TRUE(game.IsShown(kRedHand));
  EXPECT_FALSE(game.IsShown(kYellowHand));

  game.DrawSolutionLine(1);
  EXPECT_EQ(game.Text(kText), GameGrid::kTutorialYellowText);
  EXPECT_FALSE(game.IsShown(kRedHand));
  EXPECT_TRUE(game.IsShown(kYellowHand));

  ASSERT_TRUE(game.Tap("Canvas/GameScreen/Hint"));
  EXPECT_EQ(game.Text("Canvas/GameScreen/HINTSValue"), "4");
  EXPECT_EQ(game.Text("Canvas/GameScreen/MOVESValue"), "2");
  EXPECT_EQ(game.Board().currentLevelSaveData->hintLineIndices.size(), 1U);

  game.SolveLevel();
  game.Wait(0.2);
  EXPECT_TRUE(game.IsShown("Canvas/LevelCompletePopup"));
  EXPECT_EQ(game.Text(kText), "");
  EXPECT_FALSE(game.IsShown(kRedHand));
  EXPECT_FALSE(game.IsShown(kYellowHand));
  EXPECT_EQ(game.PrefString("IsTutorialPlayed"), "YES");

  ASSERT_TRUE(game.TapWhenReady("Canvas/LevelCompletePopup/Panel/Buttons/Next"));
  EXPECT_EQ(game.LevelId(), "main_0002");
  EXPECT_EQ(game.Text(kText), "");
  EXPECT_FALSE(game.IsShown(kRedHand));
  game.Pause();
  EXPECT_EQ(game.SaveFile()["game"]["hint_amount"], 4);
}

}  // namespace
