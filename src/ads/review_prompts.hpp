#pragma once
// The rating prompt the ads hand on to (the player rates the game in the store's review sheet). The
// rating feature provides it; until it does, a request is one log line.

#include "core/services/service_locator.hpp"
#include "engine/log/log.hpp"

namespace ads {

class IRateMenu {
 public:
  virtual ~IRateMenu() = default;
  virtual void showRateMenu() = 0;
};

class NullRateMenu final : public IRateMenu {
 public:
  void showRateMenu() override { engine::Log::Info("[Ads] No rating prompt is installed: none shown"); }
};

using RateMenus = Korb::ServiceLocator<IRateMenu, NullRateMenu>;
using RateMenuRegistration = Korb::ServiceRegistration<IRateMenu, NullRateMenu>;

}  // namespace ads
