// The whole game over data a player's device may really hold: damaged preferences beside a good
// save file, and a save file whose numbers no game could have written. The player goes on where the
// save file says, and the game shows sane figures.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "e2e/game_session.hpp"
#include "engine/prefs/preferences_store.hpp"
#include "support/full_disk.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

std::string SaveFile(const std::string& lastCompleted, const std::string& statuses) {
  return fmt::format(
      R"({{"game":{{"num_stars_earned":[],"last_completed":[{{"pack_id":"main","last_completed_level":{}}}],)"
      R"("level_statuses":[{{"pack_id":"main","level_statuses":"{}"}}],"level_save_datas":[],"star_amount":0,)"
      R"("hint_amount":5,"num_levels_till_ad":0}}}})",
      lastCompleted, statuses);
}

// Where PLAY (or the first-start flow, which a fresh set of preferences runs) takes the player.
std::string LevelPlayedOn(e2e::GameSession& game) {
  game.Wait(1.4);
  if (game.Screen() == "main") {
    game.Tap("Canvas/MainScreen/Column/LevelCard/Play");
    game.Wait(0.4);
  }
  return game.LevelId();
}

TEST(DamagedProgressTest, LostPreferencesPlayOnWhereTheSaveFileSays) {
  testing_support::TempFolder folder("lumora-e2e-prefs");
  std::string statuses;
  for (int i = 0; i < 19; ++i) statuses += fmt::format("{}{}_1", i == 0 ? "" : "_", i);
  std::ofstream(folder.Path() / "save.json") << SaveFile("18", statuses);
  std::ofstream(folder.Path() / "preferences.sqlite") << "damaged beyond reading";
  e2e::GameSession game(folder.Path());
  EXPECT_EQ(LevelPlayedOn(game), "main_0020");
  EXPECT_EQ(game.PrefInt("TotalLevels"), 19);
  bool setAside = false;
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    setAside = setAside || entry.path().filename().string().rfind("preferences.sqlite.corrupt-", 0) == 0;
  }
  EXPECT_TRUE(setAside);
}

// The preferences went on after the last save (the game was killed): the save file decides.
TEST(DamagedProgressTest, PreferencesAheadOfTheSaveFileFallBackToIt) {
  testing_support::TempFolder folder("lumora-e2e-prefs");
  std::ofstream(folder.Path() / "save.json") << SaveFile("1", "0_1_1_1");
  {
    engine::PreferencesStore prefs(folder.Path() / "preferences.sqlite");
    prefs.SetInt("ProgressionCount", 157);
    prefs.SetInt("TotalLevels", 157);
    prefs.SetInt("IsFirstInstall", 1);
  }
  e2e::GameSession game(folder.Path());
  EXPECT_EQ(LevelPlayedOn(game), "main_0003");
}

// A furthest level far past the pack's end (it once overflowed where the home screen adds one to
// it): it reads as the furthest level the file has completed, and the file is kept as it was.
TEST(DamagedProgressTest, AHugeStoredNumberReadsAsWhatTheFileCompleted) {
  testing_support::TempFolder folder("lumora-e2e-huge");
  const std::string file = SaveFile("2147483647", "0_1_1_1");
  std::ofstream(folder.Path() / "save.json") << file;
  {
    engine::PreferencesStore prefs(folder.Path() / "preferences.sqlite");
    prefs.SetInt("IsFirstInstall", 1);  // not a first start: the home screen opens
    prefs.SetInt("ProgressionCount", 2);
    prefs.SetInt("TotalLevels", 2);
  }
  e2e::GameSession game(folder.Path());
  game.Frames(2);
  ASSERT_EQ(game.Screen(), "main");
  EXPECT_EQ(game.Text("Canvas/MainScreen/Column/LevelCard/Level"), "LEVEL 3");
  game.Quit();
  EXPECT_EQ(testing_support::ReadFileBytes(folder.Path() / "save.json.corrupt"), file);
  EXPECT_NE(testing_support::ReadFileBytes(folder.Path() / "save.json").find(R"("last_completed_level":1})"),
            std::string::npos);
}

}  // namespace
