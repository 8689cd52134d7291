// TimeSpan: components, rounding of the double factories, saturation and the text forms the game
// shows (count-down labels) or stores.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/clock/time_span.hpp"

namespace {

using engine::TimeSpan;

// Feeds TimeSpan literal tick counts and doubles, and compares the components, totals, sums and
// texts that come back. Most tables include negative values or the int64 limits, because sign
// handling and the minimum, whose magnitude exceeds the maximum by one, are the easiest things to
// get wrong. The constants here let a row spell out its ticks by unit, so a row reads as days,
// hours and minutes.
constexpr std::int64_t kDay = TimeSpan::TicksPerDay;
constexpr std::int64_t kHour = TimeSpan::TicksPerHour;
constexpr std::int64_t kMinute = TimeSpan::TicksPerMinute;
constexpr std::int64_t kSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t kMs = TimeSpan::TicksPerMillisecond;

TEST(TimeSpanTest, ComponentsTruncateTowardZero) {
  struct Case {
    std::int64_t ticks;
    int days, hours, minutes, seconds, milliseconds;
  };
  // Every component carries the sign of the span, and ticks below a millisecond are dropped. -(kMs
  // - 1) is -9'999 ticks and gives 0 milliseconds, where rounding down would give -1.
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0},
      {kDay + 2 * kHour + 3 * kMinute + 4 * kSecond + 5 * kMs + 6, 1, 2, 3, 4, 5},
      {-(kDay + 2 * kHour + 3 * kMinute + 4 * kSecond + 5 * kMs + 6), -1, -2, -3, -4, -5},
      {kMs - 1, 0, 0, 0, 0, 0},
      {-(kMs - 1), 0, 0, 0, 0, 0},
      {kDay - 1, 0, 23, 59, 59, 999},
      {std::numeric_limits<std::int64_t>::max(), 10675199, 2, 48, 5, 477},
      {std::numeric_limits<std::int64_t>::min(), -10675199, -2, -48, -5, -477},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticks);
    const TimeSpan span = TimeSpan::FromTicks(c.ticks);
    EXPECT_EQ(span.Days(), c.days);
    EXPECT_EQ(span.Hours(), c.hours);
    EXPECT_EQ(span.Minutes(), c.minutes);
    EXPECT_EQ(span.Seconds(), c.seconds);
    EXPECT_EQ(span.Milliseconds(), c.milliseconds);
  }
  // Totals express the whole span in one unit with its fraction, unlike the components: -90
  // minutes is -1.5 hours here, while Hours() would give -1.
  const TimeSpan ninetyMinutes = TimeSpan::FromTicks(-90 * kMinute);
  EXPECT_DOUBLE_EQ(ninetyMinutes.TotalHours(), -1.5);
  EXPECT_DOUBLE_EQ(ninetyMinutes.TotalDays(), -1.5 / 24);
  EXPECT_DOUBLE_EQ(ninetyMinutes.TotalMinutes(), -90);
  EXPECT_DOUBLE_EQ(ninetyMinutes.TotalSeconds(), -5400);
  EXPECT_DOUBLE_EQ(ninetyMinutes.TotalMilliseconds(), -5'400'000);
}

