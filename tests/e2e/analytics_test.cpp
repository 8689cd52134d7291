// What the analytics services hear from a real game, and what the remote configuration does to it:
// a fresh installation's first level in analytics.jsonl, in order and with its parameters; the pack
// of the day's level 1 reported on its own after the main mode's; server values that reach the
// settings when they arrive, a new-player flow that counts from the next launch when its value comes
// late, and a failed fetch that leaves the defaults; the session milestones of six minutes; and the
// reminders scheduled once per installation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/constant_s.hpp"
#include "e2e/game_session.hpp"
#include "simulated/json_lines_file.hpp"
#include "support/temp_folder.hpp"

namespace {

using Strings = std::vector<std::string>;

// The records of the game's moments: analytics events and progression, in file order, as
// `event {params}`; the start-up's switches and consent are left out.
Strings Moments(const e2e::GameSession& game) {
  Strings out;
  for (const simulated::Json& line : simulated::JsonLinesFile::ReadAll(game.DataFolder() / "analytics.jsonl")) {
    const std::string event = line.value("event", "");
    const std::string service = line.value("service", "");
    if (service == "attribution" || event.rfind("set_", 0) == 0) continue;
    out.push_back((service == "progression" ? "progression " : "") + event + " " + line["params"].dump());
  }
  return out;
}

std::size_t Count(const Strings& lines, const std::string& line) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// A data folder whose simulated services are set as `settings` says.
std::filesystem::path FolderWith(const testing_support::TempFolder& folder, const std::string& settings) {
  folder.Write("simulated_services.json", settings);
  return folder.Path();
}

TEST(GameAnalyticsTest, AFreshInstallationsFirstLevelIsReportedInOrderWithItsHintAndShare) {
  e2e::GameSession game;
  const auto startup = simulated::JsonLinesFile::ReadAll(game.DataFolder() / "analytics.jsonl");
  ASSERT_GE(startup.size(), 2U);
  EXPECT_EQ(startup[0]["event"], "set_consent") << "the stored consent before anything is sent";
  EXPECT_EQ(startup[1]["event"], "set_crash_reports_enabled");
  game.Wait(1.1);
  ASSERT_EQ(game.LevelId(), "main_0001");
  game.DrawSolutionLine(1);
  ASSERT_TRUE(game.Tap("Canvas/GameScreen/Hint"));
  game.SolveLevel();
  game.Wait(0.2);
  ASSERT_TRUE(game.TapWhenReady("Canvas/LevelCompletePopup/Panel/Buttons/Share"));
  ASSERT_TRUE(game.TapWhenReady("Canvas/LevelCompletePopup/Panel/Buttons/Next"));
  EXPECT_EQ(Moments(game), (Strings{
                               R"(Mode_0 {"STARTED":"1"})",
                               R"(progression started {"environment":"Progression","stage":"1"})",
                               R"(Hint_Used {"LEVEL":"1","MODE":"Mode_0"})",
                               R"(Mode_0 {"ENDED":"1"})",
                               R"(progression completed {"environment":"Progression","stage":"1"})",
                               "ShareClicked {}",
                               R"(Mode_0 {"STARTED":"2"})",
                               R"(progression started {"environment":"Progression","stage":"2"})",
                           }));

  // Played again after a restart, the first level reports nothing new.
  game.Restart();
  game.Wait(0.5);
  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/LevelCard/Play"));
  game.Wait(0.5);
  EXPECT_EQ(Count(Moments(game), R"(Mode_0 {"STARTED":"2"})"), 1U);
}

TEST(GameAnalyticsTest, TheDailyPuzzlesLevelOneIsReportedAfterTheMainModesWithItsPack) {
  // A new player's first level uses up the main mode's level 1; the pack of the day has its own.
  e2e::GameSession game;
  game.Wait(1.1);
  ASSERT_EQ(game.LevelId(), "main_0001");
  game.SolveLevel();
  game.Wait(0.3);
  game.Restart();
  game.Wait(0.6);
  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/Entries/Daily"));
  game.Wait(0.6);
  ASSERT_TRUE(game.Tap("Canvas/ChallengesScreen/Column/Today/Play"));
  game.Wait(0.6);
  engine::SceneObject* first = game.FindText("Canvas/LevelListScreen/LevelList", "1");
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(game.TapAt(*first));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "game");
  const std::string level = game.LevelId();  // "d07_001": level 1 of the pack daily_07
  ASSERT_EQ(level.substr(0, 1), "d");
  const std::string pack = "daily_" + level.substr(1, 2);
  game.SolveLevel();
  game.Wait(0.3);

