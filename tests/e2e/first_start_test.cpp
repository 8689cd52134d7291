// A new player: the game goes straight into the main pack's first level a second after the start,
// back leads home and PLAY back to the level, a solve is recorded and shown in the level-complete
// popup, and its Next and Replay (once its staged buttons answer) and PREV take the player where
// they say.

#include <gtest/gtest.h>

#include "board/game_grid.hpp"
#include "e2e/game_session.hpp"

namespace {

const std::string kPopup = "Canvas/LevelCompletePopup/Panel";
const std::string kNext = kPopup + "/Buttons/Next";

TEST(FirstStartTest, GoesIntoLevelOneAfterASecondAndOnToLevelTwoAfterTheSolve) {
  e2e::GameSession game;
  game.Frames(1);
  EXPECT_TRUE(game.IsShown("Canvas/FakeLoading"));
  EXPECT_EQ(game.Screen(), "main");  // the home screen, under the cover
  EXPECT_EQ(game.LevelId(), "");
  game.Wait(1.4);  // the level starts after a second; the board swipes in
  EXPECT_FALSE(game.IsShown("Canvas/FakeLoading"));
  EXPECT_EQ(game.Screen(), "game");
  EXPECT_EQ(game.LevelId(), "main_0001");
  EXPECT_EQ(game.Text("Canvas/TopBar/Bar/Header"), "LEVEL 1");
  EXPECT_EQ(game.Text("Canvas/GameScreen/Title"), "Classic  \u00B7  5 x 5");
  EXPECT_EQ(game.Text("Canvas/GameScreen/HINTSValue"), "5");
  EXPECT_EQ(game.PrefInt("IsFirstInstall"), 1);
  EXPECT_EQ(game.PrefInt("NewGameFlow"), 1);  // as the shipped remote configuration says

  // Back goes home; PLAY returns to the same level.
  game.PressBack();
  game.Wait(0.4);
  EXPECT_EQ(game.Screen(), "main");
  EXPECT_EQ(game.Text("Canvas/MainScreen/Column/LevelCard/Level"), "LEVEL 1");
  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/LevelCard/Play"));
  game.Wait(0.4);
  EXPECT_EQ(game.Screen(), "game");
  EXPECT_EQ(game.LevelId(), "main_0001");

  game.SolveLevel();
  game.Wait(0.2);
  EXPECT_TRUE(game.IsShown("Canvas/LevelCompletePopup"));
  EXPECT_EQ(game.Text(kPopup + "/Moves"), "You completed the level in <color=#619EFF>5</color> moves!");
  EXPECT_EQ(game.Text(kPopup + "/Counters/Total"), "TOTAL LEVELS 1");
  EXPECT_EQ(game.Text(kPopup + "/Counters/Completed"), "COMPLETED LEVELS 1");
  EXPECT_EQ(game.Text(kPopup + "/Rank/Name"), "Puzzle Novice");
  EXPECT_EQ(game.Text(kPopup + "/Rank/Next"), "Beat 40 Levels");
  EXPECT_EQ(game.Text(kPopup + "/Gift/Progress"), "1 / 25");
  EXPECT_EQ(game.Text("Canvas/GameScreen/MOVESValue"), "5");

  // The way on is not there yet: a tap where it will be does nothing.
  ASSERT_TRUE(game.Tap(kNext));
  EXPECT_EQ(game.LevelId(), "main_0001");
  ASSERT_TRUE(game.TapWhenReady(kNext));
  game.Wait(0.4);  // the popup fades out
  EXPECT_FALSE(game.IsShown("Canvas/LevelCompletePopup"));
  EXPECT_EQ(game.LevelId(), "main_0002");
  EXPECT_EQ(game.Text("Canvas/TopBar/Bar/Header"), "LEVEL 2");
  EXPECT_EQ(game.Text("Canvas/GameScreen/MOVESValue"), "0");
  EXPECT_EQ(game.PrefInt("ProgressionCount"), 1);
  EXPECT_EQ(game.PrefInt("TotalLevels"), 1);
  EXPECT_EQ(game.PrefInt("LevelNumber0PackIdmainPlayed"), 1);

  game.Pause();
  const nlohmann::json saved = game.SaveFile();
  EXPECT_EQ(saved["game"]["level_statuses"], nlohmann::json::parse(R"([{"pack_id":"main","level_statuses":"0_1"}])"));
  EXPECT_EQ(saved["game"]["last_completed"][0]["last_completed_level"], 0);
  EXPECT_EQ(saved["game"]["hint_amount"], 5);
}

TEST(FirstStartTest, ReplayStartsTheLevelAgainAndPreviousGoesBackOneLevel) {
  e2e::GameSession game;
  game.Wait(1.4);
  game.SolveLevel();
  game.Wait(0.2);
  ASSERT_TRUE(game.TapWhenReady(kPopup + "/Buttons/Replay"));
  game.Wait(0.4);
  EXPECT_EQ(game.LevelId(), "main_0001");
  EXPECT_EQ(game.Text("Canvas/GameScreen/LINESValue"), "0/5");
  EXPECT_FALSE(game.IsShown("Canvas/LevelCompletePopup"));

  game.Tap("Canvas/GameScreen/Previous");  // off on the first level
  EXPECT_EQ(game.LevelId(), "main_0001");

  game.SolveLevel();
  game.Wait(0.2);
  ASSERT_TRUE(game.TapWhenReady(kNext));
  game.Wait(0.4);
  game.DrawSolutionLine(0);
  EXPECT_EQ(game.Text("Canvas/GameScreen/MOVESValue"), "1");
  game.Tap("Canvas/GameScreen/Previous");
  EXPECT_EQ(game.LevelId(), "main_0001");
  // The solves wrote the file; what was drawn since comes with the pause.
  EXPECT_EQ(game.SaveFile()["game"]["level_statuses"][0]["level_statuses"], "0_1");
  EXPECT_EQ(game.SaveFile()["game"]["level_save_datas"], nlohmann::json::array());
  game.Pause();
  // Level 2's half-drawn board is in the file, and level 1's new one, empty since its solve.
  const nlohmann::json saved = game.SaveFile();
  std::vector<std::string> boards;
  for (const auto& board : saved["game"]["level_save_datas"]) boards.push_back(board["id"]);
  EXPECT_EQ(boards, (std::vector<std::string>{"main_0002", "main_0001"}));
  EXPECT_EQ(saved["game"]["level_save_datas"][0]["num_moves"], 1);
  EXPECT_EQ(saved["game"]["level_save_datas"][1]["num_moves"], 0);
}

}  // namespace
