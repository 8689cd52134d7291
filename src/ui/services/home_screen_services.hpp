#pragma once
// What the screen manager refreshes each time the home screen is shown, in subsystems above this
// layer: the daily and weekly puzzle flags are cleared (the player left those modes), the streak
// texts hidden, and the main pack's position read for the "LEVEL n" label (the level PLAY opens).
// The game flow provides it; until it does, nothing is cleared and the label names the first level.

#include "core/services/service_locator.hpp"

namespace Korb {

class IHomeScreenServices {
 public:
  virtual ~IHomeScreenServices() = default;
  /// isDailyPuzzle and isWeeklyPuzzle off.
  virtual void ClearPuzzleModeFlags() = 0;
  /// The home screen's PuzzleStreaks.HideStreakTexts().
  virtual void HideStreakTexts() = 0;
  /// The 0-based main-pack level PLAY opens (GameManager.GetLevelCount), so the card names it.
  [[nodiscard]] virtual int MainPackPosition() const = 0;
};

class NullHomeScreenServices final : public IHomeScreenServices {
 public:
  void ClearPuzzleModeFlags() override {}
  void HideStreakTexts() override {}
  [[nodiscard]] int MainPackPosition() const override { return 0; }
};

using HomeScreenServices = ServiceLocator<IHomeScreenServices, NullHomeScreenServices>;
using HomeScreenServicesRegistration = ServiceRegistration<IHomeScreenServices, NullHomeScreenServices>;

}  // namespace Korb
