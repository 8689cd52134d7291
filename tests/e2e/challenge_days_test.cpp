// Fifteen days of daily play in one data folder, the game started on each day at its own date (and
// once more on the same day, and once with the clock set back a day), as a player meets it: the
// pack of the day changes every day and goes round all ten, the week number moves on every seventh
// day played and goes round after the tenth, the daily challenge screen counts the levels still
// open this week, the last level of the pack of the day gives its reward with the streaks, and
// neither a second start nor a clock set back changes what was counted.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "challenges/daily/daily_puzzle_manager.hpp"
#include "e2e/game_session.hpp"
#include "engine/clock/clock.hpp"
#include "engine/prefs/preferences.hpp"

namespace {

using engine::DateTime;

constexpr const char* kDaily = "Canvas/MainScreen/Column/Entries/Daily";
constexpr const char* kToday = "Canvas/ChallengesScreen/Column/Today";
constexpr const char* kWeekly = "Canvas/ChallengesScreen/Column/Weekly";
constexpr const char* kOpen = "Canvas/ChallengesScreen/Column/Open/Count";
constexpr const char* kLevelList = "Canvas/LevelListScreen/LevelList";
constexpr const char* kNext = "Canvas/LevelCompletePopup/Panel/Buttons/Next";
constexpr const char* kStreaks = "Canvas/MainScreen/Column/Streaks";

// Day `d` of the run, from Monday 4 January 2027.
DateTime Day(int d, int hour = 10) { return DateTime(2027, 1, 4).AddDays(d).AddHours(hour); }

class ChallengeDaysTest : public ::testing::Test {
 protected:
  ~ChallengeDaysTest() override { engine::Clock::UseSystemTime(); }

  // The game closed (on the day it was played: the quit writes its moment) and started again on
  // `moment`.
  void StartOn(const DateTime& moment) {
    if (game_ != nullptr) game_->Quit();
    engine::Clock::StartAt(moment);
    if (game_ == nullptr) {
      game_ = std::make_unique<e2e::GameSession>();
    } else {
      game_->Restart();
    }
    game_->Wait(0.6);
  }
  // Changed while the game is closed, as another program would.
  void SetPref(std::string_view key, int value) {
    game_->Quit();
    engine::Preferences::SetInt(key, value);
    engine::Preferences::Close();
  }
  e2e::GameSession& Game() { return *game_; }

  // From home to the daily challenge screen; what it says.
  struct Challenge {
    std::string today, day, week, open;
  };
  Challenge OpenChallenges() {
    EXPECT_EQ(Game().Screen(), "main");
    EXPECT_TRUE(Game().Tap(kDaily));
    Game().Wait(0.6);
    EXPECT_EQ(Game().Screen(), "challenges");
    return {Game().Text(std::string(kToday) + "/Name"), Game().Text(std::string(kToday) + "/Caption"),
            Game().Text(std::string(kWeekly) + "/Caption"), Game().Text(kOpen)};
  }
  // The level list of the pack of the day, from the daily challenge screen.
  std::string PlayToday() {
    EXPECT_TRUE(Game().Tap(std::string(kToday) + "/Play"));
    Game().Wait(0.6);
    EXPECT_EQ(Game().Screen(), "pack_levels");
    return Game().Text("Canvas/LevelListScreen/PackName");
  }
  // Level `number` from the list (scrolled to it), solved; the result popup is up.
  void Solve(int number) {
    const std::string text = std::to_string(number);
    const auto list = Game().ScreenRect(kLevelList);
    ASSERT_TRUE(list.has_value());
    engine::SceneObject* row = nullptr;
    for (int swipe = 0; swipe < 8; ++swipe) {
      row = Game().FindText(kLevelList, text);
      const auto at = row != nullptr ? e2e::GameSession::ScreenRect(*row->Parent()) : std::nullopt;
      if (at && at->y >= list->y && at->y + at->h <= list->y + list->h) break;
      row = nullptr;
      Game().Swipe({540, 1750}, {540, 750});
      Game().Wait(0.5);
    }
    ASSERT_NE(row, nullptr) << "level " << number << " is not in view";
    Game().TapAt(*row);
    Game().Wait(0.6);
    ASSERT_EQ(Game().Screen(), "game");
    Game().SolveLevel();
    Game().Wait(0.3);
  }
  void Back(int times) {
    for (int i = 0; i < times; ++i) {
      Game().PressBack();
      Game().Wait(0.6);
    }
  }
  [[nodiscard]] int Pref(std::string_view key) const { return game_->PrefInt(key); }

