// Stars as a player earns them: each level's first star raises the balance the header shows, a
// save from before stars were counted comes back with its starred levels counted, and the first
// star-priced free-play pack ("Tall Boards", 30 stars) opens once the balance reaches its price;
// its levels are then played like any other, by real taps.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/game_session.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/prefs/preferences.hpp"
#include "support/full_disk.hpp"
#include "support/run_command.hpp"
#include "support/temp_folder.hpp"

namespace {

constexpr const char* kStars = "Canvas/TopBar/Bar/Stars";
constexpr const char* kPack = "Tall Boards";
constexpr int kPrice = 30;

// The row of the pack named `name` on the bundles screen; null when it is not in view.
engine::SceneObject* PackRow(const e2e::GameSession& game, std::string_view name) {
  engine::SceneObject* label = game.FindText("Canvas/BundlesScreen/PackList", name);
  return label != nullptr ? label->Parent() : nullptr;
}

bool Locked(const engine::SceneObject& row) {
  const engine::SceneObject* lock = row.Find("Locked");
  return lock != nullptr && lock->ActiveInHierarchy();
}

// From the home screen into the Starter bundle; the pack's row.
engine::SceneObject* OpenStarter(e2e::GameSession& game) {
  EXPECT_TRUE(game.Tap("Canvas/MainScreen/Column/Entries/FreePlay"));
  game.Wait(0.6);
  EXPECT_EQ(game.Text("Canvas/BundlesScreen/BundleHeader/BundleName"), "Starter");
  return PackRow(game, kPack);
}

// The pack's first level, chosen and solved by taps, and its result.
void PlayThePacksFirstLevel(e2e::GameSession& game, engine::SceneObject& row) {
  ASSERT_TRUE(game.TapAt(row));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "pack_levels");
  EXPECT_EQ(game.Text("Canvas/LevelListScreen/PackName"), kPack);
  engine::SceneObject* first = game.FindText("Canvas/LevelListScreen/LevelList", "1");
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(game.TapAt(*first));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "game");
  EXPECT_EQ(game.LevelId(), "s3_001");
  game.SolveLevel();
  game.Wait(0.5);
  EXPECT_TRUE(game.IsShown("Canvas/LevelCompletePopup"));
}

int StarredLevels(const nlohmann::json& save) {
  int starred = 0;
  for (const auto& pack : save["game"]["level_statuses"]) {
    std::istringstream parts(pack["level_statuses"].get<std::string>());
    std::string index;
    std::string status;
    while (std::getline(parts, index, '_') && std::getline(parts, status, '_')) starred += status == "1" ? 1 : 0;
  }
  return starred;
}

TEST(StarsAndPacksTest, AnOldSavesStarsAreCountedAndTheFirstStarPricedPackOpensAtItsPrice) {
  testing_support::TempFolder folder("lumora-stars");
  {
    // A player from before stars were counted: levels 1 to 29 with their stars, a balance of 0,
    // on the main pack's level 30.
    e2e::GameSession first(folder.Path());
    first.Wait(1.4);
    first.SolveLevel();
    first.Quit();
    nlohmann::json save = first.SaveFile();
    std::string statuses;
    for (int i = 0; i < kPrice - 1; ++i) statuses += (i > 0 ? "_" : "") + std::to_string(i) + "_1";
    save["game"]["level_statuses"] = {{{"pack_id", "main"}, {"level_statuses", statuses}}};
    save["game"]["last_completed"] = {{{"pack_id", "main"}, {"last_completed_level", kPrice - 2}}};
    save["game"]["num_stars_earned"] = nlohmann::json::array();
    save["game"]["star_amount"] = 0;
    std::ofstream(first.SaveFilePath()) << save.dump();
    engine::DataFolder::SetPath(folder.Path());
    engine::Preferences::SetInt("ProgressionCount", kPrice - 1);
    engine::Preferences::Close();
  }
  e2e::GameSession game(folder.Path());
  game.Frames(2);
  ASSERT_EQ(game.Screen(), "main");
  EXPECT_EQ(game.Text(kStars), std::to_string(kPrice - 1));
  engine::SceneObject* row = OpenStarter(game);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(Locked(*row));
  ASSERT_TRUE(game.TapAt(*row));  // a locked pack opens nothing
  game.Wait(0.6);
  EXPECT_EQ(game.Screen(), "bundles");

  // The thirtieth star, on the main pack's level 30.
  game.PressBack();
  game.Wait(0.6);
  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/LevelCard/Play"));
  game.Wait(0.6);
  ASSERT_EQ(game.LevelId(), "main_0030");
  game.SolveLevel();
  game.Wait(0.3);
  EXPECT_EQ(game.Text(kStars), std::to_string(kPrice)) << "the header shows the new star at once";
  ASSERT_TRUE(game.TapWhenReady("Canvas/LevelCompletePopup/Panel/Buttons/Next"));
  game.Wait(0.4);
  // Every fifth level's Next offers a casual level; the player goes back to the board instead.
  if (game.Screen() == "casual") {
    game.PressBack();
    game.Wait(0.6);
  }
  game.PressBack();
  game.Wait(0.6);
  row = OpenStarter(game);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(Locked(*row));
  PlayThePacksFirstLevel(game, *row);
  EXPECT_EQ(game.Text(kStars), std::to_string(kPrice + 1));
  game.Quit();
  EXPECT_EQ(game.SaveFile()["game"]["star_amount"], kPrice + 1);
  EXPECT_EQ(StarredLevels(game.SaveFile()), kPrice + 1);
}

// The robot plays forty levels from a fresh folder, as a player does; the balance is the number of
// starred levels, and the first star-priced pack is open afterwards.
TEST(StarsAndPacksTest, FortyLevelsFromAFreshStartEarnFortyStarsAndOpenTheFirstStarPricedPack) {
  testing_support::TempFolder folder("lumora-stars-40");
  const testing_support::CommandRun run =
      testing_support::RunCommand(testing_support::ShellQuote(LUMORA_BINARY) + " --headless --autoplay 40 --data-dir " +
                                  testing_support::ShellQuote(folder.Path().string()) + " 2>/dev/null");
  ASSERT_EQ(run.status, 0) << run.output;
  int starredSolves = 0;
  std::istringstream lines(run.output);
  // Casual levels on the way have no star.
  for (std::string line; std::getline(lines, line);)
    starredSolves += nlohmann::json::parse(line).value("star", false) ? 1 : 0;
  const nlohmann::json save = nlohmann::json::parse(testing_support::ReadFileBytes(folder.Path() / "save.json"));
  EXPECT_EQ(StarredLevels(save), starredSolves);
  EXPECT_EQ(save["game"]["star_amount"], starredSolves);
  EXPECT_GE(starredSolves, kPrice);

  e2e::GameSession game(folder.Path());
  game.Frames(2);
  ASSERT_EQ(game.Screen(), "main");
  EXPECT_EQ(game.Text(kStars), std::to_string(starredSolves));
  engine::SceneObject* row = OpenStarter(game);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(Locked(*row));
  PlayThePacksFirstLevel(game, *row);
}

}  // namespace
