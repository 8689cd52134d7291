/*
 * Runs interstitials, rewarded videos and banners over one mediation service. Awake claims the
 * run's single instance, subscribes to the service and starts it; after that, requests go down
 * through the Show and Load methods and results come back through the On... events. A rewarded
 * request passes through two records: pending_ until the video opens, then shown_, which is kept
 * after the close so that a late reward still finds its requester. Retries share one back-off,
 * with at most one waiting for each kind. Full-screen ads mute the game and raise resumeFromAds
 * before they show; their close or failure undoes both.
 */
#include "ads/ad_controller.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ads/ad_analytics.hpp"
#include "ads/ad_constants.hpp"
#include "ads/device_profile_step.hpp"
#include "core/services/platform_service_locators.hpp"
#include "engine/clock/clock.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/objects.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "ui/services/banner_ads.hpp"

namespace {

using platform::AdFormat;

constexpr const char* kInterstitialPlacement = "DefaultInterstitial";

// The one place that records which wrapper is the run's own. Awake fills it, and Instance and
// Existing both read it.
engine::Handle<AdController>& Current() {
  static engine::Handle<AdController> instance;
  return instance;
}

platform::AdMediation& Service() { return Korb::AdMediations::Get(); }

Korb::BannerEdge EdgeOf(platform::BannerPosition position) {
  return position == platform::BannerPosition::Top ? Korb::BannerEdge::Top : Korb::BannerEdge::Bottom;
}

}  // namespace

const char* AdController::NameOf(AdType type) {
  // There is no default case, so a compiler can warn when a new AdType has no name here; the
  // return after the switch covers values outside the enum. The names go to analytics as they
  // stand, so changing one splits its statistics.
  switch (type) {
    case AdType::STATIC:
      return "STATIC";
    case AdType::INTERSTITIAL:
      return "INTERSTITIAL";
    case AdType::REWARDED:
      return "REWARDED";
    case AdType::REWARDED_INTERSTITIAL:
      return "REWARDED_INTERSTITIAL";
    case AdType::NO_AD:
      return "NO_AD";
    case AdType::OPEN_AD:
      return "OPEN_AD";
    case AdType::OPEN_AD_ALT:
      return "OPEN_AD_ALT";
    case AdType::INTERSTITIAL_LIMITED:
      return "INTERSTITIAL_LIMITED";
    case AdType::AudioAd:
      return "AudioAd";
  }
  return "NO_AD";
}

const char* AdController::NameOf(BannerAdTypes type) {
  switch (type) {
    case BannerAdTypes::BANNER:
      return "BANNER";
    case BannerAdTypes::ADAPTIVE:
      return "ADAPTIVE";
    case BannerAdTypes::NATIVE:
      return "NATIVE";
    case BannerAdTypes::IDLE_NATIVE:
      return "IDLE_NATIVE";
  }
  return "BANNER";
}

// For callers that need a wrapper: a missing one is logged as an error. Existing() asks the same
// question silently, for callers that can do without.
AdController* AdController::Instance() {
  AdController* live = Existing();
  if (live == nullptr) {
    engine::Log::Error("AdController instance is null. Make sure the instance is initialized before accessing it.");
  }
  return live;
}

AdController* AdController::Existing() { return Current().Get(); }

// Doubles with each failure and stops growing at the sixth: attempt 1 waits 2 seconds, 3 waits 8,
// 6 waits 64, and 10 still waits 64. The lower clamp keeps a negative attempt from giving a
// fraction of a second.
double AdController::BackOffSeconds(int attempt) { return std::pow(2.0, std::clamp(attempt, 0, 6)); }

// Start-up -------------------------------------------------------------------------------------------