  std::unique_ptr<e2e::GameSession> game_;
};

TEST_F(ChallengeDaysTest, FifteenDaysOfDailyPlay) {
  std::vector<std::string> packsSeen;
  std::map<int, std::set<int>> solved;  // by pack of the day, the levels solved
  int solvedThisWeek = 0;
  for (int d = 0; d < 15; ++d) {
    SCOPED_TRACE(fmt::format("day {} ({})", d + 1, Day(d).FormatIsoDate()));
    const int weekday = d % 7;  // 0 = Monday
    if (weekday == 0) solvedThisWeek = 0;
    if (d == 13) SetPref("CurrentWeek", 10);  // a player in the tenth week by now
    const int pack = d % 10 + 1;
    if (d == 2) {
      // A player who has come as far as the last level of the pack of the day.
      Game().Quit();
      nlohmann::json save = Game().SaveFile();
      save["game"]["last_completed"].push_back({{"pack_id", "daily_03"}, {"last_completed_level", 28}});
      std::ofstream(Game().SaveFilePath()) << save.dump();
    }
    StartOn(Day(d));
    if (d == 0) {
      // The first start goes into the first level; the player solves it and goes home.
      Game().Wait(1.0);
      Game().SolveLevel();
      ASSERT_TRUE(Game().TapWhenReady(kNext));
      Back(1);
    }
    ASSERT_EQ(Game().Screen(), "main");
    EXPECT_EQ(Game().Text(std::string(kStreaks) + "/StreakCount"), "");

    const int week = d < 6 ? 1 : d < 13 ? 2 : 1;
    const Challenge seen = OpenChallenges();
    EXPECT_EQ(seen.today, fmt::format("Daily Puzzle {}", pack));
    EXPECT_EQ(seen.day, fmt::format("TODAY  ·  DAY {} OF 10", pack));
    EXPECT_EQ(seen.week, fmt::format("WEEKLY  ·  WEEK {} OF 10", week));
    EXPECT_EQ(seen.open, std::to_string(3 * (weekday + 1) - solvedThisWeek));
    EXPECT_EQ(Pref("CurrentWeek"), week);
    packsSeen.push_back(PlayToday());
    EXPECT_TRUE(Korb::Pintara::DailyPuzzleManager::Instance()->isDailyPuzzle);

    // The lowest level of the pack not solved before, and on, as a player who keeps going.
    int level = 1;
    while (solved[pack].count(level) != 0) ++level;
    const int runOf = d == 2 ? 4 : 1;  // on day 3 four in a row: a daily streak count
    for (int i = 0; i < runOf; ++i) {
      if (i == 0) {
        Solve(level + i);
      } else {
        Game().SolveLevel();
        Game().Wait(0.3);
      }
      ASSERT_TRUE(Game().IsShown("Canvas/LevelCompletePopup"));
      solved[pack].insert(level + i);
      ++solvedThisWeek;
      ASSERT_TRUE(Game().TapWhenReady(kNext));
      Game().Wait(0.4);
    }
    Back(1);
    if (d == 2) {
      // The last level, its star not earned before: the reward and the streaks instead of the result.
      Solve(30);
      solved[pack].insert(30);
      ++solvedThisWeek;
      EXPECT_EQ(Game().Screen(), "pack_levels") << "the reward comes over the level list";
      ASSERT_TRUE(Game().IsShown("Canvas/Popup_daily_level_reward"));
      EXPECT_FALSE(Game().IsShown("Canvas/LevelCompletePopup"));
      EXPECT_EQ(Game().Text("Canvas/Popup_daily_level_reward/Panel/Streak/Caption"), "Current Streak");
      EXPECT_EQ(Game().Text("Canvas/Popup_daily_level_reward/Panel/Streak/Count"), "1\nDay");
      EXPECT_EQ(Game().Text("Canvas/Popup_daily_level_reward/Panel/Total/Caption"), "Total Streak");
      EXPECT_EQ(Game().Text("Canvas/Popup_daily_level_reward/Panel/Total/Count"), "1\nDay") << "five in a run make one";
      EXPECT_EQ(Game().Text(std::string(kStreaks) + "/StreakCount"), "1\nDay");
      EXPECT_EQ(Game().Text(std::string(kStreaks) + "/BestStreak"), "Total Streak");
      EXPECT_EQ(Pref("DailyStreak"), 1);
      EXPECT_EQ(Pref("PlayedCountDaily"), 1);
      ASSERT_TRUE(Game().TapWhenReady("Canvas/Popup_daily_level_reward/Panel/Collect"));
      Game().Wait(0.4);
    }
    Back(1);
    EXPECT_EQ(Game().Text(kOpen), std::to_string(std::max(0, 3 * (weekday + 1) - solvedThisWeek)));
    EXPECT_EQ(Pref("DailyCompletedLevel"), solvedThisWeek);
    Back(1);
    ASSERT_EQ(Game().Screen(), "main");
    EXPECT_EQ(Game().Text(std::string(kStreaks) + "/StreakCount"), "") << "emptied at home";
    EXPECT_FALSE(Korb::Pintara::DailyPuzzleManager::Instance()->isDailyPuzzle) << "the daily mode left at home";

    if (d == 4 || d == 9) {
      // Once more the same day, and (after day 10) with the clock set back a day: nothing counted
      // changes, and the day set back names its own pack.
      const std::vector<int> counted{Pref("CurrentWeek"), Pref("DaysPlayed"), Pref("DailyCompletedLevel"),
                                     Pref("PlayedCountDaily"), Pref("DailyStreak")};
      const std::string start = Game().PrefString("DailyRotationStartDate");
      const int again = d == 4 ? d : d - 1;
      StartOn(Day(again, d == 4 ? 21 : 12));
      const Challenge repeat = OpenChallenges();
      EXPECT_EQ(repeat.today, fmt::format("Daily Puzzle {}", again % 10 + 1));
      EXPECT_EQ(repeat.week, seen.week);
      EXPECT_EQ(repeat.open, std::to_string(std::max(0, 3 * (again % 7 + 1) - solvedThisWeek)));
      Back(1);
      EXPECT_EQ((std::vector<int>{Pref("CurrentWeek"), Pref("DaysPlayed"), Pref("DailyCompletedLevel"),
                                  Pref("PlayedCountDaily"), Pref("DailyStreak")}),
                counted);
      EXPECT_EQ(Game().PrefString("DailyRotationStartDate"), start);
      if (d == 9) {
        StartOn(Day(d, 18));  // and forward to the real day again: it was counted already
        EXPECT_EQ(Pref("DaysPlayed"), counted[1]);
        EXPECT_EQ(Pref("CurrentWeek"), counted[0]);
      }
    }
  }
  std::vector<std::string> expected;
  for (int d = 0; d < 15; ++d) expected.push_back(fmt::format("Daily Puzzle {}", d % 10 + 1));
  EXPECT_EQ(packsSeen, expected);
  EXPECT_EQ(std::set<std::string>(packsSeen.begin(), packsSeen.end()).size(), 10u);
  EXPECT_EQ(Game().PrefString("DailyRotationStartDate"), "2027-01-04");
  EXPECT_EQ(Pref("DaysPlayed"), 1);
}

}  // namespace
