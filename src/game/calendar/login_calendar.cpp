#include "game/calendar/login_calendar.hpp"

#include <cctype>
#include <utility>

#include <fmt/format.h>

#include "engine/clock/civil.hpp"
#include "engine/clock/clock.hpp"
#include "engine/clock/date_text.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"

namespace Korb::Pintara {
namespace {

long long DayNumber(const engine::DateTime& date) {
  return engine::civil::DaysFromCivil(date.Year(), date.Month(), date.Day());
}

}  // namespace

std::optional<engine::DateTime> LoginCalendar::ParseDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != 4 && i != 7 && std::isdigit(static_cast<unsigned char>(text[i])) == 0) return std::nullopt;
  }
  auto number = [text](std::size_t from, std::size_t length) {
    int value = 0;
    for (std::size_t i = from; i < from + length; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  return engine::DateTime::TryCreate(number(0, 4), number(5, 2), number(8, 2));
}

std::optional<LoginCalendar::Claimed> LoginCalendar::LastClaim() {
  if (!engine::Preferences::HasKey(kClaimDateKey)) return std::nullopt;
  const std::string text = engine::Preferences::GetString(kClaimDateKey);
  const std::optional<engine::DateTime> date = ParseDate(text);
  const int day = engine::Preferences::GetInt(kClaimedDayKey, -1);
  if (!date || day < 0 || day >= kDays) {
    // Said once for each such value: the calendar is read at every look at it.
    static std::string warnedFor;
    std::string stored = fmt::format("{} {}", day, text);
    if (stored != warnedFor) {
      engine::Log::Warning(
          "[LoginCalendar] The stored claim (day {}, date \"{}\") cannot be read; the week starts again", day, text);
      warnedFor = std::move(stored);
    }
    return std::nullopt;
  }
  return Claimed{day, DayNumber(engine::Clock::Today()) - DayNumber(*date)};
}

int LoginCalendar::DayIndex() const {
  const std::optional<Claimed> last = LastClaim();
  if (!last) return 0;
  if (last->daysAgo == 0) return last->day;
  if (last->daysAgo == 1) return (last->day + 1) % kDays;
  return 0;  // a day missed (or a claim dated after today): the week starts again
}

bool LoginCalendar::CanClaimToday() const {
  const std::optional<Claimed> last = LastClaim();
  return !last || last->daysAgo != 0;
}

int LoginCalendar::RewardOfDay(int day) const {
  return day >= 0 && day < kDays ? kRewards[static_cast<std::size_t>(day)] : 0;
}

std::optional<int> LoginCalendar::ClaimToday() {
  if (!CanClaimToday()) return std::nullopt;
  const int day = DayIndex();
  // The date first: a crash between the two writes leaves today claimed (on the day before), never
  // a claim that could be made twice.
  engine::Preferences::SetString(kClaimDateKey, engine::DateText::FormatIsoDate(engine::Clock::Today()));
  engine::Preferences::SetInt(kClaimedDayKey, day);
  return RewardOfDay(day);
}

}  // namespace Korb::Pintara
