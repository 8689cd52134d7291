#pragma once
// The daily login-reward calendar: a week of rewards, one per day the player opens the game. Each
// day's reward can be claimed once; a day missed starts the week again from its first day. The
// state (the day reached, the last claim) is kept across runs by the calendar itself, and a claim
// is stored before it returns. Main thread only.

#include <optional>
#include <string>

namespace platform {

class DailyRewardCalendar {
 public:
  virtual ~DailyRewardCalendar() = default;
  [[nodiscard]] virtual std::string Name() const = 0;

  /// Days in one round of the calendar (7 for a week); 0 when there is no calendar.
  [[nodiscard]] virtual int DaysInCycle() const = 0;
  /// The day of the round that today's claim pays for, 0-based.
  [[nodiscard]] virtual int DayIndex() const = 0;
  /// The reward amount of a day of the round (0 outside it).
  [[nodiscard]] virtual int RewardOfDay(int dayIndex) const = 0;
  /// True until today's reward has been claimed.
  [[nodiscard]] virtual bool CanClaimToday() const = 0;
  /// Claims today's reward and returns its amount; nothing when it was claimed already.
  virtual std::optional<int> ClaimToday() = 0;
};

/// Where no calendar is installed: no days, nothing to claim.
class NoDailyRewardCalendar final : public DailyRewardCalendar {
 public:
  [[nodiscard]] std::string Name() const override { return "none"; }
  [[nodiscard]] int DaysInCycle() const override { return 0; }
  [[nodiscard]] int DayIndex() const override { return 0; }
  [[nodiscard]] int RewardOfDay(int /*dayIndex*/) const override { return 0; }
  [[nodiscard]] bool CanClaimToday() const override { return false; }
  std::optional<int> ClaimToday() override { return std::nullopt; }
};

}  // namespace platform
