// The pack of the day turns with the calendar from a date of its own, whatever the other keys say,
// names a pack on any date (also before that date), and the daily puzzles are new the day after a
// daily solve.

#include <gtest/gtest.h>

#include "challenge_fixture.hpp"
#include "challenges/challenge_prefs.hpp"
#include "challenges/daily/daily_puzzle_manager.hpp"
#include "engine/prefs/preferences.hpp"
#include "support/log_capture.hpp"

namespace {

using engine::DateTime;
using engine::Preferences;
using Korb::Pintara::DailyPuzzleManager;
namespace Keys = Korb::Pintara::ChallengePrefs;

class DailyPuzzleManagerTest : public challenge_testing::ChallengeTest {
 protected:
  int DayOn(const DateTime& moment) {
    Stop();
    On(moment);
    return Start<DailyPuzzleManager>().currentIndex();
  }
};

TEST_F(DailyPuzzleManagerTest, ThePackOfTheDayCountsCalendarDaysFromTheFirstStart) {
  EXPECT_EQ(DayOn({2027, 1, 4, 23, 50, 0}), 1) << "a first start plays the first pack";
  EXPECT_EQ(Preferences::GetString(Keys::DailyRotationStartDate), "2027-01-04");
  EXPECT_EQ(Preferences::GetInt(Keys::DailyMode), 1) << "the daily mode is open from the first start";
  struct Case {
    DateTime on;
    int day;
  };
  const Case cases[] = {
      {{2027, 1, 5, 0, 10, 0}, 2},  // twenty minutes later, but the next day
      {{2027, 1, 5, 22, 0, 0}, 2},  {{2027, 1, 13, 9, 0, 0}, 10}, {{2027, 1, 14, 9, 0, 0}, 1},  // round again
      {{2027, 1, 17, 9, 0, 0}, 4},                                                              // 13 days
      {{2027, 1, 3, 9, 0, 0}, 10},   // a clock set back before the first start still names a pack
      {{2026, 12, 22, 9, 0, 0}, 8},  // 13 days before: -13 leaves 7
  };
  for (const Case& c : cases) {
    // The quit's moment and the weekly manager's day under "LastPlayedDate" play no part.
    Preferences::SetString(Keys::LastPlayedDate, "2027-01-04");
    EXPECT_EQ(DayOn(c.on), c.day) << c.on.ToString();
  }
  EXPECT_EQ(Preferences::GetString(Keys::DailyRotationStartDate), "2027-01-04") << "written once";
}

TEST_F(DailyPuzzleManagerTest, AnUnreadableStartDateCountsAsMissing) {
  Preferences::SetString(Keys::DailyRotationStartDate, "sometime in May");
  testing_support::LogCapture log;
  EXPECT_EQ(DayOn({2027, 5, 6, 12, 0, 0}), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not a date"));
  EXPECT_EQ(Preferences::GetString(Keys::DailyRotationStartDate), "2027-05-06");
}

TEST_F(DailyPuzzleManagerTest, TheDailyPuzzlesAreNewOnADayAfterTheLastDailySolve) {
  On({2027, 1, 4, 10, 0, 0});
  DailyPuzzleManager* daily = &Start<DailyPuzzleManager>();
  Preferences::SetInt(Keys::DailyPuzzlePlayed, 1);
  EXPECT_TRUE(daily->IsDailyPuzzleAvaiable()) << "never played";
  EXPECT_EQ(Preferences::GetInt(Keys::DailyPuzzlePlayed), 0);
  DailyPuzzleManager::MarkPlayedToday();
  EXPECT_EQ(Preferences::GetString(Keys::DailyLastPlayedDay), "2027-01-04");
  Preferences::SetInt(Keys::DailyPuzzlePlayed, 1);
  EXPECT_FALSE(daily->IsDailyPuzzleAvaiable());
  EXPECT_EQ(Preferences::GetInt(Keys::DailyPuzzlePlayed), 1) << "not new: left alone";
  On({2027, 1, 5, 0, 1, 0});
  EXPECT_TRUE(daily->IsDailyPuzzleAvaiable());
  On({2027, 1, 3, 9, 0, 0});  // a clock set back: played "tomorrow"
  EXPECT_FALSE(daily->IsDailyPuzzleAvaiable());
  daily->DebugMode = true;
  EXPECT_TRUE(daily->IsDailyPuzzleAvaiable());
}

TEST_F(DailyPuzzleManagerTest, StreakCountsQuitMomentAndTestMode) {
  On({2027, 1, 4, 21, 5, 9});
  DailyPuzzleManager& daily = Start<DailyPuzzleManager>();
  daily.SetSreakForDailyPuzzle(4);
  EXPECT_FALSE(Preferences::HasKey(Keys::PlayedCountDaily));
  daily.SetSreakForDailyPuzzle(12);
  EXPECT_EQ(DailyPuzzleManager::GetSreakForDailyPuzzle(), 2);
  DailyPuzzleManager::SaveLastPlayedDate();
  EXPECT_EQ(Preferences::GetString(Keys::LastPlayedDate), "2027-01-04 21:05:09");
  On({2027, 1, 3, 8, 0, 0});  // a clock set back: the later moment stays
  DailyPuzzleManager::SaveLastPlayedDate();
  EXPECT_EQ(Preferences::GetString(Keys::LastPlayedDate), "2027-01-04 21:05:09");
  Preferences::SetString(Keys::LastPlayedDate, "not a date");
  DailyPuzzleManager::SaveLastPlayedDate();
  EXPECT_EQ(Preferences::GetString(Keys::LastPlayedDate), "2027-01-03 08:00:00");

  daily.DebugMode = true;
  daily.testLevelIndex = 9;
  daily.CalculateCurrentLevel();
  EXPECT_EQ(daily.currentIndex(), 10);
  daily.CalculateCurrentLevel();
  EXPECT_EQ(daily.currentIndex(), 1);
  EXPECT_EQ(daily.testLevelIndex, 0);
}

}  // namespace