void AdController::Awake() {
  if (AdController* other = Existing(); other != nullptr && other != this) {
    // A scene that brings its own wrapper: the run's one stays, untouched.
    engine::Destroy(&Object());
    return;
  }
  Current().Reset(this);
  // Marks the wrapper that holds the subscription and the banner room. A duplicate returned above
  // without it, and so skips the clean-up in OnDestroy.
  primary_ = true;
  if (dontDestroyOnLoad) engine::DontDestroyOnLoad(Object());
  AdConstants::CountGameSession();
  if (IsBannerAdReadyToLoad()) {
    engine::Log::Info("-------- Initializing Banner ad --------");
    isBannerAdShowing = false;
  }
  // The pacing timer starts at launch, so with an adDelay of 30 no interstitial shows in the first
  // 30 seconds, even if one is loaded.
  ResetInterstitialTime();
  engine::Log::Info("-------- Initializing interstitial Ad --------");
  isInterstitialAdisbeingLoaded = false;
  // Subscribed before StartService, so that no start-up event of the service can come before the
  // listener is there.
  subscription_ = Service().AddListener(*this);
  // The device profile may change the switches and delays in AdConstants, so it is applied before
  // the service starts and OnInitialized asks for the first banner. Without the component the
  // launch values stand.
  if (auto* profile = GetComponent<ads::DeviceProfileStep>()) profile->ApplyDeviceSettings();
  engine::Log::Info("Start adcontroller");
  StartService();
}

void AdController::StartService() {
  engine::Log::Info("[AdController] Starting the ad mediation ({})", Service().Name());
  platform::AdMediationSetup setup;
  setup.appKey = appKey;  // configuration: never written to a log
  setup.consent = consent;
  setup.pauseGameDuringFullScreenAds = true;
  engine::Log::Info("[AdController] Consent given: {}, do not sell: {}, child directed: {}", consent.consentGiven,
                    consent.doNotSell, consent.childDirected);
  Service().Initialize(setup);
  engine::Log::Info("[AdController] The ad mediation was asked to start");
}

void AdController::OnInitialized() {
  AdConstants::DebugGreen("-------- IS SDK INITILIZATION COMPLETE--------");
  isSdkInitialized = true;
  // No banner is up at this point, so ShowBanner reserves the room and starts a load; OnAdLoaded
  // then puts the banner on screen.
  if (showBannerOnIntialization) ShowBanner();
  LoadInterstitial();
}

void AdController::OnInitializationFailed(const platform::ServiceError& error) {
  engine::Log::Warning("[AdController] The ad mediation did not start: {} ({})", error.message, error.code);
}

void AdController::OnApplicationPause(bool paused) { Service().SetAppPaused(paused); }

void AdController::OnDestroy() {
  // A duplicate wrapper that Awake turned away must not clear the banner room, which belongs to
  // the run's own wrapper.
  if (!primary_) return;
  // The subscription goes first, so that the service no longer reports to an object that is being
  // torn down.
  subscription_ = {};
  // Whoever waits for a video hears once how it ended, also when the wrapper goes first.
  if (pending_ && pending_->request.onOutcome) {
    // The callback is moved out and the record cleared before the call, so that code run by the
    // callback finds no video pending.
    const auto onOutcome = std::move(pending_->request.onOutcome);
    pending_.reset();
    onOutcome(RewardOutcome::Unavailable);
  }
  Korb::BannerSpace::Set(EdgeOf(bannerPosition), 0);
}

// Requests ----------------------------------------------------------------------------------------

void AdController::ShowAd(AdType type) {
  switch (type) {
    case AdType::STATIC:
    case AdType::INTERSTITIAL:
      ShowInterstitial();
      return;
    case AdType::REWARDED:
    case AdType::REWARDED_INTERSTITIAL:
      // No callback goes with this request, so its caller learns the result only through the
      // wrapper's own events: gaveRewardMethod, cancelRewardedAdMethod or noRewardedVideoMethod.
      ShowRewarded({"DefaultRewardedVideo", nullptr});
      return;
    default:
      return;
  }
}

void AdController::ShowRewardedFor(RewardedRequest request) { ShowRewarded(std::move(request)); }

void AdController::LoadAd(AdType type) {
  if (type == AdType::STATIC || type == AdType::INTERSTITIAL) LoadInterstitial();
}

bool AdController::IsInterstitialReady() const { return Service().IsInterstitialReady(); }

bool AdController::IsRewardedAdAvailable() const {
  // Three conditions must hold: a video at the service, the format switched on, and the pause
  // since the last close run out. With AdDelayReward at 1, a video closed at 12:00:00 allows the
  // next from 12:00:01.
  const engine::DateTime now = engine::Clock::Now();
  return Service().IsRewardedAvailable() && AdConstants::showRewardedAd &&
         now >= currentTime_Rewarded.AddSeconds(AdConstants::AdDelayReward);
}

bool AdController::IsBannerAdReadyToLoad() { return AdConstants::showBannerAd; }
bool AdController::IsBannerAdAvailable() const { return AdConstants::showBannerAd && !isBannerAdisbeingLoaded; }
bool AdController::IsRewardedAdReadyToLoad() const { return AdConstants::showRewardedAd && !isRewardedAdisbeingLoaded; }

