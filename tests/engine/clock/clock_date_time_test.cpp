// DateTime calendar and arithmetic: ticks of known dates (checked against values the game's
// original runtime produces and against a plain day count), fields, weekday, month clamping,
// rounding of the double-taking additions and the clamping that replaces the runtime's exceptions.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/clock/date_time.hpp"
#include "support/log_capture.hpp"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;

// Runs DateTime through tables of literal cases, where each loop builds or receives a value and
// compares its ticks, fields or kind with the row. Two day counts that share no code with the
// class back up those literals: NaiveDaysBefore for single dates, and a running sum over the
// months of years 1 to 9999. Both yield whole days, and kDay scales them to ticks. The tests are
// independent of one another, apart from the log's stderr switch, which the last one turns off and
// must turn on again.
constexpr std::int64_t kDay = TimeSpan::TicksPerDay;

// A second, deliberately naive way to count days since 0001-01-01: walk the years and months.
std::int64_t NaiveDaysBefore(int year, int month, int day) {
  // Century years need the second half of the rule: 1900 divides by 100 but not by 400 and stays
  // common, while 2000 divides by 400 and is leap.
  auto leap = [](int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
  const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::int64_t days = 0;
  for (int y = 1; y < year; ++y) days += leap(y) ? 366 : 365;
  // February's extra day counts only once the date is past February. For 2024-02-29 the loop adds
  // January's 31 alone; for 2024-03-01 it adds 31 + 29.
  for (int m = 1; m < month; ++m) days += monthDays[m - 1] + (m == 2 && leap(year) ? 1 : 0);
  // The day is one-based and the count zero-based, so 0001-01-01 gives 0. 1970-01-01 gives 719162,
  // which times kDay is the 621'355'968'000'000'000 in the table below.
  return days + day - 1;
}

TEST(DateTimeTest, TicksAndFieldsOfKnownDates) {
  struct Case {
    int year, month, day, hour, minute, second, millisecond;
    std::int64_t ticks;  // as the runtime reports them
    DayOfWeek weekday;
    int dayOfYear;
  };
  // The rows include both ends of the range, a leap day and the 366th day of a leap year. The last
  // row sits 9'999 ticks below MaxTicks because a millisecond holds 10'000 ticks and .999 names
  // the first tick of the final one.
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday, 1},
      {1970, 1, 1, 0, 0, 0, 0, 621'355'968'000'000'000, DayOfWeek::Thursday, 1},
      {2000, 1, 1, 0, 0, 0, 0, 630'822'816'000'000'000, DayOfWeek::Saturday, 1},
      {2024, 2, 29, 23, 59, 59, 999, 638'448'479'999'990'000, DayOfWeek::Thursday, 60},
      {2027, 1, 4, 9, 30, 0, 0, 639'346'518'000'000'000, DayOfWeek::Monday, 4},
      {2028, 12, 31, 12, 0, 0, 0, 639'974'736'000'000'000, DayOfWeek::Sunday, 366},
      {9999, 12, 31, 23, 59, 59, 999, DateTime::MaxTicks - 9'999, DayOfWeek::Friday, 365},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticks);
    const DateTime t(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
    EXPECT_EQ(t.Ticks(), c.ticks);
    const std::int64_t timeOfDay = c.hour * TimeSpan::TicksPerHour + c.minute * TimeSpan::TicksPerMinute +
                                   c.second * TimeSpan::TicksPerSecond + c.millisecond * TimeSpan::TicksPerMillisecond;
    // Checks the same ticks without relying on the literal, so a mistyped table value and a wrong
    // calendar calculation can be told apart.
    EXPECT_EQ(t.Ticks(), NaiveDaysBefore(c.year, c.month, c.day) * kDay + timeOfDay);
    EXPECT_EQ(t.Year(), c.year);
    EXPECT_EQ(t.Month(), c.month);
    EXPECT_EQ(t.Day(), c.day);
    EXPECT_EQ(t.Hour(), c.hour);
    EXPECT_EQ(t.Minute(), c.minute);
    EXPECT_EQ(t.Second(), c.second);
    EXPECT_EQ(t.Millisecond(), c.millisecond);
    EXPECT_EQ(t.DayOfWeek(), c.weekday);
    EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
    EXPECT_EQ(t.TimeOfDay().Ticks(), timeOfDay);
    // Date() must remove exactly what TimeOfDay() returns, so the two parts add up to the original
    // ticks.
    EXPECT_EQ(t.Date().Ticks(), t.Ticks() - timeOfDay);
  }
}

// Every month start in the whole range, against a running day count: catches off-by-one errors in
// the era arithmetic that a handful of dates would miss (century and 400-year boundaries).
TEST(DateTimeTest, EveryMonthStartMatchesARunningDayCount) {
  const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::int64_t days = 0;
  // Day one is a Monday. The modulo step below works only while the DayOfWeek values run from 0 to
  // 6 in calendar order.
  int weekday = static_cast<int>(DayOfWeek::Monday);
  for (int year = 1; year <= 9999; ++year) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // ASSERT rather than EXPECT: the running count feeds each later month, so the first mismatch
    // ends the test instead of flooding the output with up to 119'988 months.
    ASSERT_EQ(DateTime::IsLeapYear(year), leap) << year;
    for (int month = 1; month <= 12; ++month) {
      const int length = monthDays[month - 1] + (month == 2 && leap ? 1 : 0);
      ASSERT_EQ(DateTime::DaysInMonth(year, month), length) << year << "-" << month;
      const DateTime first(year, month, 1);
      ASSERT_EQ(first.Ticks(), days * kDay) << year << "-" << month;
      // The last tick of the month, one short of the next month's start. An error at the upper
      // edge would show up here as a wrong month or as day 1.
      const DateTime last(first.Ticks() + (length - 1) * kDay + kDay - 1);
      ASSERT_EQ(last.Year(), year);
      ASSERT_EQ(last.Month(), month);
      ASSERT_EQ(last.Day(), length);
      ASSERT_EQ(static_cast<int>(first.DayOfWeek()), weekday) << year << "-" << month;
      // Advanced only after the checks, since days and weekday describe the first of the current
      // month. A 31-day January moves the weekday on by 31 % 7 = 3, from Monday to Thursday.
      days += length;
      weekday = (weekday + length) % 7;
    }
  }
  // After December 9999 the sum is 3'652'059 days, the first instant out of range, so MaxTicks is
  // one tick less.
  EXPECT_EQ(days * kDay - 1, DateTime::MaxTicks);
}

TEST(DateTimeTest, LeapYearsAndMonthLengths) {
  const std::pair<int, bool> years[] = {{1, false},   {4, true},    {100, false},  {400, true},   {1900, false},
                                        {2000, true}, {2024, true}, {2027, false}, {2100, false}, {9996, true}};
  for (const auto& [year, leap] : years) EXPECT_EQ(DateTime::IsLeapYear(year), leap) << year;
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2027, 4), 30);
  // A month outside 1 to 12 has length 0, which callers can test for without handling an error.
  EXPECT_EQ(DateTime::DaysInMonth(2027, 13), 0);
  EXPECT_EQ(DateTime::DaysInMonth(2027, 0), 0);
}

TEST(DateTimeTest, AddMonthsAndYearsClampTheDay) {
  struct Case {
    DateTime from;
    int months;
    DateTime expected;
  };
  // The month is moved first and the day then cut to the new month's length: 2027-05-31 less 13
  // months lands in April 2026 and becomes the 30th. The time of day is kept, as the 08:15 row
  // shows. Results outside the range become MaxValue or MinValue, and the two int limits make sure
  // the month sum itself does not wrap.
  const Case cases[] = {
      {DateTime(2024, 1, 31, 8, 15, 0), 1, DateTime(2024, 2, 29, 8, 15, 0)},
      {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
      {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
      {DateTime(2024, 2, 29), 12, DateTime(2025, 2, 28)},
      {DateTime(2024, 2, 29), 48, DateTime(2028, 2, 29)},
      {DateTime(2027, 12, 15), 1, DateTime(2028, 1, 15)},
      {DateTime(2027, 1, 15), -1, DateTime(2026, 12, 15)},
      {DateTime(2027, 5, 31), -13, DateTime(2026, 4, 30)},
      {DateTime(2027, 5, 31), -24, DateTime(2025, 5, 31)},
      {DateTime(9999, 12, 1), 1, DateTime::MaxValue()},
      {DateTime(1, 1, 31), -1, DateTime::MinValue()},
      {DateTime(2027, 1, 1), std::numeric_limits<int>::max(), DateTime::MaxValue()},
      {DateTime(2027, 1, 1), std::numeric_limits<int>::min(), DateTime::MinValue()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from.Format("yyyy-MM-dd HH:mm") + " + " + std::to_string(c.months));
    EXPECT_EQ(c.from.AddMonths(c.months).Ticks(), c.expected.Ticks());
  }
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  // 2020 is leap as well, so the 29th survives; clamping applies only where the target month is
  // shorter.
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-4), DateTime(2020, 2, 29));
  // Kind is compared by itself because DateTime equality ignores it, so the checks above would not
  // notice its loss.
  EXPECT_EQ(DateTime(2027, 1, 1, DateTimeKind::Utc).AddMonths(3).Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTest, DoubleAdditionsRoundToTheMillisecondAndClamp) {
  const DateTime base(2027, 1, 4, 9, 30, 0, DateTimeKind::Local);
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    DateTime actual;
    std::int64_t expectedDelta;  // ticks from base, or a sentinel for the range ends
  };
  constexpr std::int64_t kMs = TimeSpan::TicksPerMillisecond;
  // The int64 limits stand for "clamped to the end of the range". They can't be used as real
  // deltas, since adding kToMax to the base ticks would overflow.
  constexpr std::int64_t kToMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kToMin = std::numeric_limits<std::int64_t>::min();
  // Halves round away from zero: 0.0005 s is 0.5 ms and moves the base by a whole millisecond in
  // either direction, while 0.0004 s moves it by nothing. NaN adds nothing and infinities clamp.
  // Subtracting TimeSpan::MinValue() must reach the upper end, although its negation does not fit
  // in 64 bits.
  const Case cases[] = {
      {"0.0004 s", base.AddSeconds(0.0004), 0},
      {"0.0005 s", base.AddSeconds(0.0005), kMs},
      {"-0.0005 s", base.AddSeconds(-0.0005), -kMs},
      {"1.5 days", base.AddDays(1.5), 36 * TimeSpan::TicksPerHour},
      {"-25 h", base.AddHours(-25), -25 * TimeSpan::TicksPerHour},
      {"2.5 min", base.AddMinutes(2.5), 150 * TimeSpan::TicksPerSecond},
      {"7 ms", base.AddMilliseconds(7), 7 * kMs},
      {"NaN min", base.AddMinutes(std::nan("")), 0},
      {"1e20 days", base.AddDays(1e20), kToMax},
      {"-inf s", base.AddSeconds(-inf), kToMin},
      {"ticks past max", base.AddTicks(kToMax), kToMax},
      {"ticks past min", base.AddTicks(kToMin), kToMin},
      {"+ TimeSpan max", base + TimeSpan::MaxValue(), kToMax},
      {"- TimeSpan min", base - TimeSpan::MinValue(), kToMax},
      {"- TimeSpan max", base - TimeSpan::MaxValue(), kToMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int64_t expected = c.expectedDelta == kToMax   ? DateTime::MaxTicks
                                  : c.expectedDelta == kToMin ? DateTime::MinTicks
                                                              : base.Ticks() + c.expectedDelta;
    EXPECT_EQ(c.actual.Ticks(), expected);
    // The kind has to survive clamped results too, so an implementation can't simply return
    // MaxValue() without carrying it over.
    EXPECT_EQ(c.actual.Kind(), DateTimeKind::Local);
  }
}

TEST(DateTimeTest, DifferencesAndComparisonsIgnoreKind) {
  const DateTime utc(2027, 1, 4, 9, 30, 0, DateTimeKind::Utc);
  // SpecifyKind relabels the value and leaves its ticks alone, so the two compare equal whatever
  // the machine's zone.
  const DateTime local = DateTime::SpecifyKind(utc, DateTimeKind::Local);
  EXPECT_EQ(utc, local);
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime(2027, 1, 5) - DateTime(2027, 1, 4, 12, 0, 0), TimeSpan::FromHours(12));
  EXPECT_EQ(DateTime(2027, 1, 4) - DateTime(2027, 1, 5), TimeSpan::FromDays(-1));
  EXPECT_LT(DateTime(2027, 1, 4), DateTime(2027, 1, 4).AddTicks(1));
  EXPECT_EQ(DateTime(2027, 1, 4) + TimeSpan::FromDays(7), DateTime(2027, 1, 11));
  EXPECT_EQ(DateTime::MaxValue() - DateTime::MinValue(), TimeSpan::FromTicks(DateTime::MaxTicks));
}

TEST(DateTimeTest, InvalidFieldsAreRejectedOrClampedWithAnError) {
  struct Case {
    int year, month, day, hour, minute, second, millisecond;
  };
  // Each row breaks a single field by one step past its limit, so a rejection can be traced to
  // that field's check. Second 60 is refused, which rules out leap seconds.
  const Case invalid[] = {
      {2023, 2, 29, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0},   {2027, 13, 1, 0, 0, 0, 0},
      {2027, 0, 1, 0, 0, 0, 0},  {2027, 4, 31, 0, 0, 0, 0}, {2027, 1, 0, 0, 0, 0, 0},    {2027, 1, 1, 24, 0, 0, 0},
      {2027, 1, 1, 0, 60, 0, 0}, {2027, 1, 1, 0, 0, 60, 0}, {2027, 1, 1, 0, 0, 0, 1000}, {2027, 1, 1, -1, 0, 0, 0},
  };
  for (const Case& c : invalid) {
    EXPECT_EQ(DateTime::TryCreate(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond), std::nullopt)
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second << "."
        << c.millisecond;
  }
  EXPECT_EQ(DateTime::TryCreate(2024, 2, 29, 23, 59, 59, 999)->Ticks(), DateTime(2024, 2, 29, 23, 59, 59, 999).Ticks());
  EXPECT_EQ(DateTime::TryFromTicks(DateTime::MaxTicks + 1), std::nullopt);
  EXPECT_EQ(DateTime::TryFromTicks(-1), std::nullopt);

  // Created after the Try calls, so the count at the end covers only the three constructor calls
  // below.
  testing_support::LogCapture log;
  engine::Log::SetStderrEnabled(false);  // the errors are expected; the capture still sees them
  EXPECT_EQ(DateTime(2023, 2, 30), DateTime(2023, 2, 28));
  // Five fields are out of range and each is clamped separately, yet the whole call logs a single
  // error.
  EXPECT_EQ(DateTime(2027, 13, 40, 25, 61, 61), DateTime(2027, 12, 31, 23, 59, 59));
  EXPECT_EQ(DateTime(-5, DateTimeKind::Utc), DateTime::MinValue());
  engine::Log::SetStderrEnabled(true);
  // One error for each bad construction, not for each bad field: 1 + 1 + 1.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

}  // namespace
