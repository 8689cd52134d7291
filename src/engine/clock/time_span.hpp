#pragma once
// A signed duration in 100-ns ticks. The game's timers were written against .NET's TimeSpan, so the
// components, totals, rounding and default text follow it; where .NET would throw (overflow, NaN),
// we saturate instead so a corrupt stored value cannot take the game down.

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {

class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;

  [[nodiscard]] static constexpr TimeSpan Zero() { return TimeSpan(0); }
  [[nodiscard]] static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }
  [[nodiscard]] static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }
  [[nodiscard]] static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

  /// Rounded to the nearest millisecond, halves away from zero, as the runtime the game was written
  /// for does (so FromMilliseconds(0.4) is Zero). NaN gives Zero; values past the range saturate.
  [[nodiscard]] static TimeSpan FromDays(double days);
  [[nodiscard]] static TimeSpan FromHours(double hours);
  [[nodiscard]] static TimeSpan FromMinutes(double minutes);
  [[nodiscard]] static TimeSpan FromSeconds(double seconds);
  [[nodiscard]] static TimeSpan FromMilliseconds(double milliseconds);

  [[nodiscard]] constexpr std::int64_t Ticks() const { return ticks_; }

  /// Components truncate toward zero: a negative span has all components zero or negative.
  [[nodiscard]] constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  [[nodiscard]] constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  [[nodiscard]] constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  [[nodiscard]] constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  [[nodiscard]] constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  [[nodiscard]] double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  [[nodiscard]] double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  [[nodiscard]] double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  [[nodiscard]] double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  [[nodiscard]] double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  /// The absolute value (MinValue gives MaxValue).
  [[nodiscard]] TimeSpan Duration() const;

  // Arithmetic saturates at MinValue / MaxValue where .NET would throw.
  friend TimeSpan operator+(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a);
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

  friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
  friend constexpr std::strong_ordering operator<=>(TimeSpan, TimeSpan) = default;

  /// The runtime's default form "[-][d.]hh:mm:ss[.fffffff]", e.g. "1.02:03:04.5000000".
  [[nodiscard]] std::string ToString() const;

 private:
  explicit constexpr TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  std::int64_t ticks_ = 0;
};

/// The game's count-down label, "mm:ss" of the minutes and seconds components: 90.6 s is "01:30";
/// whole hours are not shown (1 h 30 min 5 s is "30:05"), the fraction is dropped, not rounded.
/// A negative span gets a leading '-' ("-01:30") rather than the runtime's silent loss of the sign,
/// so an overdue timer never reads as time left; clamp to Zero first to show "00:00".
[[nodiscard]] std::string FormatMinutesSeconds(TimeSpan span);

/// "dd:hh:mm:ss" of the components, each at least two digits: 5 h 7 min 9 s is "00:05:07:09" and
/// 123 days is "123:00:00:00". Negative spans get a leading '-' as above.
[[nodiscard]] std::string FormatDaysHoursMinutesSeconds(TimeSpan span);

}  // namespace engine
