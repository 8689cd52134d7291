#pragma once
// The weekly puzzles: the game counts the days it is started on, and every seventh such day moves
// the week number on, from 1 to 10 and round to 1 again. The pack of the week is element
// GetWeekIndex() of the weekly packs (0 to 10: 0 only before the manager first ran). It also keeps
// the weekly streak count the home screen shows as "Total Streak".
//
// A day is counted once, at the first start on it: the last day counted ("LastPlayedDate") is
// compared by its date alone, whichever form it was stored in (the quit writes a date and a time
// under the same key). A start on an earlier day than the last one counted (a clock set back)
// counts nothing, so moving the clock back and forth never adds days. Stored values it cannot use
// (a week outside 0 to 10, days outside 0 to 6) count as a first start, with one warning.

#include <string_view>

#include "core/singletons/singleton_component.hpp"
#include "game/services/challenge_services.hpp"

namespace Korb::Pintara {

class WeeklyPuzzleManager final : public Korb::SingletonComponent<WeeklyPuzzleManager>, public IWeeklyPuzzles {
 public:
  static constexpr std::string_view CurrentWeekKey = "CurrentWeek";
  static constexpr std::string_view DaysPlayedKey = "DaysPlayed";
  static constexpr std::string_view LastPlayedDateKey = "LastPlayedDate";
  static constexpr std::string_view PlayedCountKey = "PlayedCountWeekly";
  static constexpr int kWeeks = 10;
  static constexpr int kDaysPerWeek = 7;
  static constexpr std::string_view kAlreadyPlayed =
      "You have already played today. Come back tomorrow for a new puzzle!";

  /// The player entered the weekly mode; read by the streak labels.
  bool isWeeklyPuzzle = false;

  /// Counts today if it has not been counted.
  void PlayPuzzle();
  /// The preference "CurrentWeek", 0 when missing.
  [[nodiscard]] int GetWeekIndex() override;
  /// Stores count / 30 as the "Total Streak" once count is 30 or more.
  void SetSreakForWeeklyPuzzle(int count) override;
  [[nodiscard]] static int GetSreakForWeeklyPuzzle();

  // IWeeklyPuzzles.
  void SetWeeklyPuzzleMode(bool entered) override { isWeeklyPuzzle = entered; }

 protected:
  void Awake() override;

 private:
  static void LoadPuzzleData();
  static void SavePuzzleData();

  WeeklyPuzzlesRegistration registration_;
};

}  // namespace Korb::Pintara