// Covers the whole life of a show: pending_ from the request to the open, shown_ from the open to
// the close. A closed shown_ no longer counts, though it stays in place for a late reward.
bool AdController::IsShowingRewardedAd() const { return pending_.has_value() || (shown_ && !shown_->closed); }

void AdController::ResetInterstitialTime() { currentTime_Interstitial = engine::Clock::Now(); }

void AdController::PromptRateMenu(bool /*ratePopUp*/) {
  if (!AdConstants::shouldDisplayRateMenu()) return;
  // The banner is taken down before the dialog is raised, and nothing here brings it back; that
  // takes a new ShowBanner.
  HideBanner();
  reviewDialogMethod.Invoke();
}

void AdController::NoAdAvailable() {
  engine::Log::Info("-------- No Rewarded Ad Available --------");
  noRewardedVideoMethod.Invoke();
}

void AdController::UpdateGameSound(bool status) {
  engine::Log::Info("-------- Game Sound => {} --------", status ? "ON" : "OFF");
  updateGameSoundMethod.Invoke(status);
}

// Back-off ------------------------------------------------------------------------------------------

bool AdController::Retrying(Retry which) const { return retrying_[static_cast<int>(which)]; }

void AdController::RetryAfterBackOff(Retry which, int attempt) {
  // A failure that arrives while a retry waits neither restarts nor lengthens the wait, though its
  // caller has already counted the attempt; the higher count tells at the next back-off.
  if (Retrying(which)) return;  // one retry waits at a time
  retrying_[static_cast<int>(which)] = true;
  retries_[static_cast<int>(which)] = StartRoutine(RetryRoutine(BackOffSeconds(attempt), which));
}

void AdController::CancelRetry(Retry which) {
  if (!Retrying(which)) return;
  StopRoutine(retries_[static_cast<int>(which)]);
  // A stopped routine never reaches its own clearing of the flag, so it is cleared here. Left set,
  // it would block LoadBanner and LoadInterstitial from then on.
  retrying_[static_cast<int>(which)] = false;
}

engine::Routine AdController::RetryRoutine(double seconds, Retry which) {
  // On real time: a paused game's ads still load, as a phone's do.
  co_await engine::WaitForSecondsRealtime{static_cast<float>(seconds)};
  // Must come before the loads below: LoadBanner and LoadInterstitial return at once while their
  // retry is marked as waiting, so the retry would otherwise do nothing.
  retrying_[static_cast<int>(which)] = false;
  switch (which) {
    case Retry::Banner:
      LoadBanner();
      break;
    case Retry::Interstitial:
      LoadInterstitial();
      break;
    case Retry::Rewarded:
      Service().LoadRewarded();
      break;
  }
}

// Interstitials ----------------------------------------------------------------------------------------

void AdController::LoadInterstitial() {
  // One load at a time, none while a retry waits, and none for an interstitial already there.
  if (isInterstitialAdisbeingLoaded || Retrying(Retry::Interstitial) || Service().IsInterstitialReady()) return;
  Service().LoadInterstitial();
  isInterstitialAdisbeingLoaded = true;
}

void AdController::ShowInterstitial() {
  const engine::DateTime now = engine::Clock::Now();
  // Both a loaded ad and the elapsed pause are needed: with an adDelay of 30 and the timer last
  // reset at 12:00:00, a request at 12:00:29 is refused and one at 12:00:30 shows. The delay is
  // read at each request, so a change by the device profile takes effect at once.
  if (Service().IsInterstitialReady() && now >= currentTime_Interstitial.AddSeconds(AdConstants::adDelay)) {
    ads::AdAnalytics::Get().AdAnalysis(NameOf(AdType::INTERSTITIAL));
    // The game is muted and resumeFromAds raised before the service is called. OnAdClosed and
    // OnAdShowFailed both reverse the two, so any new way for a show to end has to do the same.
    UpdateGameSound(false);
    AdConstants::resumeFromAds = true;
    Service().ShowInterstitial(kInterstitialPlacement);
    return;
  }
  engine::Log::Info("-------- Interstitial Ad is not ready yet --------");
  // A refused request is not queued. It only makes sure that an ad is on its way for a later one;
  // if the timer was the reason, the ad is already there and LoadInterstitial does nothing.
  LoadInterstitial();
}

