#pragma once
// The only component that talks to the ad-mediation service: it starts the service with the app key
// (configuration) and the player's consent, loads and shows banners, interstitials and rewarded
// videos, retries failed loads on a capped back-off, decides at a rewarded video's close whether
// its reward was earned, and raises the events the game listens to. It lives on a persistent object
// made by the start-up scene, once per run (a second one destroys itself untouched). The pacing
// gates are the facade's (MyAddManager) and this wrapper's interstitial interval.
//
// Interstitials: shown when the service has one ready and adDelay seconds have passed since the
// wrapper started or the last interstitial closed (on the device's local clock, so a clock set back
// holds the gate until it passes the reference again). A failed load is retried after 2, 4, 8, 16,
// 32, then 64 s; while a retry waits, nobody's request starts another load, so nothing loads faster
// than the back-off. The next interstitial loads after every close and every failed display.
//
// Banners: one banner, adaptive or standard, at bannerPosition. A failed load is retried on the same
// back-off until the first banner of the run has loaded; one load is under way at a time, one retry
// waits at a time, and a request meanwhile waits for them. From the first banner request on, the layout keeps the
// banner's room (Korb::BannerSpace: the height the service gives a banner on this screen), whether one shows at the
// moment or not, so nothing on the screen moves when a banner loads, goes for an audio ad or comes back: a banner never
// lies over the board or a button, and never shifts the board under a finger.
//
// Rewarded videos: ShowRewardedFor takes the request of whoever asked; the wrapper records it with
// the video that actually opens, and the decision at its close reaches that requester alone, once:
// granted when the service reported the reward, else cancelled. A reward the service reports after
// the close (before the next rewarded video opens) is granted then, at most once per video.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock/date_time.hpp"
#include "engine/core/component.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/ui_event.hpp"
#include "platform/services/ad_mediation.hpp"

class AdController final : public engine::Component, public platform::AdMediationListener {
 public:
  enum class AdType : std::uint8_t {
    STATIC = 0,
    INTERSTITIAL = 1,
    REWARDED = 2,
    REWARDED_INTERSTITIAL = 3,
    NO_AD = 4,
    OPEN_AD = 5,
    OPEN_AD_ALT = 6,
    INTERSTITIAL_LIMITED = 7,
    AudioAd = 8,
  };
  enum class BannerAdTypes : std::uint8_t { BANNER = 0, ADAPTIVE = 1, NATIVE = 2, IDLE_NATIVE = 3 };

  /// How a rewarded video asked for by a requester ended for it.
  enum class RewardOutcome : std::uint8_t {
    Granted,      // the reward was earned (also when it was reported after the close)
    Cancelled,    // closed before the reward was reported
    Unavailable,  // none was available, another was showing, or it failed to show
  };
  struct RewardedRequest {
    /// What the video is for ("main_Hints", "shape_3"): the service's placement.
    std::string placement;
    /// Told how the video shown for this request ended. Cancelled may be followed by one Granted,
    /// when the service reports the reward late.
    std::function<void(RewardOutcome)> onOutcome;
  };

  [[nodiscard]] static const char* NameOf(AdType type);
  [[nodiscard]] static const char* NameOf(BannerAdTypes type);

  // Scene settings.
  bool isAdaptiveBanner = false;
  bool shouldBannerIgnoreNotchArea = false;
  bool showBannerOnIntialization = false;
  platform::BannerPosition bannerPosition = platform::BannerPosition::Bottom;
  bool shouldResetIntersititialTimeOnReward = false;
  bool dontDestroyOnLoad = true;
  /// The app's key with the mediation service: configuration, never logged.
  std::string appKey;
  /// What the player allowed, handed to the service when it starts.
  platform::AdConsent consent;

  // Static events the game subscribes to (each listener with its owner).
  static inline engine::ui::UiEvent<> gaveRewardMethod;
  static inline engine::ui::UiEvent<> cancelRewardedAdMethod;
  static inline engine::ui::UiEvent<> noRewardedVideoMethod;
  static inline engine::ui::UiEvent<> reviewDialogMethod;
  static inline engine::ui::UiEvent<bool> updateGameSoundMethod;
  static inline engine::ui::UiEvent<const std::map<std::string, std::string>&> onRemoteConfigSuccess;

