#pragma once
// The text forms of DateTime the game reads and writes.
//
// Default form, "MM/dd/yyyy HH:mm:ss" (e.g. "01/04/2027 09:30:00"): what the game stored through the
// platform's default date-to-text conversion (invariant culture); the fraction of a second is not
// written. Parse accepts, with white space around it allowed:
//   MM/dd/yyyy HH:mm:ss[.f]   month, day and hour may have one digit ("1/4/2027 9:30:00"),
//                              as the runtime's own reader allowed;
//   yyyy-MM-dd                 midnight;
//   yyyy-MM-ddTHH:mm:ss[.f]    also with one space instead of the T;
// where [.f] is an optional fraction of 1 to 7 digits. Anything else, and any field out of range
// (month 13, 30 February, hour 24, second 60), is rejected. Parsed values have unspecified kind.
//
// Custom patterns (logs, file names, labels) know the tokens yyyy MM dd HH mm ss fff, matched
// longest first; every other character is copied as it is, so "yyyy-MM-ddTHH:mm:ss.fff" works.
// Unlike the runtime's patterns there are no one-letter tokens, quoting or escapes.
//
// Ticks text ("EndTime"): the decimal ticks. Binary text: the decimal signed value of ToBinary().

#include <optional>
#include <string>
#include <string_view>

#include "engine/clock/date_time.hpp"

namespace engine {

class DateText {
 public:
  [[nodiscard]] static std::string Format(const DateTime& value);
  [[nodiscard]] static std::string Format(const DateTime& value, std::string_view pattern);
  [[nodiscard]] static std::string FormatIsoDate(const DateTime& value);
  [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text);

  [[nodiscard]] static std::string FormatTicks(const DateTime& value);
  /// Decimal ticks within DateTime's range; white space around it allowed.
  [[nodiscard]] static std::optional<DateTime> ParseTicks(std::string_view text,
                                                          DateTimeKind kind = DateTimeKind::Unspecified);

  [[nodiscard]] static std::string FormatBinary(const DateTime& value);
  /// Decimal signed 64-bit text of a binary date, decoded as DateTime::TryFromBinary does.
  [[nodiscard]] static std::optional<DateTime> ParseBinary(std::string_view text);
};

}  // namespace engine