  Strings daily;
  for (const std::string& line : Moments(game)) {
    if (line.rfind("Daily_Puzzle ", 0) == 0) daily.push_back(line);
  }
  EXPECT_EQ(daily, (Strings{R"(Daily_Puzzle {"STARTED":"1","PACK":")" + pack + R"("})",
                            R"(Daily_Puzzle {"ENDED":"1","PACK":")" + pack + R"("})"}));
  EXPECT_EQ(Count(Moments(game), R"(Mode_0 {"STARTED":"1"})"), 1U);
  EXPECT_EQ(Count(Moments(game), R"(Mode_0 {"ENDED":"1"})"), 1U);
}

TEST(GameAnalyticsTest, AServerValueCountsFromItsArrivalAndALateNewPlayerFlowFromTheNextLaunch) {
  // The delay arrives two seconds in, while the start-up still waits: the game scene has it.
  testing_support::TempFolder quick("lumora-e2e-remote");
  {
    e2e::GameSession game(FolderWith(quick, R"({"remote_config": {"values": {"ads_delay": 45}, "fetch_seconds": 2}})"));
    EXPECT_EQ(Constant_s::InterstitialAdDelay(), 45);
    game.Wait(1.1);
    EXPECT_EQ(game.LevelId(), "main_0001") << "the shipped new-player flow came with it";
    game.Wait(10.0);
    EXPECT_EQ(Constant_s::InterstitialAdDelay(), 45) << "and stays";
  }

  // Five seconds is longer than the start-up waits: this launch has already decided, the next one
  // starts the new player in level 1.
  testing_support::TempFolder slow("lumora-e2e-remote");
  e2e::GameSession game(FolderWith(slow, R"({"remote_config": {"values": {"ads_delay": 45}, "fetch_seconds": 5}})"));
  EXPECT_EQ(Constant_s::InterstitialAdDelay(), 40);
  game.Wait(1.5);
  EXPECT_EQ(game.Screen(), "main");
  EXPECT_EQ(game.LevelId(), "");
  game.Wait(3.0);
  EXPECT_EQ(Constant_s::InterstitialAdDelay(), 45) << "from its arrival on";
  EXPECT_EQ(game.PrefInt("NewGameFlow"), 1);
  game.Restart();
  game.Wait(1.5);
  EXPECT_EQ(game.LevelId(), "main_0001");
}

TEST(GameAnalyticsTest, AFailedFetchLeavesTheDefaults) {
  testing_support::TempFolder folder("lumora-e2e-remote");
  e2e::GameSession game(FolderWith(folder, R"({"remote_config": {"values": {"ads_delay": 45}, "failure": "error"}})"));
  game.Wait(1.5);
  EXPECT_EQ(Constant_s::InterstitialAdDelay(), 40);
  EXPECT_FALSE(Constant_s::NewGameFlow());
  EXPECT_FALSE(Constant_s::ShowAudioAds());
  EXPECT_EQ(game.Screen(), "main") << "without the server's word no new-player flow";
}

TEST(GameAnalyticsTest, SixMinutesGiveTheOneToFiveMinuteMilestonesOnceEach) {
  e2e::GameSession game;
  game.Wait(6 * 60.0);
  Strings milestones;
  for (const std::string& line : Moments(game)) {
    if (line.rfind("Session_", 0) == 0) milestones.push_back(line);
  }
  EXPECT_EQ(milestones, (Strings{"Session_1_Minutes {}", "Session_2_Minutes {}", "Session_3_Minutes {}",
                                 "Session_4_Minutes {}", "Session_5_Minutes {}"}));
}

TEST(GameAnalyticsTest, TheRemindersAreScheduledOncePerInstallation) {
  const auto scheduled = [](const e2e::GameSession& game) {
    std::size_t count = 0;
    for (const simulated::Json& line : simulated::JsonLinesFile::ReadAll(game.DataFolder() / "notifications.jsonl")) {
      count += line.value("event", "") == "scheduled" && line.value("title", "") == "Lumora" ? 1 : 0;
    }
    return count;
  };
  e2e::GameSession game;
  game.Wait(1.0);
  EXPECT_EQ(scheduled(game), 7U);
  EXPECT_EQ(game.PrefInt("Notify"), 1);
  game.Restart();
  game.Wait(1.0);
  EXPECT_EQ(scheduled(game), 7U) << "a second start schedules nothing new";
}

}  // namespace
