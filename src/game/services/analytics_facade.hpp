#pragma once
// What the game reports to analytics: level starts and ends, the 10th, 20th and 30th distinct
// level, the hints it lays and the share button. The analytics facade provides it; without it the
// reports are skipped.

#include <string_view>

#include "core/services/service_locator.hpp"

namespace Korb::Pintara {

/// Only the first two are reported; the others are accepted and ignored.
enum class LevelState { LEVEL_STARTED, LEVEL_ENDED, HIGH_LEVEL_STARTED, HIGH_LEVEL_ENDED, OTHER_MODES };

class IGameAnalytics {
 public:
  virtual ~IGameAnalytics() = default;
  /// `levelNumber` is 1-based; `modeName` is the pack id for the classic game's packs (the facade
  /// knows each pack's mode) and the mode's name for a mode of its own ("Casual Mode").
  virtual void LevelStatus_New(LevelState levelState, int levelNumber, std::string_view modeName) = 0;
  virtual void AdditionalCustomEvents_ForLevels(int levelNumber) = 0;
  /// A hint was laid on level `levelNumber` (1-based) of `modeName` (as for LevelStatus_New).
  virtual void HintUsed(int /*levelNumber*/, std::string_view /*modeName*/) {}
  /// The player tapped a share button.
  virtual void Share() {}
};

class NullGameAnalytics final : public IGameAnalytics {
 public:
  void LevelStatus_New(LevelState /*levelState*/, int /*levelNumber*/, std::string_view /*modeName*/) override {}
  void AdditionalCustomEvents_ForLevels(int /*levelNumber*/) override {}
};

using GameAnalytics = Korb::ServiceLocator<IGameAnalytics, NullGameAnalytics>;
using GameAnalyticsRegistration = Korb::ServiceRegistration<IGameAnalytics, NullGameAnalytics>;

}  // namespace Korb::Pintara
