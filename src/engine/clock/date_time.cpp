/*
 * Implements calendar dates as one count of ticks, from which every field is worked out on demand.
 * Field input is validated or clamped, turned into ticks once, and arithmetic then works on the
 * ticks and saturates at both ends of the range. Conversions between local time and UTC ask
 * LocalZone for the offset and carry a flag that tells the two passes of a repeated hour apart.
 * The binary form packs ticks and kind into 64 bits, storing local values as UTC. Private
 * constructor calls skip range checks, so the code around them must keep ticks within 0 to
 * MaxTicks.
 */
#include "engine/clock/date_time.hpp"

#include <algorithm>
#include <cmath>

#include "engine/clock/civil.hpp"
#include "engine/clock/date_text.hpp"
#include "engine/clock/local_zone.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// The top two bits hold the kind and the lower 62 the ticks; MaxTicks is below 2^62, so the two
// never overlap.
constexpr std::uint64_t kUtcFlag = 0x4000'0000'0000'0000;
constexpr std::uint64_t kLocalFlag = 0x8000'0000'0000'0000;
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000;  // where negative local ticks wrap
constexpr std::int64_t kMaxDays = DateTime::MaxTicks / kTicksPerDay;

// Ticks must not be negative: the division truncates toward zero, which equals rounding down to
// the day only from 0 upwards.
civil::YearMonthDay CivilOf(std::int64_t ticks) {
  return civil::CivilFromDays(ticks / kTicksPerDay - civil::kDaysFromYearOneToUnixEpoch);
}

std::int64_t TicksOfDate(std::int64_t year, int month, int day) {
  return (civil::DaysFromCivil(year, month, day) + civil::kDaysFromYearOneToUnixEpoch) * kTicksPerDay;
}

bool FieldsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= civil::DaysInMonth(year, month) &&
         hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
         millisecond < 1000;
}

std::int64_t TicksOfFields(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  return TicksOfDate(year, month, day) + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
         second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

std::int64_t ClampTicks(std::int64_t ticks) { return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks); }

std::int64_t FieldTicksClamped(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  if (!FieldsValid(year, month, day, hour, minute, second, millisecond)) {
    Log::Error("DateTime: invalid date/time {:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}; clamped into range", year, month,
               day, hour, minute, second, millisecond);
    // Year and month are clamped before the day because the day's upper limit depends on both: 30
    // February 2027 becomes 28 February. With a month still outside 1 to 12, DaysInMonth could
    // give 0, and std::clamp requires its low bound not to exceed its high one.
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, civil::DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    millisecond = std::clamp(millisecond, 0, 999);
  }
  return TicksOfFields(year, month, day, hour, minute, second, millisecond);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ClampTicks(ticks)), kind_(kind) {
  // Here ticks is the argument as passed and ticks_ the clamped member, so a difference means
  // clamping took place.
  if (ticks_ != ticks) Log::Error("DateTime: ticks {} out of range; clamped to {}", ticks, ticks_);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : ticks_(FieldTicksClamped(year, month, day, hour, minute, second, millisecond)), kind_(kind) {}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
  if (!FieldsValid(year, month, day, hour, minute, second, millisecond)) return std::nullopt;
  return DateTime(TicksOfFields(year, month, day, hour, minute, second, millisecond), kind, false);
}

std::optional<DateTime> DateTime::TryFromTicks(std::int64_t ticks, DateTimeKind kind) {
  if (ticks < MinTicks || ticks > MaxTicks) return std::nullopt;
  return DateTime(ticks, kind, false);
}

// Clamps without logging, unlike the public ticks constructor; conversions near the ends of the
// range rely on this.
DateTime DateTime::Clamped(std::int64_t ticks, DateTimeKind kind, bool firstOfRepeated) {
  return DateTime(ClampTicks(ticks), kind, firstOfRepeated);
}

// The repeated-hour flag is dropped even if the kind stays Local, so a wall time in a repeated
// hour is afterwards taken as the second pass.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind, false); }

bool DateTime::IsLeapYear(int year) { return civil::IsLeapYear(year); }
int DateTime::DaysInMonth(int year, int month) { return civil::DaysInMonth(year, month); }

