// The week number moves on every seventh day the game is started on, from 1 to 10 and round; a day
// counts once however it was stored, and a clock set back counts nothing.

#include <gtest/gtest.h>

#include "challenge_fixture.hpp"
#include "challenges/weekly/puzzle_data.hpp"
#include "challenges/weekly/weekly_puzzle_manager.hpp"
#include "engine/prefs/preferences.hpp"
#include "support/log_capture.hpp"

namespace {

using engine::Preferences;
using Korb::Pintara::PuzzleData;
using Korb::Pintara::WeeklyPuzzleManager;

// Plays one start of the game after another on chosen days and reads back what WeeklyPuzzleManager
// made of them. StartOn ends the previous run, sets the clock, starts a manager and returns its
// week with the stored count of days. The count, the week and the last day pass from start to
// start through the preferences, so a test can overwrite a key between two starts to set up a
// case. The streak test drives a single manager directly.
class WeeklyPuzzleManagerTest : public challenge_testing::ChallengeTest {
 protected:
  // A start of the game on `day` of January 2027; the week number and the days counted after it.
  std::pair<int, int> StartOn(int day, int hour = 9) {
    // The first call of a test has no run before it, so Stop must also work with nothing running.
    Stop();
    On({2027, 1, day, hour, 0, 0});
    const int week = Start<WeeklyPuzzleManager>().GetWeekIndex();
    return {week, Preferences::GetInt(WeeklyPuzzleManager::DaysPlayedKey)};
  }
};

TEST_F(WeeklyPuzzleManagerTest, SevenDaysOfPlayMakeAWeekAndTheTenthWeekGoesRoundToTheFirst) {
  EXPECT_EQ(StartOn(1), std::make_pair(1, 1)) << "the first start";
  // Play began on the 1st, so the count equals the day of the month until the seventh day turns it
  // into a week.
  for (int day = 2; day <= 6; ++day) EXPECT_EQ(StartOn(day), std::make_pair(1, day)) << day;
  EXPECT_EQ(StartOn(7), std::make_pair(2, 0)) << "the seventh day";
  EXPECT_EQ(Preferences::GetString(WeeklyPuzzleManager::LastPlayedDateKey), "2027-01-07");

  // Week 10 with six days counted is planted, so the start on the 8th is the seventh day: the week
  // wraps to 1 and the count returns to 0.
  Preferences::SetInt(WeeklyPuzzleManager::CurrentWeekKey, 10);
  Preferences::SetInt(WeeklyPuzzleManager::DaysPlayedKey, 6);
  EXPECT_EQ(StartOn(8), std::make_pair(1, 0)) << "week 10 goes round to 1";
}

TEST_F(WeeklyPuzzleManagerTest, ADayCountsOnceWhateverFormItWasStoredIn) {
  StartOn(4);
  testing_support::LogCapture log;
  EXPECT_EQ(StartOn(4, 22), std::make_pair(1, 1));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, WeeklyPuzzleManager::kAlreadyPlayed));
  for (const char* stored : {"2027-01-04 23:59:00", "01/04/2027 08:00:00", "2027-01-04T07:00:00"}) {
    Preferences::SetString(WeeklyPuzzleManager::LastPlayedDateKey, stored);  // the quit writes the moment
    EXPECT_EQ(StartOn(4, 23), std::make_pair(1, 1)) << stored;
  }
  // With the last day unreadable, the 4th cannot be recognised as already counted, so the count
  // goes from 1 to 2.
  Preferences::SetString(WeeklyPuzzleManager::LastPlayedDateKey, "the fourth");
  log.Clear();
  EXPECT_EQ(StartOn(4, 23), std::make_pair(1, 2)) << "unreadable counts as missing: the day is counted";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not a date"));
}

TEST_F(WeeklyPuzzleManagerTest, AClockSetBackCountsNothingAndKeepsTheLastDay) {
  StartOn(10);
  StartOn(11);
  // The 10th lies before the stored 11th, so neither the count nor the stored day changes. Were
  // the 10th stored, the 11th would count a second time below.
  EXPECT_EQ(StartOn(10), std::make_pair(1, 2));
  EXPECT_EQ(Preferences::GetString(WeeklyPuzzleManager::LastPlayedDateKey), "2027-01-11");
  EXPECT_EQ(StartOn(11), std::make_pair(1, 2)) << "back to the day already counted";
  EXPECT_EQ(StartOn(12), std::make_pair(1, 3));
}

TEST_F(WeeklyPuzzleManagerTest, StoredValuesOutOfRangeStartTheWeeksAgain) {
  // Either value out of range resets both: week 3 is usable, but with 9 days the weeks still start
  // again at 1.
  for (const auto& [week, days] : {std::pair{57, 2}, std::pair{3, 9}, std::pair{-1, 0}}) {
    Preferences::SetInt(WeeklyPuzzleManager::CurrentWeekKey, week);
    Preferences::SetInt(WeeklyPuzzleManager::DaysPlayedKey, days);
    // Without a last day the start counts as a new day in each round, so the count after the reset
    // is 1 and not 0.
    Preferences::DeleteKey(WeeklyPuzzleManager::LastPlayedDateKey);
    testing_support::LogCapture log;
    EXPECT_EQ(StartOn(20), std::make_pair(1, 1)) << week << " " << days;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cannot be used"));
  }
}

TEST_F(WeeklyPuzzleManagerTest, TheStreakCountsThirtyLevelsAWeek) {
  WeeklyPuzzleManager& weekly = Start<WeeklyPuzzleManager>();
  // Only whole thirties count: 29 gives none and writes no key, while 61 gives 2.
  weekly.SetSreakForWeeklyPuzzle(29);
  EXPECT_FALSE(Preferences::HasKey(WeeklyPuzzleManager::PlayedCountKey));
  weekly.SetSreakForWeeklyPuzzle(61);
  EXPECT_EQ(WeeklyPuzzleManager::GetSreakForWeeklyPuzzle(), 2);
  // The started manager also shares its week through PuzzleData.
  EXPECT_EQ(PuzzleData::currentWeek, weekly.GetWeekIndex());
}

}  // namespace
