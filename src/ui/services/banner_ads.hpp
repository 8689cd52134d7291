#pragma once
// The screen manager asks the ad facade for the adaptive banner when it starts. The facade (the ads
// subsystem, above this layer) provides this; until it does, the request is a log line.
//
// BannerSpace is where the ads tell the layout how much of the screen a banner takes: the ad wrapper
// sets the banner's height (output pixels) at its edge from the first banner request on, and every
// fitting that keeps room for banners (AdjustRectTransformForSafeArea with adjustForBannerAd) fits
// itself again at once, in the same frame, so a banner never lies over the board or a button, not
// even for a frame.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/services/service_locator.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/ui_event.hpp"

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

enum class BannerEdge : std::uint8_t { Top, Bottom };

class BannerSpace {
 public:
  /// The pixels a banner takes at `edge` now (0: none there).
  [[nodiscard]] static int Pixels(BannerEdge edge) { return pixels()[Index(edge)]; }
  /// A banner at `edge` is now `pixels` tall (0: gone); the fittings hear of a change at once.
  static void Set(BannerEdge edge, int pixels) {
    const int value = pixels > 0 ? pixels : 0;
    if (Pixels(edge) == value) return;
    BannerSpace::pixels()[Index(edge)] = value;
    Changed().Invoke();
  }
  /// Raised after every change; listeners run while their owners live.
  [[nodiscard]] static engine::ui::UiEvent<>& Changed() {
    static engine::ui::UiEvent<> event;
    return event;
  }

 private:
  static std::size_t Index(BannerEdge edge) { return edge == BannerEdge::Top ? 0 : 1; }
  static std::array<int, 2>& pixels() {
    static std::array<int, 2> values{};
    return values;
  }
};

}  // namespace Korb
