/*
 * Makes durations from floating-point amounts, does arithmetic on them and writes them as text.
 * The unit factories share FromScaled, which rounds to whole milliseconds, and the formatters
 * share Split, which parts the sign from the digits. Results too large for the 64-bit tick count
 * are pinned to MinValue or MaxValue.
 */
#include "engine/clock/time_span.hpp"

#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::int64_t kMaxTicks = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinTicks = std::numeric_limits<std::int64_t>::min();

TimeSpan FromScaled(double value, double millisecondsPerUnit) {
  // NaN fails both limit checks below and would reach the integer cast, which is undefined for it.
  if (std::isnan(value)) return TimeSpan::Zero();
  // The cast below truncates, so half a unit is added outward first: 1.5 becomes 2.0 and gives 2,
  // -1.5 gives -2, 0.4 becomes 0.9 and gives 0.
  const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
  // Compare in doubles before converting: converting an out-of-range double is undefined.
  // NOLINTNEXTLINE(bugprone-integer-division): the limit is a whole number of milliseconds on purpose
  constexpr double kLimit = static_cast<double>(kMaxTicks / TimeSpan::TicksPerMillisecond);
  if (milliseconds > kLimit) return TimeSpan::MaxValue();
  if (milliseconds < -kLimit) return TimeSpan::MinValue();
  return TimeSpan::FromTicks(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

// Splits a span into whole days and the rest, both as magnitudes, without negating the full tick
// count (which would overflow for MinValue).
struct Magnitude {
  bool negative;
  std::int64_t days;
  std::int64_t rest;  // ticks within the day, 0 .. TicksPerDay - 1
};

// Division truncates toward zero, so a negative count leaves both parts zero or negative: -90.6 s
// is -906,000,000 ticks and gives {true, 0, 906,000,000}.
Magnitude Split(std::int64_t ticks) {
  const std::int64_t days = ticks / TimeSpan::TicksPerDay;
  const std::int64_t rest = ticks % TimeSpan::TicksPerDay;
  if (ticks < 0) return {true, -days, -rest};
  return {false, days, rest};
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return FromScaled(days, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return FromScaled(hours, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromScaled(minutes, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromScaled(seconds, 1'000.0); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromScaled(milliseconds, 1.0); }

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? -*this : *this; }

TimeSpan operator+(TimeSpan a, TimeSpan b) {
  // The bound is rearranged because computing the sum first would already be signed overflow,
  // which is undefined.
  if (b.ticks_ > 0 && a.ticks_ > kMaxTicks - b.ticks_) return TimeSpan::MaxValue();
  if (b.ticks_ < 0 && a.ticks_ < kMinTicks - b.ticks_) return TimeSpan::MinValue();
  return TimeSpan(a.ticks_ + b.ticks_);
}

// Not written as a + (-b): negating MinValue saturates, so -1 minus MinValue, which is exactly
// MaxValue, would come out one tick short.
TimeSpan operator-(TimeSpan a, TimeSpan b) {
  if (b.ticks_ < 0 && a.ticks_ > kMaxTicks + b.ticks_) return TimeSpan::MaxValue();
  if (b.ticks_ > 0 && a.ticks_ < kMinTicks + b.ticks_) return TimeSpan::MinValue();
  return TimeSpan(a.ticks_ - b.ticks_);
}

TimeSpan operator-(TimeSpan a) { return a.ticks_ == kMinTicks ? TimeSpan::MaxValue() : TimeSpan(-a.ticks_); }

std::string TimeSpan::ToString() const {
  const Magnitude m = Split(ticks_);
  std::string text = m.negative ? "-" : "";
  if (m.days != 0) text += fmt::format("{}.", m.days);
  text += fmt::format("{:02}:{:02}:{:02}", m.rest / TicksPerHour, m.rest / TicksPerMinute % 60,
                      m.rest / TicksPerSecond % 60);
  // The ticks below one second, padded to seven digits: 1 ms is 10,000 ticks and prints as
  // ".0010000".
  if (const std::int64_t fraction = m.rest % TicksPerSecond; fraction != 0) {
    text += fmt::format(".{:07}", fraction);
  }
  return text;
}

std::string FormatMinutesSeconds(TimeSpan span) {
  const Magnitude m = Split(span.Ticks());
  return fmt::format("{}{:02}:{:02}", m.negative ? "-" : "", m.rest / TimeSpan::TicksPerMinute % 60,
                     m.rest / TimeSpan::TicksPerSecond % 60);
}

std::string FormatDaysHoursMinutesSeconds(TimeSpan span) {
  const Magnitude m = Split(span.Ticks());
  return fmt::format("{}{:02}:{:02}:{:02}:{:02}", m.negative ? "-" : "", m.days, m.rest / TimeSpan::TicksPerHour,
                     m.rest / TimeSpan::TicksPerMinute % 60, m.rest / TimeSpan::TicksPerSecond % 60);
}

}  // namespace engine
