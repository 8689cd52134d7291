#pragma once
// The ad-mediation service: one SDK that serves banners, interstitials and rewarded videos from
// many networks. The game's ad wrapper is its only caller. It initialises the service once with
// the app key from the configuration and the player's consent, loads and shows the three formats,
// and hears back through an AdMediationListener: loads that filled or failed (with the network's
// error code and message), ads that opened, failed to show or closed, rewards earned, and the
// revenue of every paid impression. Every callback arrives on the main thread, in a later frame
// than the call that caused it.
//
// Order of a full-screen ad that shows: opened, (rewarded, for a video watched to its end), closed.
// Some networks report the reward after the close; the wrapper decides at the close.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/services/ad_types.hpp"
#include "platform/services/listener_list.hpp"
#include "platform/services/service_error.hpp"

namespace platform {

/// What the player allowed, as the mediation service's privacy settings take it.
struct AdConsent {
  bool consentGiven = false;
  bool doNotSell = false;
  bool childDirected = false;
};

struct AdMediationSetup {
  /// The app's key with the mediation service (a configuration value).
  std::string appKey;
  AdConsent consent;
  /// Let the service pause the game while a full-screen ad shows.
  bool pauseGameDuringFullScreenAds = true;
};

enum class BannerPosition : std::uint8_t { Top, Bottom };

struct BannerOptions {
  /// An adaptive banner takes the screen's width and the height the service picks for it; a
  /// standard one has the service's fixed size.
  bool adaptive = true;
  BannerPosition position = BannerPosition::Bottom;
  /// Keep the banner out of a display cut-out (a notch).
  bool respectDisplayCutout = false;
};

class AdMediationListener {
 public:
  virtual ~AdMediationListener() = default;
  virtual void OnInitialized() {}
  virtual void OnInitializationFailed(const ServiceError& /*error*/) {}
  /// A banner, interstitial or rewarded video has loaded and can be shown.
  virtual void OnAdLoaded(AdFormat /*format*/) {}
  virtual void OnAdLoadFailed(AdFormat /*format*/, const ServiceError& /*error*/) {}
  /// A full-screen ad (interstitial or rewarded) is on screen. The placement is the one given to
  /// the show call.
  virtual void OnAdOpened(AdFormat /*format*/, const std::string& /*placement*/) {}
  virtual void OnAdShowFailed(AdFormat /*format*/, const std::string& /*placement*/, const ServiceError& /*error*/) {}
  virtual void OnAdClosed(AdFormat /*format*/, const std::string& /*placement*/) {}
  /// The player earned the reward of the rewarded video shown for `placement`.
  virtual void OnAdRewarded(const std::string& /*placement*/) {}
  virtual void OnPaidImpression(const PaidImpression& /*impression*/) {}
};

class AdMediation {
 public:
  virtual ~AdMediation() = default;
  /// "simulated", "none", or the SDK's name in a phone build.
  [[nodiscard]] virtual std::string Name() const = 0;
  [[nodiscard]] virtual ListenerSubscription AddListener(AdMediationListener& listener) = 0;

  /// Once per run: OnInitialized, or OnInitializationFailed.
  virtual void Initialize(const AdMediationSetup& setup) = 0;
  [[nodiscard]] virtual bool IsInitialized() const = 0;
  /// Changes the consent given at initialisation.
  virtual void SetConsent(const AdConsent& consent) = 0;
  /// The app went to the background (true) or came back (false).
  virtual void SetAppPaused(bool paused) = 0;

  // Banners: one at a time. A load replaces the banner there was; it shows as soon as it loads.
  virtual void LoadBanner(const BannerOptions& options) = 0;
  /// Shows a loaded banner that was hidden.
  virtual void ShowBanner() = 0;
  /// Hides the banner, keeping it loaded.
  virtual void HideBanner() = 0;
  /// Removes the banner; the next one needs a new load.
  virtual void DestroyBanner() = 0;
  /// The height the banner takes on screen now, in output pixels (0 while none shows), so the
  /// layout can keep the game clear of it.
  [[nodiscard]] virtual int BannerHeightPixels() const = 0;
  /// The height a banner of `options` takes on a screen `screenWidthPixels` wide (the adaptive
  /// height for the width, or the standard size), in output pixels, before any has loaded, so the
  /// layout can keep its room from the start; 0 where the service has no banners.
  [[nodiscard]] virtual int BannerHeightPixelsFor(const BannerOptions& options, int screenWidthPixels) const = 0;

  // Interstitials: a load while one is loaded or loading is ignored.
  virtual void LoadInterstitial() = 0;
  [[nodiscard]] virtual bool IsInterstitialReady() const = 0;
  /// Without a ready interstitial: OnAdShowFailed.
  virtual void ShowInterstitial(std::string_view placement) = 0;

  // Rewarded videos: the service loads the next one by itself after each show; LoadRewarded asks
  // for one now.
  virtual void LoadRewarded() = 0;
  [[nodiscard]] virtual bool IsRewardedAvailable() const = 0;
  /// Without an available video: OnAdShowFailed.
  virtual void ShowRewarded(std::string_view placement) = 0;
};

/// Where no ad service is installed: nothing initialises, loads or shows, and nothing calls back.
class NoAdMediation final : public AdMediation {
 public:
  [[nodiscard]] std::string Name() const override { return "none"; }
  [[nodiscard]] ListenerSubscription AddListener(AdMediationListener& /*listener*/) override { return {}; }
  void Initialize(const AdMediationSetup& /*setup*/) override {}
  [[nodiscard]] bool IsInitialized() const override { return false; }
  void SetConsent(const AdConsent& /*consent*/) override {}
  void SetAppPaused(bool /*paused*/) override {}
  void LoadBanner(const BannerOptions& /*options*/) override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}
  [[nodiscard]] int BannerHeightPixels() const override { return 0; }
  [[nodiscard]] int BannerHeightPixelsFor(const BannerOptions& /*options*/, int /*screenWidthPixels*/) const override {
    return 0;
  }
  void LoadInterstitial() override {}
  [[nodiscard]] bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial(std::string_view /*placement*/) override {}
  void LoadRewarded() override {}
  [[nodiscard]] bool IsRewardedAvailable() const override { return false; }
  void ShowRewarded(std::string_view /*placement*/) override {}
};

}  // namespace platform
