#pragma once
// What the game flow reports to analytics: level starts and ends, and the 10th, 20th and 30th
// distinct level. The analytics facade provides it; without it the reports are skipped.

#include <string_view>

#include "core/services/service_locator.hpp"

namespace Korb::Pintara {

enum class LevelState { LEVEL_STARTED, LEVEL_ENDED };

class IGameAnalytics {
 public:
  virtual ~IGameAnalytics() = default;
  /// `levelNumber` is 1-based; `modeName` is the pack id.
  virtual void LevelStatus_New(LevelState levelState, int levelNumber, std::string_view modeName) = 0;
  virtual void AdditionalCustomEvents_ForLevels(int levelNumber) = 0;
};

class NullGameAnalytics final : public IGameAnalytics {
 public:
  void LevelStatus_New(LevelState /*levelState*/, int /*levelNumber*/, std::string_view /*modeName*/) override {}
  void AdditionalCustomEvents_ForLevels(int /*levelNumber*/) override {}
};

using GameAnalytics = Korb::ServiceLocator<IGameAnalytics, NullGameAnalytics>;
using GameAnalyticsRegistration = Korb::ServiceRegistration<IGameAnalytics, NullGameAnalytics>;

}  // namespace Korb::Pintara
