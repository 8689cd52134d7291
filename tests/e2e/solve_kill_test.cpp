// A solved level outlives the game: killed (SIGKILL, so no pause or quit hook runs) while the
// level-complete popup is up, the game starts again with the level completed, and the home card and
// PLAY both name the next level, as they would had the player pressed Next.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "e2e/game_session.hpp"
#include "support/temp_folder.hpp"

namespace {

TEST(SolveKillTest, ALevelSolvedBeforeAKillStaysSolvedAndPlayGoesOn) {
  testing_support::TempFolder folder("lumora-solve-kill");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    e2e::GameSession game(folder.Path());
    game.Wait(1.4);  // a first start: level 1
    game.SolveLevel();
    game.Wait(0.3);
    const char done = game.IsShown("Canvas/LevelCompletePopup") ? 'y' : 'n';
    if (::write(ready[1], &done, 1) != 1) ::_exit(3);
    for (;;) game.Frames(1);  // the popup stays up until the kill
  }
  ::close(ready[1]);
  char popup = 0;
  ASSERT_EQ(::read(ready[0], &popup, 1), 1) << "the game ended before its popup";
  ::close(ready[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(popup, 'y') << "the solve opened no popup";

  e2e::GameSession game(folder.Path());
  game.Frames(2);
  const nlohmann::json save = game.SaveFile();
  EXPECT_EQ(save["game"]["level_statuses"], nlohmann::json::parse(R"([{"pack_id":"main","level_statuses":"0_1"}])"));
  ASSERT_EQ(game.Screen(), "main");
  EXPECT_EQ(game.Text("Canvas/MainScreen/Column/LevelCard/Level"), "LEVEL 2");
  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/LevelCard/Play"));
  game.Wait(0.6);
  EXPECT_EQ(game.LevelId(), "main_0002");
  EXPECT_EQ(game.PrefInt("TotalLevels"), 1) << "the level counts as played";
}

}  // namespace