int DateTime::Year() const { return static_cast<int>(CivilOf(ticks_).year); }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }
int DateTime::Hour() const { return TimeOfDay().Hours(); }
int DateTime::Minute() const { return TimeOfDay().Minutes(); }
int DateTime::Second() const { return TimeOfDay().Seconds(); }
int DateTime::Millisecond() const { return TimeOfDay().Milliseconds(); }

engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  // Both terms are whole day numbers, so 1 January gives 0 and the final 1 makes the count start
  // at one.
  return static_cast<int>(ticks_ / kTicksPerDay - TicksOfDate(Year(), 1, 1) / kTicksPerDay) + 1;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_, firstOfRepeated_); }

TimeSpan DateTime::TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % kTicksPerDay); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  // ticks_ is within 0 .. MaxTicks, so neither bound below can overflow.
  if (ticks > MaxTicks - ticks_) return DateTime(MaxTicks, kind_, firstOfRepeated_);
  // Comparing with -ticks_ avoids forming the sum first, which could overflow for a very negative
  // argument.
  if (ticks < -ticks_) return DateTime(MinTicks, kind_, firstOfRepeated_);
  return DateTime(ticks_ + ticks, kind_, firstOfRepeated_);
}

DateTime DateTime::AddScaled(double value, double millisecondsPerUnit) const {
  if (std::isnan(value)) return *this;
  // Adding half a millisecond away from zero and then truncating in the cast rounds to nearest:
  // 2.5 becomes 3.0 and gives 3, 2.4 becomes 2.9 and gives 2, and -2.5 gives -3.
  const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
  // Checked in doubles first: converting an out-of-range double to an integer is undefined.
  constexpr double kLimit = static_cast<double>((kMaxDays + 1) * 86'400'000);
  // The limit is the length of the whole calendar, so a shift this large reaches the end from any
  // start. Infinities are caught here too.
  if (milliseconds >= kLimit) return AddTicks(MaxTicks);
  if (milliseconds <= -kLimit) return AddTicks(-MaxTicks);
  return AddTicks(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const { return AddScaled(milliseconds, 1.0); }
DateTime DateTime::AddSeconds(double seconds) const { return AddScaled(seconds, 1'000.0); }
DateTime DateTime::AddMinutes(double minutes) const { return AddScaled(minutes, 60'000.0); }
DateTime DateTime::AddHours(double hours) const { return AddScaled(hours, 3'600'000.0); }
DateTime DateTime::AddDays(double days) const { return AddScaled(days, 86'400'000.0); }

// Works in 64 bits so that AddYears can multiply any int by 12 without overflow. A result outside
// years 1 to 9999 becomes the very end of the range and loses its time of day.
DateTime DateTime::AddMonthsWide(std::int64_t months) const {
  const civil::YearMonthDay date = CivilOf(ticks_);
  const std::int64_t monthIndex = date.month - 1 + months;  // months from January of date.year
  // Subtracting 11 makes the division round down for negative indexes. January 2027 minus one
  // month gives index -1, a shift of -1 and month -1 + 12 + 1 = 12, so December 2026.
  const std::int64_t yearShift = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
  const std::int64_t year = date.year + yearShift;
  if (year < 1) return DateTime(MinTicks, kind_, firstOfRepeated_);
  if (year > 9999) return DateTime(MaxTicks, kind_, firstOfRepeated_);
  const int month = static_cast<int>(monthIndex - yearShift * 12) + 1;
  // The shortened day is not remembered: 31 January 2027 plus one month twice is 28 March, while
  // plus two months is 31 March.
  const int day = std::min(date.day, civil::DaysInMonth(year, month));
  return DateTime(TicksOfDate(year, month, day) + ticks_ % kTicksPerDay, kind_, firstOfRepeated_);
}

DateTime DateTime::AddMonths(int months) const { return AddMonthsWide(months); }
DateTime DateTime::AddYears(int years) const { return AddMonthsWide(std::int64_t{years} * 12); }

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The flag matters only in a repeated hour. If 02:30 occurs first at +2 hours and again at +1,
  // the first pass gives 00:30 UTC and the second 01:30 UTC.
  return Clamped(ticks_ - LocalZone::OffsetFromLocal(ticks_, firstOfRepeated_), DateTimeKind::Utc, false);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  const LocalZone::UtcLookup zone = LocalZone::OffsetFromUtc(ticks_);
  // The flag is recorded here, while the instant is still known; the wall time alone could not
  // tell which pass it came from.
  return Clamped(ticks_ + zone.offsetTicks, DateTimeKind::Local, zone.firstOfRepeated);
}

std::int64_t DateTime::ToBinary() const {
  switch (kind_) {
    case DateTimeKind::Utc:
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | kUtcFlag);
    case DateTimeKind::Local: {
      // Subtracts without clamping, unlike ToUniversalTime, so instants slightly outside the range
      // keep their exact value.
      std::int64_t utc = ticks_ - LocalZone::OffsetFromLocal(ticks_, firstOfRepeated_);
      // Local midnight on the first day at +2 hours gives -72,000,000,000 ticks. Adding 2^62 moves
      // that to the top of the 62-bit field; a raw negative number would set the kind bits as
      // well.
      if (utc < 0) utc += kTicksCeiling;  // east of UTC near 0001-01-01
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalFlag);
    }
    case DateTimeKind::Unspecified:
      break;
  }
  return ticks_;
}

// With clamp false, ticks out of range give nullopt; with clamp true a value is returned on every
// path. The local bit is tested first, so when it is set the UTC bit has no effect.
std::optional<DateTime> DateTime::DecodeBinary(std::int64_t binary, bool clamp) {
  const auto bits = static_cast<std::uint64_t>(binary);
  std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if ((bits & kLocalFlag) == 0) {
    const DateTimeKind kind = (bits & kUtcFlag) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    if (ticks > MaxTicks && !clamp) return std::nullopt;
    return Clamped(ticks, kind, false);
  }
  // Local: the stored ticks are UTC. Values just under the ceiling are wrapped negatives.
  if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
  std::int64_t offset = 0;
  bool firstOfRepeated = false;
  // Stored UTC ticks may lie just outside the range, so the offset is taken at the nearest end
  // instead.
  if (ticks < MinTicks) {
    offset = LocalZone::OffsetFromLocal(MinTicks, false);
  } else if (ticks > MaxTicks) {
    offset = LocalZone::OffsetFromLocal(MaxTicks, false);
  } else {
    const LocalZone::UtcLookup zone = LocalZone::OffsetFromUtc(ticks);
    offset = zone.offsetTicks;
    firstOfRepeated = zone.firstOfRepeated;
  }
  // A stored -72,000,000,000 read at +2 hours returns to 0. Read at offset zero it stays negative,
  // and the added day turns it into 22:00 on the first day.
  ticks += offset;
  // .NET wraps a small negative local time into the first day, so times of day still compare.
  if (ticks < 0) ticks += kTicksPerDay;
  if ((ticks < MinTicks || ticks > MaxTicks) && !clamp) return std::nullopt;
  return Clamped(ticks, DateTimeKind::Local, firstOfRepeated);
}

std::optional<DateTime> DateTime::TryFromBinary(std::int64_t binary) { return DecodeBinary(binary, false); }

DateTime DateTime::FromBinary(std::int64_t binary) {
  if (auto exact = DecodeBinary(binary, false)) return *exact;
  // Dereferencing needs no check, since DecodeBinary returns nullopt only when clamp is false.
  const DateTime clamped = *DecodeBinary(binary, true);
  Log::Warning("DateTime: {} is not a valid binary date; read as {}", binary, clamped.ToString());
  return clamped;
}

std::string DateTime::ToString() const { return DateText::Format(*this); }
std::string DateTime::FormatIsoDate() const { return DateText::FormatIsoDate(*this); }
std::string DateTime::Format(std::string_view pattern) const { return DateText::Format(*this, pattern); }
std::optional<DateTime> DateTime::TryParse(std::string_view text) { return DateText::Parse(text); }

}  // namespace engine
