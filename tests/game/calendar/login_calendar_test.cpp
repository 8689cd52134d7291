// The daily login reward: a claim a calendar day, the week moving on one day at a time, a missed day
// starting it again, and stored values that cannot be read counting as no claim.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock/clock.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/calendar/login_calendar.hpp"
#include "game/calendar/login_calendar_service.hpp"
#include "support/engine_fixture.hpp"
#include "support/log_capture.hpp"
#include "support/temp_preferences.hpp"

namespace {

using engine::Clock;
using engine::DateTime;
using Korb::Pintara::LoginCalendar;

class LoginCalendarTest : public ::testing::Test {
 protected:
  ~LoginCalendarTest() override { Clock::UseSystemTime(); }
  // Local noon of day `day` of January 2027 (day 32 is the 1st of February).
  static void On(int day) {
    Clock::Freeze(DateTime(2027, 1, 1, 12, 0, 0, engine::DateTimeKind::Local).AddDays(day - 1));
  }

  testing_support::TempPreferences prefs_;
  LoginCalendar calendar_;
};

struct Visit {
  int day;      // the day of January the player opens the calendar
  int index;    // the day of the week shown for today (0 = the first)
  int claimed;  // the hints a claim gives then (0: already claimed today)
};

struct Story {
  const char* name;
  std::vector<Visit> visits;
};

class LoginCalendarStoryTest : public LoginCalendarTest, public ::testing::WithParamInterface<Story> {};

// Each visit claims, as the player taps; a second claim the same day gives nothing.
TEST_P(LoginCalendarStoryTest, TheWeekMovesOnOneCalendarDayAtATime) {
  for (const Visit& visit : GetParam().visits) {
    SCOPED_TRACE(testing::Message() << "January " << visit.day);
    On(visit.day);
    EXPECT_EQ(calendar_.DayIndex(), visit.index);
    EXPECT_EQ(calendar_.CanClaimToday(), visit.claimed > 0);
    EXPECT_EQ(calendar_.ClaimToday().value_or(0), visit.claimed);
    EXPECT_FALSE(calendar_.CanClaimToday());
    EXPECT_EQ(calendar_.DayIndex(), visit.index);  // today's day stays what it was
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stories, LoginCalendarStoryTest,
    ::testing::Values(
        Story{"FirstClaim", {{5, 0, 1}}}, Story{"TwiceADay", {{5, 0, 1}, {5, 0, 0}}},
        // Every day for more than a week: the seventh gives the prize, the eighth starts again.
        Story{"AWholeWeek",
              {{1, 0, 1}, {2, 1, 1}, {3, 2, 2}, {4, 3, 2}, {5, 4, 3}, {6, 5, 3}, {7, 6, 5}, {8, 0, 1}, {9, 1, 1}}},
        Story{"AMissedDayStartsAgain", {{1, 0, 1}, {2, 1, 1}, {3, 2, 2}, {5, 0, 1}, {6, 1, 1}}},
        // Across the end of a month: calendar days, not dates compared digit by digit.
        Story{"OverTheEndOfTheMonth", {{31, 0, 1}, {32, 1, 1}}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(LoginCalendarTest, TheDayTurnsAtMidnightNotTwentyFourHoursLater) {
  Clock::Freeze(DateTime(2027, 1, 4, 23, 50, 0, engine::DateTimeKind::Local));
  ASSERT_EQ(calendar_.ClaimToday(), 1);
  Clock::Freeze(DateTime(2027, 1, 5, 0, 10, 0, engine::DateTimeKind::Local));
  EXPECT_TRUE(calendar_.CanClaimToday());
  EXPECT_EQ(calendar_.DayIndex(), 1);
  EXPECT_EQ(engine::Preferences::GetString(LoginCalendar::kClaimDateKey), "2027-01-04");
}

struct Stored {
  const char* name;
  const char* date;
  int day;
  int index;  // today's day of the week (today is 2027-01-10)
  bool canClaim;
  bool warned;  // one warning: the stored claim cannot be read
};

class LoginCalendarStoredTest : public LoginCalendarTest, public ::testing::WithParamInterface<Stored> {};

TEST_P(LoginCalendarStoredTest, WhatCannotBeReadCountsAsNoClaim) {
  engine::Preferences::SetString(LoginCalendar::kClaimDateKey, GetParam().date);
  engine::Preferences::SetInt(LoginCalendar::kClaimedDayKey, GetParam().day);
  On(10);
  testing_support::LogCapture log;
  EXPECT_EQ(calendar_.DayIndex(), GetParam().index);
  EXPECT_EQ(calendar_.CanClaimToday(), GetParam().canClaim);
  EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "[LoginCalendar] The stored claim"), GetParam().warned);
}

INSTANTIATE_TEST_SUITE_P(Values, LoginCalendarStoredTest,
                         ::testing::Values(Stored{"Yesterday", "2027-01-09", 3, 4, true, false},
                                           Stored{"Today", "2027-01-10", 3, 3, false, false},
                                           Stored{"ALocalisedDate", "01/09/2027", 3, 0, true, true},
                                           Stored{"NotADate", "2027-02-30", 3, 0, true, true},
                                           Stored{"TrailingText", "2027-01-09x", 3, 0, true, true},
                                           Stored{"DayOutsideTheWeek", "2027-01-09", 7, 0, true, true},
                                           // The clock was set back: the week starts again, and today is open.
                                           Stored{"AClaimAfterToday", "2027-03-01", 2, 0, true, false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

using LoginCalendarServiceTest = testing_support::EngineFixture;

// The game's calendar stands in for the platform's calendar package only where there is none.
TEST_F(LoginCalendarServiceTest, TheGamesCalendarIsInstalledOnlyWhereThePlatformHasNone) {
  testing_support::TempPreferences prefs;
  const std::string before = Korb::DailyRewardCalendars::Get().Name();
  ActiveScene().CreateObject("Managers")->AddComponent<Korb::Pintara::LoginCalendarService>();
  RunFrames(1);
  EXPECT_EQ(Korb::DailyRewardCalendars::Get().Name(), "game login calendar");
  EXPECT_EQ(Korb::DailyRewardCalendars::Get().DaysInCycle(), LoginCalendar::kDays);
  engine_.reset();
  EXPECT_EQ(Korb::DailyRewardCalendars::Get().Name(), before) << "withdrawn with the scene";

  platform::NoDailyRewardCalendar package;
  Korb::DailyRewardCalendarRegistration installed(package);
  engine_ = std::make_unique<engine::Engine>(*backend_);
  ActiveScene().CreateObject("Managers")->AddComponent<Korb::Pintara::LoginCalendarService>();
  RunFrames(1);
  EXPECT_EQ(&Korb::DailyRewardCalendars::Get(), &package);
}

}  // namespace
