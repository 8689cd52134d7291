// The player's place lives in the preferences (the main-pack position, the count of levels played)
// and what they completed in the save file, written at other moments. When the two disagree (a kill
// between the writes) or the preferences were started afresh (a damaged file set aside), the save
// file's completions decide where the player goes on.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <optional>

#include "engine/prefs/preferences.hpp"
#include "game/flow/game_flow_fixture.hpp"
#include "game/flow/total_level_manager.hpp"
#include "support/log_capture.hpp"

namespace {

using game_testing::GameFlowTest;
using Korb::Pintara::GameManager;
using Korb::Pintara::TotalLevelManager;

// A save file with main levels 1 to `completed` solved (and one jigsaw level, to count across packs).
std::string SaveWithMainCompleted(int completed) {
  std::string statuses;
  for (int i = 0; i < completed; ++i) statuses += fmt::format("{}{}_1", i == 0 ? "" : "_", i);
  const std::string last =
      completed > 0 ? fmt::format(R"({{"pack_id":"main","last_completed_level":{}}},)", completed - 1) : "";
  return fmt::format(
      R"({{"game":{{"num_stars_earned":[],"last_completed":[{}{{"pack_id":"jigsaw","last_completed_level":0}}],)"
      R"("level_statuses":[{{"pack_id":"main","level_statuses":"{}"}},{{"pack_id":"jigsaw","level_statuses":"0_0"}}],)"
      R"("level_save_datas":[],"star_amount":0,"hint_amount":5,"num_levels_till_ad":0}}}})",
      last, statuses);
}

struct Place {
  const char* name;
  int completed;                // main levels completed in the save file
  std::optional<int> position;  // "ProgressionCount" in the preferences, if any
  std::optional<int> played;    // "TotalLevels", if any
  int expectedPosition;         // after the start
  int expectedPlayed;
  bool warned;
  bool kept = false;  // the preferences were kept from an earlier run (else this run made them)
};

class SaveAndPreferencesTest : public GameFlowTest, public ::testing::WithParamInterface<Place> {};

TEST_P(SaveAndPreferencesTest, TheSaveFilesCompletionsDecideWhereThePlayerGoesOn) {
  const Place& place = GetParam();
  std::ofstream(data_.Path() / "save.json") << SaveWithMainCompleted(place.completed);
  if (place.position) engine::Preferences::SetInt("ProgressionCount", *place.position);
  if (place.played) engine::Preferences::SetInt("TotalLevels", *place.played);
  if (place.kept) {
    engine::Preferences::SetInt("IsFirstInstall", 1);
    engine::Preferences::Close();  // the game opens them again, as a file from an earlier run
  }
  testing_support::LogCapture log;
  Build([](auto& g) { g.packInfosJigsawLvls = MakePack("jigsaw", 3); });
  EXPECT_EQ(GameManager::GetLevelCount(), place.expectedPosition);
  EXPECT_EQ(engine::Preferences::GetInt("TotalLevels", -1), place.expectedPlayed);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, place.warned);

  // Playing on counts no level twice: leaving a level never counts it (a level counts at its first
  // solve), whatever the save file and the preferences said.
  const int before = engine::Preferences::GetInt("TotalLevels");
  ASSERT_TRUE(game->StartLevelAt(game->packInfosMain, GameManager::GetLevelCount()));
  game->NextLevel();
  EXPECT_EQ(engine::Preferences::GetInt("TotalLevels"), before);
}

INSTANTIATE_TEST_SUITE_P(Places, SaveAndPreferencesTest,
                         ::testing::Values(
                             // Preferences started afresh: the place and the count come from the save file (19 main and
                             // one jigsaw level completed).
                             Place{"FreshPreferences", 19, std::nullopt, std::nullopt, 19, 20, true},
                             Place{"FreshPreferencesAfterTheLastLevel", 30, std::nullopt, std::nullopt, 0, 31, true},
                             // A kill between the writes: the preferences went on, the save file did not.
                             Place{"PreferencesAhead", 20, 28, 28, 20, 28, true},
                             Place{"PositionOutsideThePack", 5, -3, 7, 5, 7, true},
                             // The player went back to replay an earlier level: that is theirs to do.
                             Place{"PreferencesBehind", 20, 4, 25, 4, 25, false},
                             Place{"Agreeing", 20, 20, 20, 20, 20, false},
                             // A player who solved level 1 and left the game before going on: the preferences were
                             // never told a place, and the game's own default stands.
                             Place{"SolvedButNotLeft", 1, std::nullopt, std::nullopt, 0, -1, false, true},
                             Place{"NothingCompleted", 0, std::nullopt, std::nullopt, 0, 1, true}),
                         [](const auto& tested) { return tested.param.name; });

// What the save file marks as played is marked in the preferences too, and the first level solved
// means no guiding hand.
TEST_F(GameFlowTest, FreshPreferencesLearnWhichLevelsWerePlayed) {
  std::ofstream(data_.Path() / "save.json") << SaveWithMainCompleted(3);
  Build([](auto& g) { g.packInfosJigsawLvls = MakePack("jigsaw", 3); });
  const TotalLevelManager& total = *TotalLevelManager::Instance();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(total.GetIsPlayed(i, "main")) << i;
  EXPECT_FALSE(total.GetIsPlayed(3, "main"));
  EXPECT_TRUE(total.GetIsPlayed(0, "jigsaw"));
  EXPECT_EQ(engine::Preferences::GetString("IsTutorialPlayed"), "YES");
}

}  // namespace