// Rewarded videos -------------------------------------------------------------------------------------

void AdController::ShowRewarded(RewardedRequest request) {
  AdConstants::sawRewarded = false;
  if (IsShowingRewardedAd()) {
    engine::Log::Warning("[AdController] A rewarded video for {} was asked for while another is up", request.placement);
    // The second requester is turned down at once and the show in progress keeps its own record.
    // noRewardedVideoMethod stays quiet here, unlike in the refusal below.
    if (request.onOutcome) request.onOutcome(RewardOutcome::Unavailable);
    return;
  }
  if (!IsRewardedAdAvailable()) {
    engine::Log::Info("-------- Rewarded Ad is not ready yet --------");
    NoAdAvailable();
    if (request.onOutcome) request.onOutcome(RewardOutcome::Unavailable);
    return;
  }
  ads::AdAnalytics::Get().AdAnalysis(NameOf(AdType::REWARDED));
  UpdateGameSound(false);
  AdConstants::resumeFromAds = true;
  // Copied because the request is moved into pending_ on the next line and its placement could not
  // be read from it afterwards.
  const std::string placement = request.placement;
  // Stored before the service is asked, because the events find their requester by comparing
  // placements with this record.
  pending_ = RewardedShow{std::move(request)};
  Service().ShowRewarded(placement);
}

void AdController::GaveReward(RewardedShow& show) {
  if (show.paid) return;  // one video pays once
  // Marked before the event and the callback run, so that a repeated report reaching this method
  // from inside them cannot pay a second time.
  show.paid = true;
  show.decided = true;
  engine::Log::Info("DecideForReward GaveReward");
  // When this is set, a paid reward also postpones the next interstitial by a full adDelay counted
  // from now.
  if (shouldResetIntersititialTimeOnReward) ResetInterstitialTime();
  engine::Log::Info("-------- Gave Reward --------");
  gaveRewardMethod.Invoke();
  if (show.request.onOutcome) show.request.onOutcome(RewardOutcome::Granted);
}

void AdController::CancelReward(RewardedShow& show) {
  // A cancel does not rule out a later payment: paid stays false, so a reward reported after the
  // close still goes through GaveReward. The requester then hears Cancelled first and Granted
  // afterwards, and has to cope with both.
  show.decided = true;
  engine::Log::Info("DecideForReward CancelReward");
  engine::Log::Info("-------- Reward Skipped --------");
  cancelRewardedAdMethod.Invoke();
  if (show.request.onOutcome) show.request.onOutcome(RewardOutcome::Cancelled);
}

// The service's events ----------------------------------------------------------------------------------

void AdController::OnAdLoaded(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: {
      engine::Log::Info("-------- Banner ad Loaded ");
      // The service shows a banner as soon as it has loaded; the layout makes room at once.
      ads::AdAnalytics::Get().AdAnalysis(NameOf(isAdaptiveBanner ? BannerAdTypes::ADAPTIVE : BannerAdTypes::BANNER));
      // The banner is here, so a waiting retry would only load another one over it. The attempt
      // count also returns to zero, which makes the next failure wait 2 seconds again.
      CancelRetry(Retry::Banner);
      bannerLoading_ = false;
      canDestoryBanner = false;
      isBannerAdShowing = true;
      isBannerAdisbeingLoaded = false;
      bannerRetryAttempt = 0;
      // Shown first and measured afterwards, so that KeepBannerRoom can take the height of the
      // loaded banner into account.
      Service().ShowBanner();
      KeepBannerRoom();
      return;
    }
    case AdFormat::Interstitial:
      engine::Log::Info("-------- Interstitial loaded --------");
      CancelRetry(Retry::Interstitial);
      interstitialRetryAttempt = 0;
      isInterstitialAdisbeingLoaded = false;
      return;
    case AdFormat::Rewarded:
      engine::Log::Info("-------- Rewarded ad loaded --------");
      CancelRetry(Retry::Rewarded);
      isRewardedAdisbeingLoaded = false;
      rewardedRetryAttempt = 0;
      return;
  }
}