TEST(TimeSpanTest, DoubleFactoriesRoundToMillisecondsAndSaturate) {
  struct Case {
    const char* name;
    TimeSpan actual;
    std::int64_t expectedTicks;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Values go to the nearest millisecond with halves away from zero, so 0.5 ms becomes 1 ms and
  // -1.4999 ms becomes -1 ms. Rounding also absorbs binary inexactness: 0.1 min comes out as
  // exactly 6 s. NaN becomes zero, and values too large for 64 bits stop at the limits.
  const Case cases[] = {
      {"90.6 s", TimeSpan::FromSeconds(90.6), 90'600 * kMs},
      {"0.4 ms", TimeSpan::FromMilliseconds(0.4), 0},
      {"0.5 ms", TimeSpan::FromMilliseconds(0.5), kMs},
      {"-0.5 ms", TimeSpan::FromMilliseconds(-0.5), -kMs},
      {"-1.4999 ms", TimeSpan::FromMilliseconds(-1.4999), -kMs},
      {"1.5 days", TimeSpan::FromDays(1.5), 36 * kHour},
      {"-2.25 h", TimeSpan::FromHours(-2.25), -(2 * kHour + 15 * kMinute)},
      {"0.1 min", TimeSpan::FromMinutes(0.1), 6 * kSecond},
      {"NaN", TimeSpan::FromSeconds(std::nan("")), 0},
      {"1e300 days", TimeSpan::FromDays(1e300), TimeSpan::MaxValue().Ticks()},
      {"-inf s", TimeSpan::FromSeconds(-inf), TimeSpan::MinValue().Ticks()},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual.Ticks(), c.expectedTicks) << c.name;
}

TEST(TimeSpanTest, ArithmeticSaturatesInsteadOfOverflowing) {
  const TimeSpan one = TimeSpan::FromTicks(1);
  EXPECT_EQ(TimeSpan::MaxValue() + one, TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue() - one, TimeSpan::MinValue());
  // Adding a negative and subtracting a positive must both saturate, so each limit is approached
  // through both operators.
  EXPECT_EQ(TimeSpan::MinValue() + -one, TimeSpan::MinValue());
  EXPECT_EQ(TimeSpan::MaxValue() - -one, TimeSpan::MaxValue());
  // The minimum has no positive counterpart in 64 bits, so negation and Duration() both settle on
  // the maximum, one tick short of the true magnitude.
  EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue().Duration(), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromTicks(-5).Duration(), TimeSpan::FromTicks(5));
  EXPECT_EQ(TimeSpan::FromHours(1) - TimeSpan::FromMinutes(90), TimeSpan::FromMinutes(-30));
  EXPECT_LT(TimeSpan::FromMinutes(-30), TimeSpan::Zero());
  EXPECT_GT(TimeSpan::FromTicks(1), TimeSpan::Zero());
}

TEST(TimeSpanTest, ToStringIsTheRuntimeDefaultForm) {
  // The day part and the seven-digit fraction appear only when they are not zero. The second row
  // is 1'000 ms + 500 ms, hence 1.5000000. The minimum ends in 8 and the maximum in 7, so
  // formatting must not go through the saturating negation, which would lose that tick.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "00:00:00"},
      {kSecond + 5 * kMs * 100, "00:00:01.5000000"},
      {1, "00:00:00.0000001"},
      {-1, "-00:00:00.0000001"},
      {kDay + 2 * kHour + 3 * kMinute + 4 * kSecond, "1.02:03:04"},
      {-(kDay + 2 * kHour + 3 * kMinute + 4 * kSecond), "-1.02:03:04"},
      {std::numeric_limits<std::int64_t>::max(), "10675199.02:48:05.4775807"},
      {std::numeric_limits<std::int64_t>::min(), "-10675199.02:48:05.4775808"},
  };
  for (const auto& [ticks, text] : cases) EXPECT_EQ(TimeSpan::FromTicks(ticks).ToString(), text);
}

TEST(TimeSpanTest, GameDurationFormats) {
  struct Case {
    TimeSpan span;
    const char* minutesSeconds;
    const char* daysHoursMinutesSeconds;
  };
  // The short form drops whole hours and days instead of folding them into minutes: 5 h 7 min 9 s
  // shows as 07:09. Days are padded to two digits but may grow, as in 123. The sign comes from the
  // span and not from the digits shown, so a single negative tick prints as -00:00.
  const Case cases[] = {
      {TimeSpan::FromSeconds(90.6), "01:30", "00:00:01:30"},
      {TimeSpan::FromTicks(5 * kHour + 7 * kMinute + 9 * kSecond + 999 * kMs), "07:09", "00:05:07:09"},
      {TimeSpan::FromTicks(kHour + 30 * kMinute + 5 * kSecond), "30:05", "00:01:30:05"},
      {TimeSpan::FromTicks(59 * kSecond + 999 * kMs), "00:59", "00:00:00:59"},  // dropped, not rounded
      {TimeSpan::FromTicks(123 * kDay + 4 * kMinute), "04:00", "123:00:04:00"},
      {TimeSpan::Zero(), "00:00", "00:00:00:00"},
      {TimeSpan::FromSeconds(-90), "-01:30", "-00:00:01:30"},
      {TimeSpan::FromTicks(-1), "-00:00", "-00:00:00:00"},
      {TimeSpan::MinValue(), "-48:05", "-10675199:02:48:05"},
  };
  for (const Case& c : cases) {
    // Names the failing row by its full default text, since different spans can share one short
    // form.
    SCOPED_TRACE(c.span.ToString());
    EXPECT_EQ(engine::FormatMinutesSeconds(c.span), c.minutesSeconds);
    EXPECT_EQ(engine::FormatDaysHoursMinutesSeconds(c.span), c.daysHoursMinutesSeconds);
  }
}

}  // namespace
