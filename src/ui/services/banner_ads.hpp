#pragma once
// The screen manager asks the ad facade for the adaptive banner when it starts. The facade (the ads
// subsystem, above this layer) provides this; until it does, the request is a log line.

#include "core/services/service_locator.hpp"
#include "engine/log/log.hpp"

namespace Korb {

class IBannerAds {
 public:
  virtual ~IBannerAds() = default;
  virtual void MyRequestFor_AdaptiveBanner() = 0;
};

class NullBannerAds final : public IBannerAds {
 public:
  void MyRequestFor_AdaptiveBanner() override { engine::Log::Info("[Ads] No ad facade yet: no adaptive banner"); }
};

using BannerAds = ServiceLocator<IBannerAds, NullBannerAds>;
using BannerAdsRegistration = ServiceRegistration<IBannerAds, NullBannerAds>;

}  // namespace Korb
