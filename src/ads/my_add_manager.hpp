#pragma once
// The ad facade: the game asks it for ads at a few fixed moments and it applies the rules that do
// not depend on the mediation service before handing the request on to the mediation wrapper
// (AdController) or the audio-ad manager. It provides the game's ad seam (an interstitial after a
// solved level, an audio ad or a banner when the next level starts, the rating prompt) and the
// screen manager's banner request. One live instance, on a persistent object the start-up scene
// makes; a later copy destroys itself.
//
// - Interstitial: the wrapper's gate (ready, and adDelay seconds since it started or the last close).
// - Leaving a level for the next (CallForAudioAdElseBanner(n), n the 1-based number of the level
//   left): an audio ad when audio ads are on ("ShowAudioAds"), the game's sound is on ("IsSound"),
//   n >= 4 and n is even; otherwise the banner, unless an audio ad is playing.
// - Banner requests while an audio ad plays are ignored; the audio-ad manager asks again after it.
// - Rewarded video: refused without the internet, within 3 s of the last request that passed this
//   debounce (a refused press still counts), and when the wrapper has no video ready or one closed
//   less than AdDelayReward seconds ago. The requester then hears at once that none is available.
// - Its own interstitial timer ("InterstitialAdDelay" seconds since it started or the last close)
//   is read only by CanShowIntersitialAd, which the game does not ask.
// - While a full-screen ad is up the game's music and effects are stopped, and come back after.
//
// All timers compare the device's local clock with a stored time: setting the clock back holds a
// gate until the clock passes that time again; setting it forward opens it at once.
//
// Its trace lines ("Vanto: AdaptiveBanner", ...) are info lines: they come at every level change
// and belong in the log file, not on the terminal.

#include "ads/ad_controller.hpp"
#include "engine/clock/date_time.hpp"
#include "engine/core/component.hpp"
#include "engine/routine/routine.hpp"
#include "game/services/ads_facade.hpp"
#include "platform/services/ad_mediation.hpp"
#include "ui/services/banner_ads.hpp"

namespace Korb {

class MyAddManager final : public engine::Component,
                           public Pintara::IGameAds,
                           public IBannerAds,
                           public platform::AdMediationListener {
 public:
  /// Seconds between rewarded requests that are looked at.
  static constexpr double kRewardedDebounceSeconds = 3.0;

  [[nodiscard]] static MyAddManager* Instance();

  /// Reference time of the facade's own interstitial timer.
  static inline engine::DateTime InterstitialVideoAd_Delay;
  /// The last rewarded request that passed the debounce (the minimum date: the first one passes).
  static inline engine::DateTime VRclicked_Delay;
  /// Set one frame after the facade starts.
  static inline bool CanShowAOA = false;

  // The game's ad seam.
  void CallForAudioAdElseBanner(int lvl) override;
  void MyRequestFor_InterstitilAd() override;
  void MyRequestFor_NativeRateUs() override;
  // The screen manager's banner.
  void MyRequestFor_AdaptiveBanner() override;
  void MyRequestFor_HideAdaptiveBanner();

  /// Asks the wrapper for a rewarded video for `request` when the gate allows; otherwise the
  /// requester hears Unavailable at once. Returns whether it went to the wrapper.
  bool MyRequestFor_RewardedAdd(AdController::RewardedRequest request);

  [[nodiscard]] bool CanShowIntersitialAd() const;
  [[nodiscard]] static bool CanShow_NativeBanner();
  void MyRequestFor_NativeBanner();
  void MyRequestFor_HideNativeBanner();
  void MyRequestFor_CustomizedRateUs();

  // The mediation's events the facade hears besides the wrapper (log lines; the close resets its timer).
  void OnAdLoadFailed(platform::AdFormat format, const platform::ServiceError& error) override;
  void OnAdOpened(platform::AdFormat format, const std::string& placement) override;
  void OnAdShowFailed(platform::AdFormat format, const std::string& placement,
                      const platform::ServiceError& error) override;
  void OnAdClosed(platform::AdFormat format, const std::string& placement) override;

  /// Every static back to its launch value (tests).
  static void ResetForLaunch();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] bool Check_InterstitialDelay() const;
  [[nodiscard]] static bool CanClickOnVideoRewardedButton();
  [[nodiscard]] bool CanShowRewardedAd() const;
  static void MyRequestFor_AudioAd();
  void Activate_CanShowAOA();
  engine::Routine WaitThenAllowAppOpen();

  bool primary_ = false;
  engine::RoutineHandle allowAppOpen_;
  platform::ListenerSubscription subscription_;
  int soundListener_ = 0;
  bool soundHeld_ = false;
  Pintara::GameAdsRegistration gameAds_;
  BannerAdsRegistration bannerAds_;
};

}  // namespace Korb