void AdController::OnAdLoadFailed(AdFormat format, const platform::ServiceError& error) {
  switch (format) {
    case AdFormat::Banner:
      engine::Log::Info("-------- Banner ad failed to load with error code: {} --------", error.message);
      isBannerAdShowing = false;
      isBannerAdisbeingLoaded = false;
      bannerLoading_ = false;
      ++bannerRetryAttempt;
      // Until the first banner of the run has loaded; after that the next request loads again.
      if (canDestoryBanner) RetryAfterBackOff(Retry::Banner, bannerRetryAttempt);
      showBannerOnIntialization = false;
      return;
    case AdFormat::Interstitial:
      ++interstitialRetryAttempt;
      engine::Log::Info("-------- Interstitial failed to load with error code: {} --------", error.message);
      // Cleared so that the retry can load: LoadInterstitial refuses while this flag is set.
      isInterstitialAdisbeingLoaded = false;
      RetryAfterBackOff(Retry::Interstitial, interstitialRetryAttempt);
      return;
    case AdFormat::Rewarded:
      // The service keeps trying by itself; the facade logs the unavailability.
      return;
  }
}

void AdController::OnAdOpened(AdFormat format, const std::string& placement) {
  // Interstitials and banners keep no record of who asked, so their opening changes nothing here.
  if (format != AdFormat::Rewarded) return;
  if (pending_ && pending_->request.placement == placement) {
    // The requester is the one whose video shows now; an earlier video's late reward goes nowhere.
    shown_ = std::move(pending_);
    // Moving from an optional leaves it holding a moved-from value. Without the reset pending_
    // would still count as a show, and IsShowingRewardedAd would refuse every later request.
    pending_.reset();
    return;
  }
  engine::Log::Warning("[AdController] A rewarded video for {} opened that nobody asked for: it pays nobody",
                       placement);
  // A record without a requester still makes IsShowingRewardedAd true, so no other video is
  // started over this one before it closes.
  shown_ = RewardedShow{{placement, nullptr}};
}

void AdController::OnAdRewarded(const std::string& placement) {
  engine::Log::Info("-------- Rewarded ad received reward --------");
  RewardedShow* show = nullptr;
  // The show on screen is tried first. One that already has its reward is passed over, so a
  // repeated report does not count for it again.
  if (shown_ && shown_->request.placement == placement && !shown_->rewarded) {
    show = &*shown_;
  } else if (pending_ && pending_->request.placement == placement && !pending_->rewarded) {
    show = &*pending_;  // reported before its open
  }
  if (show == nullptr) {
    engine::Log::Warning("[AdController] A reward for {} that no video on show was waiting for: nobody is paid",
                         placement);
    return;
  }
  // While the video is still up the reward is only noted. OnAdClosed pays it, after the game sound
  // is back on.
  show->rewarded = true;
  AdConstants::sawRewarded = true;
  // Reported after the close: the reward is granted now, once.
  if (show->closed) GaveReward(*show);
}

void AdController::OnAdClosed(AdFormat format, const std::string& placement) {
  if (format == AdFormat::Interstitial) {
    AdConstants::resumeFromAds = false;
    engine::Log::Info("-------- Interstitial dismissed --------");
    // The pause between interstitials runs from the close, not from the show, so a long ad does
    // not use up part of it.
    ResetInterstitialTime();
    UpdateGameSound(true);
    LoadInterstitial();
    return;
  }
  if (format != AdFormat::Rewarded) return;
  AdConstants::resumeFromAds = false;
  engine::Log::Info("-------- Rewarded ad dismissed --------");
  currentTime_Rewarded = engine::Clock::Now();
  UpdateGameSound(true);
  if (pending_ && pending_->request.placement == placement) {
    shown_ = std::move(pending_);  // closed without a reported open
    pending_.reset();
  }
  // A close that matches no open show, or repeats an earlier one, ends here; otherwise a second
  // close could cancel or pay the same show again.
  if (!shown_ || shown_->request.placement != placement || shown_->closed) return;
  shown_->closed = true;
  if (shown_->rewarded) {
    GaveReward(*shown_);
  } else {
    CancelReward(*shown_);
  }
}

