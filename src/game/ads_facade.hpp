#pragma once
// What the game flow asks of the ad facade: an interstitial after a solved level, an audio ad or a
// banner when the next level starts, the rating prompt. The ad facade provides it; until it does,
// the requests go nowhere (the game plays on without ads).

#include "core/service_locator.hpp"

namespace Korb::Pintara {

class IGameAds {
 public:
  virtual ~IGameAds() = default;
  /// `levelNumber` is the 0-based index of the level about to start; the facade paces by it.
  virtual void CallForAudioAdElseBanner(int levelNumber) = 0;
  virtual void MyRequestFor_InterstitilAd() = 0;
  virtual void MyRequestFor_NativeRateUs() = 0;
};

class NullGameAds final : public IGameAds {
 public:
  void CallForAudioAdElseBanner(int /*levelNumber*/) override {}
  void MyRequestFor_InterstitilAd() override {}
  void MyRequestFor_NativeRateUs() override {}
};

using GameAds = Korb::ServiceLocator<IGameAds, NullGameAds>;
using GameAdsRegistration = Korb::ServiceRegistration<IGameAds, NullGameAds>;

}  // namespace Korb::Pintara
