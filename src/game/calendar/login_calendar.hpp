#pragma once
// The daily login reward: a week of seven days, each with its number of hints. The player claims
// the day's reward once a calendar day, with a tap; the next calendar day moves on to the next day
// of the week (after the seventh, the week starts again at the first), and a day without a claim in
// between starts the week again.
//
// Two preferences hold it: the day of the week last claimed (0 to 6) and the calendar date of that
// claim, "yyyy-MM-dd" (one form, whatever the device's language). A stored value that cannot be read
// (not a date, a day outside the week) counts as no claim at all. A claim dated after today (the
// device's clock was set back) also starts the week again, and today can be claimed. "Today" is the
// game clock's local date, so --clock tries the calendar on any day.
//
// It is the game's own daily login-reward calendar package, behind the platform's interface: the
// class reads and writes only the preferences and the clock, and handing the hints out is the
// caller's (the calendar popup gives them to the game manager).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock/date_time.hpp"
#include "platform/services/daily_reward_calendar.hpp"

namespace Korb::Pintara {

class LoginCalendar final : public platform::DailyRewardCalendar {
 public:
  static constexpr int kDays = 7;
  /// The hints of each day of the week; the seventh day is the week's prize.
  static constexpr std::array<int, kDays> kRewards{1, 1, 2, 2, 3, 3, 5};
  static constexpr std::string_view kClaimedDayKey = "LoginRewardDay";
  static constexpr std::string_view kClaimDateKey = "LoginRewardDate";

  [[nodiscard]] std::string Name() const override { return "game login calendar"; }
  [[nodiscard]] int DaysInCycle() const override { return kDays; }
  /// The day of the week (0 to 6) today belongs to: the one claimed today, the one after
  /// yesterday's claim, or the first.
  [[nodiscard]] int DayIndex() const override;
  /// Whether today's reward is still to claim.
  [[nodiscard]] bool CanClaimToday() const override;
  /// Hints of day `day` (0 to 6); 0 outside the week.
  [[nodiscard]] int RewardOfDay(int day) const override;
  /// Claims today's reward: its hints, or none when it was claimed already today.
  std::optional<int> ClaimToday() override;

  /// "2027-01-04" for that date; nothing when `text` is not exactly such a date.
  [[nodiscard]] static std::optional<engine::DateTime> ParseDate(std::string_view text);

 private:
  struct Claimed {
    int day = 0;            // the day of the week claimed
    long long daysAgo = 0;  // calendar days from that claim to today (negative: after today)
  };
  /// The last claim as stored; nothing when there is none or it cannot be read.
  [[nodiscard]] static std::optional<Claimed> LastClaim();
};

}  // namespace Korb::Pintara