void AdController::OnAdShowFailed(AdFormat format, const std::string& placement, const platform::ServiceError& error) {
  if (format == AdFormat::Interstitial) {
    AdConstants::resumeFromAds = false;
    engine::Log::Info("-------- Interstitial failed to display with error code: {} --------", error.message);
    UpdateGameSound(true);
    // The pacing timer is not reset, since the player saw no ad: the next request may show as soon
    // as another interstitial has loaded.
    LoadInterstitial();
    return;
  }
  if (format != AdFormat::Rewarded) return;
  ++rewardedRetryAttempt;
  AdConstants::resumeFromAds = false;
  engine::Log::Info("-------- Rewarded ad failed to display --------");
  UpdateGameSound(true);
  NoAdAvailable();
  // The service keeps a video ready by itself; after a failed display it is asked again, no sooner
  // than the back-off allows.
  RetryAfterBackOff(Retry::Rewarded, rewardedRetryAttempt);
  if (pending_ && pending_->request.placement == placement) {
    // Taken out and the record cleared before the call, so a callback that asks for another video
    // at once is not refused because this one still seems to be up.
    const auto onOutcome = std::move(pending_->request.onOutcome);
    pending_.reset();
    if (onOutcome) onOutcome(RewardOutcome::Unavailable);
  }
}

void AdController::OnPaidImpression(const platform::PaidImpression& impression) {
  ads::AdAnalytics::Get().PaidAdAnalytics(impression);
}

// Banners -------------------------------------------------------------------------------------------------

void AdController::ShowBannerAd(BannerAdTypes type) {
  // The other types all lead to the same single banner. What gets loaded depends on
  // isAdaptiveBanner, not on the type passed in.
  if (type == BannerAdTypes::IDLE_NATIVE) return;
  ShowBanner();
}

void AdController::HideBannerAd(BannerAdTypes type) {
  if (type == BannerAdTypes::IDLE_NATIVE) return;
  HideBanner();
}

void AdController::ShowBanner() {
  engine::Log::Info("-------- Banner show called--------");
  if (!IsBannerAdReadyToLoad()) return;
  // Room is reserved before the load, so the layout has already settled when the banner arrives.
  KeepBannerRoom();
  if (!isBannerAdShowing) {
    LoadBanner();
    return;
  }
  engine::Log::Info("-------- Showing banner ad --------");
  Service().ShowBanner();
}

void AdController::KeepBannerRoom() {
  platform::BannerOptions options;
  options.adaptive = isAdaptiveBanner;
  options.position = bannerPosition;
  const engine::Engine* engine = engine::Engine::Current();
  const int width = engine != nullptr ? engine->ScreenSize().width : 0;
  // Takes the larger of the height expected for these options and the height the service reports
  // now, so neither an estimate nor a taller real banner is cut short: 150 expected and 168
  // reported reserve 168. Without a running engine the width passed is 0.
  const int room = std::max(Service().BannerHeightPixelsFor(options, width), Service().BannerHeightPixels());
  Korb::BannerSpace::Set(EdgeOf(bannerPosition), room);
}

void AdController::LoadBanner() {
  // A request while a load is under way or a retry waits waits for them: a failing network is asked
  // no faster than the back-off, and no load is thrown away by the next.
  if (bannerLoading_ || Retrying(Retry::Banner)) return;
  // Set for both kinds of banner, unlike isBannerAdisbeingLoaded below, so this is the flag that
  // holds back a second load. OnAdLoaded, OnAdLoadFailed and HideBanner clear it.
  bannerLoading_ = true;
  platform::BannerOptions options;
  options.adaptive = isAdaptiveBanner;
  options.position = bannerPosition;
  options.respectDisplayCutout = shouldBannerIgnoreNotchArea;
  if (isAdaptiveBanner) {
    engine::Log::Info("-------- Loading Adaptive ad --------");
    Service().LoadBanner(options);
    return;
  }
  Service().LoadBanner(options);
  engine::Log::Info("-------- Loading Banner ad --------");
  isBannerAdisbeingLoaded = true;
}

void AdController::HideBanner() {
  // The banner is destroyed rather than covered, so this flag must drop with it: the next
  // ShowBanner then loads a new one instead of showing one that is gone.
  isBannerAdShowing = false;
  engine::Log::Info("-------- Hiding Banner ad --------");
  // Its room stays: the next banner comes back into it without moving the game.
  Service().DestroyBanner();
  bannerLoading_ = false;  // a load under way is dropped with it
}

void AdController::ToggleBannerVisibility(bool show) {
  // Acts only on a banner that is up. Hiding goes through HideBanner, which clears the flag, so a
  // later call with true does nothing and the banner returns only through ShowBanner.
  if (!isBannerAdShowing) return;
  if (show) {
    Service().ShowBanner();
  } else {
    HideBanner();
  }
}