  /// The live wrapper; null, with an error line, when there is none.
  [[nodiscard]] static AdController* Instance();
  /// The live wrapper, or null (no line).
  [[nodiscard]] static AdController* Existing();

  void ShowAd(AdType type);
  /// A rewarded video for `request` (the rewarded routine without the facade's gate).
  void ShowRewardedFor(RewardedRequest request);
  void LoadAd(AdType type);
  void ShowBannerAd(BannerAdTypes type);
  void HideBannerAd(BannerAdTypes type);
  void DestroyBannerAd(BannerAdTypes type) { HideBannerAd(type); }
  void HideBanner();
  void ToggleBannerVisibility(bool show);
  [[nodiscard]] bool IsRewardedAdAvailable() const;
  [[nodiscard]] static bool IsBannerAdReadyToLoad();
  [[nodiscard]] bool IsBannerAdAvailable() const;
  [[nodiscard]] bool IsRewardedAdReadyToLoad() const;
  [[nodiscard]] bool IsInterstitialReady() const;
  /// Whether a rewarded video is being asked for or is on screen (a second request is refused).
  [[nodiscard]] bool IsShowingRewardedAd() const;
  void PromptRateMenu(bool ratePopUp);
  void NoAdAvailable();
  void ResetInterstitialTime();
  void UpdateGame_Sounds_Banners(bool status) { UpdateGameSound(status); }
  void OnRemoteConfigFetched(const std::map<std::string, std::string>& values) { onRemoteConfigSuccess.Invoke(values); }
  void resetRewardedAdisbeingLoaded() { isRewardedAdisbeingLoaded = false; }

  /// 2^min(6, attempt) seconds: the wait before the next load after `attempt` failures in a row.
  [[nodiscard]] static double BackOffSeconds(int attempt);

  // Run-time state.
  bool isSdkInitialized = false;
  int bannerRetryAttempt = 0;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  bool isBannerAdShowing = false;
  bool isBannerAdisbeingLoaded = false;
  bool isInterstitialAdisbeingLoaded = false;
  bool isRewardedAdisbeingLoaded = false;
  bool canDestoryBanner = true;
  engine::DateTime currentTime_Interstitial;
  engine::DateTime currentTime_Rewarded;

  // The service's events.
  void OnInitialized() override;
  void OnInitializationFailed(const platform::ServiceError& error) override;
  void OnAdLoaded(platform::AdFormat format) override;
  void OnAdLoadFailed(platform::AdFormat format, const platform::ServiceError& error) override;
  void OnAdOpened(platform::AdFormat format, const std::string& placement) override;
  void OnAdShowFailed(platform::AdFormat format, const std::string& placement,
                      const platform::ServiceError& error) override;
  void OnAdClosed(platform::AdFormat format, const std::string& placement) override;
  void OnAdRewarded(const std::string& placement) override;
  void OnPaidImpression(const platform::PaidImpression& impression) override;

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  enum class Retry : std::uint8_t { Banner, Interstitial, Rewarded };
  struct RewardedShow {
    RewardedRequest request;
    bool rewarded = false;
    bool closed = false;
    bool decided = false;  // granted or cancelled: the requester has heard
    bool paid = false;
  };

  void StartService();
  void ShowInterstitial();
  void ShowRewarded(RewardedRequest request);
  void LoadInterstitial();
  void ShowBanner();
  void LoadBanner();
  /// The banner's room at its edge: what the service gives a banner on this screen, or what the one
  /// showing takes when that is more.
  void KeepBannerRoom();
  void UpdateGameSound(bool status);
  void GaveReward(RewardedShow& show);
  void CancelReward(RewardedShow& show);
  void RetryAfterBackOff(Retry which, int attempt);
  /// A load that came meanwhile makes the waiting retry moot.
  void CancelRetry(Retry which);
  engine::Routine RetryRoutine(double seconds, Retry which);
  [[nodiscard]] bool Retrying(Retry which) const;

  platform::ListenerSubscription subscription_;
  bool primary_ = false;        // this is the run's wrapper (not a copy that destroys itself)
  bool bannerLoading_ = false;  // a banner load of either kind is under way
  bool retrying_[3] = {false, false, false};
  engine::RoutineHandle retries_[3];
  std::optional<RewardedShow> pending_;  // asked to show, not opened yet
  std::optional<RewardedShow> shown_;    // the last one that opened (kept after its close for a late reward)
};
