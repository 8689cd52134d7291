#pragma once
// A calendar date and time of day in 100-ns ticks since 0001-01-01T00:00:00, with a kind (local,
// UTC or unspecified). The game's stored reference times (daily and weekly puzzles, the jigsaw
// cycle, ad timers) were written with .NET's DateTime, so ticks, the binary form, rounding and
// clamping rules follow it. Where .NET throws (out-of-range results, bad fields) we clamp into
// range and log, or offer a Try* form returning nullopt for untrusted input.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock/time_span.hpp"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

/// Numbered as .NET numbers them: Sunday is 0.
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr std::int64_t MinTicks = 0;
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  /// 0001-01-01T00:00:00, unspecified kind.
  constexpr DateTime() = default;
  /// Ticks outside 0 .. MaxTicks are clamped and logged as an error; use TryFromTicks for stored data.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  /// Fields outside their ranges (month 13, 30 February, hour 24 ...) are each clamped into range
  /// and logged as an error; use TryCreate for anything not written in the code.
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  [[nodiscard]] static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                                         int second = 0, int millisecond = 0,
                                                         DateTimeKind kind = DateTimeKind::Unspecified);
  [[nodiscard]] static std::optional<DateTime> TryFromTicks(std::int64_t ticks,
                                                            DateTimeKind kind = DateTimeKind::Unspecified);

  [[nodiscard]] static constexpr DateTime MinValue() { return DateTime(); }
  [[nodiscard]] static constexpr DateTime MaxValue() { return DateTime(MaxTicks, DateTimeKind::Unspecified, false); }
  [[nodiscard]] static constexpr DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc, false); }
  /// Same ticks, new kind (no conversion).
  [[nodiscard]] static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

  [[nodiscard]] static bool IsLeapYear(int year);
  /// 28..31, or 0 for a month outside 1..12.
  [[nodiscard]] static int DaysInMonth(int year, int month);

  [[nodiscard]] constexpr std::int64_t Ticks() const { return ticks_; }
  [[nodiscard]] constexpr DateTimeKind Kind() const { return kind_; }

  [[nodiscard]] int Year() const;
  [[nodiscard]] int Month() const;
  [[nodiscard]] int Day() const;
  [[nodiscard]] int Hour() const;
  [[nodiscard]] int Minute() const;
  [[nodiscard]] int Second() const;
  [[nodiscard]] int Millisecond() const;
  [[nodiscard]] engine::DayOfWeek DayOfWeek() const;
  [[nodiscard]] int DayOfYear() const;  // 1..366
  /// Midnight of the same day, same kind.
  [[nodiscard]] DateTime Date() const;
  [[nodiscard]] TimeSpan TimeOfDay() const;

  // Results past MinValue / MaxValue clamp to them. The double-taking forms round to the nearest
  // millisecond (halves away from zero) as .NET does; NaN leaves the value unchanged.
  [[nodiscard]] DateTime AddTicks(std::int64_t ticks) const;
  [[nodiscard]] DateTime AddMilliseconds(double milliseconds) const;
  [[nodiscard]] DateTime AddSeconds(double seconds) const;
  [[nodiscard]] DateTime AddMinutes(double minutes) const;
  [[nodiscard]] DateTime AddHours(double hours) const;
  [[nodiscard]] DateTime AddDays(double days) const;
  /// Keeps the time of day; the day is clamped to the target month (31 Jan + 1 month = 28/29 Feb).
  [[nodiscard]] DateTime AddMonths(int months) const;
  [[nodiscard]] DateTime AddYears(int years) const;

  [[nodiscard]] friend DateTime operator+(DateTime a, TimeSpan b) { return a.AddTicks(b.Ticks()); }
  [[nodiscard]] friend DateTime operator-(DateTime a, TimeSpan b) {
    return b == TimeSpan::MinValue() ? a.AddTicks(MaxTicks) : a.AddTicks(-b.Ticks());
  }
  /// Tick difference; kinds are not looked at, as in .NET.
  [[nodiscard]] friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan::FromTicks(a.ticks_ - b.ticks_); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

  /// Compare ticks only: a UTC and a local value with the same ticks are equal, as in .NET.
  friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

  /// Using the machine's time zone (TZ honoured). An unspecified value is taken as local by
  /// ToUniversalTime and as UTC by ToLocalTime, as in .NET. Results clamp to the range.
  [[nodiscard]] DateTime ToUniversalTime() const;
  [[nodiscard]] DateTime ToLocalTime() const;

  /// .NET's 64-bit form: UTC = ticks | 0x4000000000000000; unspecified = ticks; local = the UTC
  /// ticks of the instant (wrapped below zero into the top of the 62-bit range) | 0x8000000000000000,
  /// so it survives a change of time zone. Stored as the decimal text of the signed value.
  [[nodiscard]] std::int64_t ToBinary() const;
  /// Where .NET would reject the value (ticks past the range) this gives nullopt. A local value
  /// comes back as the local wall time of the stored instant in the current zone.
  [[nodiscard]] static std::optional<DateTime> TryFromBinary(std::int64_t binary);
  /// As TryFromBinary, but a rejected value is clamped into range (kind kept) with a warning.
  [[nodiscard]] static DateTime FromBinary(std::int64_t binary);

  // Text forms; see date_text.hpp.
  /// "MM/dd/yyyy HH:mm:ss", the invariant form the game stored, e.g. "01/04/2027 09:30:00".
  [[nodiscard]] std::string ToString() const;
  /// "yyyy-MM-dd".
  [[nodiscard]] std::string FormatIsoDate() const;
  /// Custom pattern with the tokens yyyy MM dd HH mm ss fff; everything else is copied.
  [[nodiscard]] std::string Format(std::string_view pattern) const;
  /// The default form, "yyyy-MM-dd" and "yyyy-MM-ddTHH:mm:ss[.fffffff]"; unspecified kind.
  [[nodiscard]] static std::optional<DateTime> TryParse(std::string_view text);

 private:
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind, bool firstOfRepeated)
      : ticks_(ticks), kind_(kind), firstOfRepeated_(firstOfRepeated) {}

  [[nodiscard]] static DateTime Clamped(std::int64_t ticks, DateTimeKind kind, bool firstOfRepeated);
  [[nodiscard]] static std::optional<DateTime> DecodeBinary(std::int64_t binary, bool clamp);
  [[nodiscard]] DateTime AddScaled(double value, double millisecondsPerUnit) const;
  [[nodiscard]] DateTime AddMonthsWide(std::int64_t months) const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  // Set only on local values made from a UTC instant that falls in the first pass of a repeated
  // hour, so converting back (ToUniversalTime, ToBinary) finds the same instant. Like .NET, the
  // flag travels with the value through arithmetic.
  bool firstOfRepeated_ = false;
};

}  // namespace engine
