#pragma once
// Dates in the preferences, in one locale-free form: a day as yyyy-MM-dd, a moment as
// yyyy-MM-dd HH:mm:ss. Reading takes those, the T form and the old default form
// ("MM/dd/yyyy HH:mm:ss", see engine/clock/date_text.hpp); anything else counts as missing, with
// one warning naming the key, so a damaged store never stops the game.

#include <optional>
#include <string_view>

#include "engine/clock/date_time.hpp"

namespace Korb::Pintara::StoredDates {

/// The date and time stored under `key`; nullopt when the key is missing, empty or unreadable.
[[nodiscard]] std::optional<engine::DateTime> Read(std::string_view key);
/// `value`'s day, yyyy-MM-dd.
void WriteDay(std::string_view key, const engine::DateTime& value);
/// `value` to the second, yyyy-MM-dd HH:mm:ss.
void WriteMoment(std::string_view key, const engine::DateTime& value);

/// Calendar days from `from`'s date to `to`'s date (negative when `to` is earlier).
[[nodiscard]] int CalendarDaysBetween(const engine::DateTime& from, const engine::DateTime& to);
/// The remainder of `value` / `divisor` in 0 .. divisor − 1 (divisor > 0), also for a negative value.
[[nodiscard]] int EuclideanRemainder(int value, int divisor);

}  // namespace Korb::Pintara::StoredDates
