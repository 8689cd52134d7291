#pragma once
// The simulated ad mediation: banners, interstitials and rewarded videos that behave, from the
// game's side, as a mediation SDK's do. Initialisation takes ads.init_seconds; each load takes its
// format's load_seconds and then fills or fails (AdFill: scripted codes, no network, the fill rate);
// every callback arrives on the main thread in a later frame. What shows is drawn on the overlay
// and says plainly that it is simulated:
//
// - the banner: a strip at the foot of the screen, above the home bar ("SimulatedAds/Banner"), as
//   tall as an adaptive banner for the window's width (the window taken as a phone 411 dp wide:
//   15 % of the width in dp, from 50 to 90 dp; a standard banner is 50 dp);
// - an interstitial: a full-screen panel whose Close button comes after the format's show_seconds
//   ("SimulatedAds/Interstitial/Panel/Close");
// - a rewarded video: a panel counting its show_seconds down; Skip ends it early without the
//   reward, Close (once the count-down is over) ends it with the reward reported before the close
//   ("SimulatedAds/Rewarded/Panel/Skip", ".../Close"), or after it with ads.reward_after_close.
//
// The service keeps a rewarded video ready by itself: it loads one once initialised and after each
// show, and after a failed load again on a back-off of 2, 4, 8 ... 64 s, as a mediation SDK does.
// Interstitials and banners load only when asked. Every step is a line of ads.jsonl (AdsRecord).
// The app key is checked for presence only: it is configuration and is never written anywhere.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.hpp"
#include "platform/services/ad_mediation.hpp"
#include "simulated/ad_fill.hpp"
#include "simulated/ad_overlay.hpp"
#include "simulated/ad_panel_view.hpp"
#include "simulated/ads_record.hpp"
#include "simulated/service_settings.hpp"
#include "simulated/service_timer.hpp"

namespace simulated {

class SimulatedAdMediation final : public platform::AdMediation {
 public:
  using Reachable = std::function<bool()>;

  static constexpr int kNotInitializedCode = 508;
  static constexpr int kNothingToShowCode = 509;
  static constexpr int kAnotherAdShowsCode = 510;
  /// How long after its close a late reward (ads.reward_after_close) is reported.
  static constexpr double kLateRewardSeconds = 0.5;
  static constexpr double kLongestRetrySeconds = 64.0;

  SimulatedAdMediation(AdSettings settings, engine::Handle<ServiceClock> clock, AdsRecord& record,
                       engine::Handle<AdOverlay> overlay, Reachable reachable);
  ~SimulatedAdMediation() override;

  [[nodiscard]] std::string Name() const override { return "simulated"; }
  [[nodiscard]] platform::ListenerSubscription AddListener(platform::AdMediationListener& listener) override {
    return listeners_.Add(listener);
  }

  void Initialize(const platform::AdMediationSetup& setup) override;
  [[nodiscard]] bool IsInitialized() const override { return initialized_; }
  void SetConsent(const platform::AdConsent& consent) override;
  void SetAppPaused(bool paused) override { appPaused_ = paused; }

  void LoadBanner(const platform::BannerOptions& options) override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  [[nodiscard]] int BannerHeightPixels() const override;
  [[nodiscard]] int BannerHeightPixelsFor(const platform::BannerOptions& options,
                                          int screenWidthPixels) const override {
    return BannerHeightFor(screenWidthPixels, options.adaptive);
  }

  void LoadInterstitial() override;
  [[nodiscard]] bool IsInterstitialReady() const override { return interstitial_.loaded; }
  void ShowInterstitial(std::string_view placement) override;

  void LoadRewarded() override;
  [[nodiscard]] bool IsRewardedAvailable() const override { return rewarded_.loaded; }
  void ShowRewarded(std::string_view placement) override;

  // What a player does on the panels (their buttons call these).
  /// The open interstitial's Close, once it is there; otherwise nothing.
  void CloseInterstitial();
  /// The rewarded video's Skip (early: no reward) or Close (after the count-down).
  void CloseRewarded();

  [[nodiscard]] bool IsShowingFullScreenAd() const { return showing_ != Showing::None; }
  [[nodiscard]] const platform::AdConsent& Consent() const { return consent_; }
  /// The banner's height in pixels for a window `width` pixels wide.
  [[nodiscard]] static int BannerHeightFor(int width, bool adaptive);

 private:
  enum class Showing : std::uint8_t { None, Interstitial, Rewarded };
  struct Format {
    bool loading = false;
    bool loaded = false;
    std::uint64_t generation = 0;  // a load answered after a newer one (or a destroy) is dropped
    int autoRetries = 0;           // the rewarded video's own back-off
  };

  void StartLoad(platform::AdFormat format, std::string_view source);
  void FinishLoad(platform::AdFormat format, std::uint64_t generation);
  void Notify(const std::function<void(platform::AdMediationListener&)>& call);
  /// Runs `call` in a later frame (the service's callbacks never come inside a call).
  void Later(double seconds, std::function<void()> call);
  [[nodiscard]] Format& StateOf(platform::AdFormat format);
  [[nodiscard]] AdFormatSettings& SettingsOf(platform::AdFormat format);
  void PayFor(platform::AdFormat format, const std::string& placement);

  void ShowBannerStrip(bool shown);
  FullScreenPanel& InterstitialPanel();
  FullScreenPanel& RewardedPanel();
  void TickFullScreen(std::uint64_t show);
  void EndFullScreen();

  AdSettings settings_;
  ServiceTimer timer_;
  AdsRecord& record_;
  engine::Handle<AdOverlay> overlay_;
  Reachable reachable_;
  AdFill fill_;
  platform::ListenerList<platform::AdMediationListener> listeners_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  bool initializing_ = false;
  bool initialized_ = false;
  bool appPaused_ = false;
  platform::AdConsent consent_;

  Format banner_;
  Format interstitial_;
  Format rewarded_;
  platform::BannerOptions bannerOptions_;
  bool bannerShown_ = false;
  engine::Handle<engine::SceneObject> bannerStrip_;

  Showing showing_ = Showing::None;
  std::uint64_t showSerial_ = 0;
  std::string placement_;
  double secondsLeft_ = 0.0;
  bool watched_ = false;
  bool closable_ = false;
  FullScreenPanel interstitialPanel_;
  FullScreenPanel rewardedPanel_;
};

}  // namespace simulated
