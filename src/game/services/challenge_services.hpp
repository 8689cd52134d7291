#pragma once
// What the game flow asks of the daily and weekly puzzles, the time trial and the streak labels of
// the main screen, and what the bundles screen's mode entries and the home screen tell them. Their
// managers provide these; until they do there is no pack of the day or of the week, no time trial
// is running, and there are no streak labels to fill.

#include "core/services/service_locator.hpp"

namespace Korb::Pintara {

class IDailyPuzzles {
 public:
  virtual ~IDailyPuzzles() = default;
  /// The day number, 1 to 10: the pack of the day is packInfosDailyPuzzles[currentIndex() - 1].
  [[nodiscard]] virtual int currentIndex() = 0;
  virtual void SetSreakForDailyPuzzle(int count) = 0;
  /// isDailyPuzzle: the player entered the daily mode (the bundles screen's entry sets it, the
  /// home screen clears it).
  virtual void SetDailyPuzzleMode(bool entered) = 0;
};

class IWeeklyPuzzles {
 public:
  virtual ~IWeeklyPuzzles() = default;
  /// The pack of the week is packInfosWeeklyPuzzles[GetWeekIndex()].
  [[nodiscard]] virtual int GetWeekIndex() = 0;
  virtual void SetSreakForWeeklyPuzzle(int count) = 0;
  /// isWeeklyPuzzle, as the daily one.
  virtual void SetWeeklyPuzzleMode(bool entered) = 0;
};

/// The time-trial screen's flag and its count-down clock.
class ITimeTrial {
 public:
  virtual ~ITimeTrial() = default;
  [[nodiscard]] virtual bool isTimeTrialContainerActive() = 0;
  virtual void SetTimeTrialContainerActive(bool active) = 0;
  /// The chosen time, by the index of the time-trial pack (0 to 4).
  virtual void SelectDesiredTime(int index) = 0;
  virtual void TimerStart() = 0;
  virtual void ResetTimer() = 0;
  virtual void TimerStop() = 0;
};

class IPuzzleStreaks {
 public:
  virtual ~IPuzzleStreaks() = default;
  virtual void SetStreakTexts() = 0;
};

// The null services are never asked for a pack: the game flow checks HasProvider() first.
class NullDailyPuzzles final : public IDailyPuzzles {
 public:
  int currentIndex() override { return 0; }
  void SetSreakForDailyPuzzle(int /*count*/) override {}
  void SetDailyPuzzleMode(bool /*entered*/) override {}
};

class NullWeeklyPuzzles final : public IWeeklyPuzzles {
 public:
  int GetWeekIndex() override { return 0; }
  void SetSreakForWeeklyPuzzle(int /*count*/) override {}
  void SetWeeklyPuzzleMode(bool /*entered*/) override {}
};

class NullTimeTrial final : public ITimeTrial {
 public:
  bool isTimeTrialContainerActive() override { return false; }
  void SetTimeTrialContainerActive(bool /*active*/) override {}
  void SelectDesiredTime(int /*index*/) override {}
  void TimerStart() override {}
  void ResetTimer() override {}
  void TimerStop() override {}
};

class NullPuzzleStreaks final : public IPuzzleStreaks {
 public:
  void SetStreakTexts() override {}
};

using DailyPuzzles = Korb::ServiceLocator<IDailyPuzzles, NullDailyPuzzles>;
using DailyPuzzlesRegistration = Korb::ServiceRegistration<IDailyPuzzles, NullDailyPuzzles>;
using WeeklyPuzzles = Korb::ServiceLocator<IWeeklyPuzzles, NullWeeklyPuzzles>;
using WeeklyPuzzlesRegistration = Korb::ServiceRegistration<IWeeklyPuzzles, NullWeeklyPuzzles>;
using TimeTrials = Korb::ServiceLocator<ITimeTrial, NullTimeTrial>;
using TimeTrialRegistration = Korb::ServiceRegistration<ITimeTrial, NullTimeTrial>;
using PuzzleStreaksLabels = Korb::ServiceLocator<IPuzzleStreaks, NullPuzzleStreaks>;
using PuzzleStreaksRegistration = Korb::ServiceRegistration<IPuzzleStreaks, NullPuzzleStreaks>;

}  // namespace Korb::Pintara
