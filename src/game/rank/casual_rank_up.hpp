#pragma once
// The casual mode's completion panel shows its own rank-up panel when a rank rises while the
// casual mode is on screen. The casual mode sits above the game flow, so the rank manager reaches
// it through this; until the casual panel provides it, a rank-up there only leaves a log line.

#include "core/services/service_locator.hpp"
#include "engine/log/log.hpp"

namespace Korb::Pintara {

class ICasualRankUp {
 public:
  virtual ~ICasualRankUp() = default;
  virtual void ShowRankUpPopup() = 0;
};

class NullCasualRankUp final : public ICasualRankUp {
 public:
  void ShowRankUpPopup() override { engine::Log::Info("[RankManager] No casual completion panel for the rank-up"); }
};

using CasualRankUps = Korb::ServiceLocator<ICasualRankUp, NullCasualRankUp>;
using CasualRankUpRegistration = Korb::ServiceRegistration<ICasualRankUp, NullCasualRankUp>;

}  // namespace Korb::Pintara
