/*
 * Keeps dates as text in the preferences and does the whole-number arithmetic on them. Read treats
 * a missing, empty or unreadable entry alike, as nullopt, so callers have one case to handle.
 */
#include "challenges/stored_dates.hpp"

#include <string>

#include "engine/clock/date_text.hpp"
#include "engine/clock/time_span.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"

namespace Korb::Pintara::StoredDates {

std::optional<engine::DateTime> Read(std::string_view key) {
  if (!engine::Preferences::HasKey(key)) return std::nullopt;
  const std::string text = engine::Preferences::GetString(key);
  if (text.empty()) return std::nullopt;
  std::optional<engine::DateTime> value = engine::DateText::Parse(text);
  // An empty entry has already returned silently; this warns about text that does not parse.
  if (!value) engine::Log::Warning("[Challenges] The stored {} \"{}\" is not a date: read as missing", key, text);
  return value;
}

void WriteDay(std::string_view key, const engine::DateTime& value) {
  engine::Preferences::SetString(key, value.Format("yyyy-MM-dd"));
}

void WriteMoment(std::string_view key, const engine::DateTime& value) {
  engine::Preferences::SetString(key, value.Format("yyyy-MM-dd HH:mm:ss"));
}

// Times of day are cut off first: from 23:59 to 00:01 the next day is 1, though two minutes
// passed.
int CalendarDaysBetween(const engine::DateTime& from, const engine::DateTime& to) {
  // Both midnights, so the difference is whole days (at most about 3.65 million either way).
  return static_cast<int>((to.Date().Ticks() - from.Date().Ticks()) / engine::TimeSpan::TicksPerDay);
}

// In C++ the remainder takes the sign of the value: -1 % 7 is -1, which becomes 6 here, while -7
// gives 0.
int EuclideanRemainder(int value, int divisor) {
  const int remainder = value % divisor;
  return remainder < 0 ? remainder + divisor : remainder;
}

}  // namespace Korb::Pintara::StoredDates
