/*
 * Filters the game's ad requests and hands those that pass to the mediation wrapper, the audio-ad
 * manager or the rating prompt. Awake claims the live slot and installs this object as the
 * provider of both ad seams; OnEnable then subscribes to the mediation events and the wrapper's
 * sound signal, and OnDisable drops both. The two timestamps are static, so they belong to the run
 * and not to the object, though OnEnable restarts the interstitial one. Requests that need the
 * wrapper look it up each time and tolerate its absence.
 */
#include "ads/my_add_manager.hpp"

#include "ads/ad_constants.hpp"
#include "ads/audio_ad_manager.hpp"
#include "ads/game_sound_pause.hpp"
#include "ads/review_prompts.hpp"
#include "core/services/platform_service_locators.hpp"
#include "core/settings/constant_s.hpp"
#include "engine/clock/clock.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/objects.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"

namespace Korb {
namespace {

using platform::AdFormat;

engine::Handle<MyAddManager>& Current() {
  static engine::Handle<MyAddManager> instance;
  return instance;
}

}  // namespace

MyAddManager* MyAddManager::Instance() { return Current().Get(); }

void MyAddManager::ResetForLaunch() {
  InterstitialVideoAd_Delay = {};
  VRclicked_Delay = engine::DateTime::MinValue();
  CanShowAOA = false;
}

void MyAddManager::Awake() {
  if (MyAddManager* other = Instance(); other != nullptr && other != this) {
    engine::Destroy(&Object());
    return;
  }
  Current().Reset(this);
  primary_ = true;
  engine::DontDestroyOnLoad(Object());
  // Only the copy that claimed the slot gets this far, so a duplicate never replaces the provider
  // of either seam.
  gameAds_.Provide(*this);
  bannerAds_.Provide(*this);
}

void MyAddManager::OnEnable() {
  if (!primary_) return;
  // Enabling starts a full delay, just as a closed interstitial does in OnAdClosed.
  InterstitialVideoAd_Delay = engine::Clock::Now();
  subscription_ = AdMediations::Get().AddListener(*this);
  // The service stops the game while a full-screen ad shows; its sound is the game's to stop.
  soundListener_ = AdController::updateGameSoundMethod.AddListener(Id(), [this](bool soundOn) {
    // The flag makes repeated signals harmless: off, off, on takes one hold and releases it once,
    // which keeps the count shared with audio ads balanced.
    if (!soundOn && !soundHeld_) {
      soundHeld_ = true;
      ads::GameSoundPause::Hold();
    } else if (soundOn && soundHeld_) {
      soundHeld_ = false;
      ads::GameSoundPause::Release();
    }
  });
}

void MyAddManager::OnDisable() {
  if (!primary_) return;
  subscription_ = {};
  AdController::updateGameSoundMethod.RemoveListener(soundListener_);
  soundListener_ = 0;
  // The sound listener has just been removed, so a later sound-on signal could not release this
  // hold. Without the release here the game's sound would stay off after the facade is disabled in
  // mid-ad.
  if (soundHeld_) {
    soundHeld_ = false;
    ads::GameSoundPause::Release();
  }
}

void MyAddManager::Start() {
  if (primary_) Activate_CanShowAOA();
}

void MyAddManager::OnDestroy() {
  if (primary_) CanShowAOA = false;
}

void MyAddManager::Activate_CanShowAOA() {
  // Stops a wait that is still pending, so that a repeated call leaves one routine and not two.
  StopRoutine(allowAppOpen_);
  allowAppOpen_ = StartRoutine(WaitThenAllowAppOpen());
}

engine::Routine MyAddManager::WaitThenAllowAppOpen() {
  co_await engine::NextFrame{};
  engine::Log::Info("You may see AOA now");
  CanShowAOA = true;
}

// Interstitials ---------------------------------------------------------------------------------------

void MyAddManager::MyRequestFor_InterstitilAd() {
  if (AdController* wrapper = AdController::Existing()) wrapper->ShowAd(AdController::AdType::INTERSTITIAL);
}

// The gate opens at exactly the delay: with a stored time of 12:00:00 and a delay of 30 seconds,
// 12:00:29 gives false and 12:00:30 gives true.
bool MyAddManager::Check_InterstitialDelay() const {
  return engine::Clock::Now() >= InterstitialVideoAd_Delay.AddSeconds(Constant_s::InterstitialAdDelay());
}

bool MyAddManager::CanShowIntersitialAd() const {
  return AdController::Existing() != nullptr && AdConstants::isInternetReachable() && Check_InterstitialDelay();
}

// Audio ad or banner --------------------------------------------------------------------------------------

void MyAddManager::CallForAudioAdElseBanner(int lvl) {
  // With both settings on, levels 4, 6 and 8 qualify, while 2 is too low and 5 is odd.
  if (Constant_s::ShowAudioAds() && Constant_s::IsSound() && lvl >= 4 && lvl % 2 == 0) {
    // The audio-ad manager hides or asks for the banner as the audio ad turns out.
    MyRequestFor_AudioAd();
    return;
  }
  if (!AudioAdManager::IsAudioAdPlaying) MyRequestFor_AdaptiveBanner();
}

void MyAddManager::MyRequestFor_AudioAd() {
  if (AudioAdManager* audio = AudioAdManager::instance()) audio->RequestAndPlayAudioAd();
}

void MyAddManager::MyRequestFor_AdaptiveBanner() {
  // Covers callers that come straight here without the check in CallForAudioAdElseBanner. The
  // audio-ad manager clears the flag before it asks, so its own request after an ad passes.
  if (AudioAdManager::IsAudioAdPlaying) return;
  engine::Log::Info("Vanto: AdaptiveBanner");
  if (AdController* wrapper = AdController::Existing()) wrapper->ShowBannerAd(AdController::BannerAdTypes::ADAPTIVE);
}

void MyAddManager::MyRequestFor_HideAdaptiveBanner() {
  engine::Log::Info("Vanto: HideAdaptiveBanner");
  if (AdController* wrapper = AdController::Existing()) wrapper->HideBannerAd(AdController::BannerAdTypes::ADAPTIVE);
}

bool MyAddManager::CanShow_NativeBanner() { return AdConstants::isInternetReachable(); }

void MyAddManager::MyRequestFor_NativeBanner() {
  if (AdController* wrapper = AdController::Existing()) wrapper->ShowBannerAd(AdController::BannerAdTypes::NATIVE);
}

void MyAddManager::MyRequestFor_HideNativeBanner() {
  if (AdController* wrapper = AdController::Existing()) wrapper->HideBannerAd(AdController::BannerAdTypes::NATIVE);
}

// Rating ---------------------------------------------------------------------------------------------------

void MyAddManager::MyRequestFor_CustomizedRateUs() {
  if (AdController* wrapper = AdController::Existing()) wrapper->PromptRateMenu(false);
}

void MyAddManager::MyRequestFor_NativeRateUs() {
  // The wrapper is only tested for existence; the prompt itself comes from the installed rate
  // menu.
  if (AdController::Existing() != nullptr) ads::RateMenus::Get().showRateMenu();
}

// Rewarded videos ---------------------------------------------------------------------------------------------

bool MyAddManager::CanClickOnVideoRewardedButton() {
  const engine::DateTime now = engine::Clock::Now();
  if (now < VRclicked_Delay.AddSeconds(kRewardedDebounceSeconds)) return false;
  VRclicked_Delay = now;
  return true;
}

// Although const, this changes the static VRclicked_Delay through the debounce, so it is not a
// free query for, say, drawing a button. The order matters: a press without a wrapper or the
// internet fails before the debounce and can be repeated at once, while one that fails at the last
// check has already started the 3 s wait.
bool MyAddManager::CanShowRewardedAd() const {
  const AdController* wrapper = AdController::Existing();
  if (wrapper == nullptr) return false;
  if (!AdConstants::isInternetReachable()) return false;
  if (!CanClickOnVideoRewardedButton()) return false;  // the press is used up even if no video follows
  return wrapper->IsRewardedAdAvailable();
}

bool MyAddManager::MyRequestFor_RewardedAdd(AdController::RewardedRequest request) {
  if (!CanShowRewardedAd()) {
    engine::Log::Info("[Ads] No rewarded video for {} now", request.placement);
    // The callback is optional, and it runs inside this call, before false is returned.
    if (request.onOutcome) request.onOutcome(AdController::RewardOutcome::Unavailable);
    return false;
  }
  // CanShowRewardedAd returned true, so the wrapper exists and needs no second null check. The
  // request is moved from here and must not be read afterwards.
  AdController::Existing()->ShowRewardedFor(std::move(request));
  return true;
}

// The service's events ------------------------------------------------------------------------------------------

void MyAddManager::OnAdLoadFailed(AdFormat format, const platform::ServiceError& /*error*/) {
  if (format == AdFormat::Interstitial) engine::Log::Info("Vanto: Inter: InterstitialOnAdLoadFailed");
  if (format == AdFormat::Rewarded) engine::Log::Info("Vanto: Reward: RewardedVideoOnAdUnavailable");
}

void MyAddManager::OnAdOpened(AdFormat format, const std::string& /*placement*/) {
  if (format != AdFormat::Interstitial) return;
  engine::Log::Info("Vanto: Inter: InterstitialOnAdOpenedEvent");
  engine::Log::Info("Vanto: Inter: InterstitialOnAdShowSucceededEvent");
}

void MyAddManager::OnAdShowFailed(AdFormat format, const std::string& /*placement*/,
                                  const platform::ServiceError& /*error*/) {
  if (format == AdFormat::Interstitial) engine::Log::Info("Vanto: Inter: InterstitialOnAdShowFailedEvent");
  if (format == AdFormat::Rewarded) engine::Log::Info("Vanto: Reward: RewardedVideoOnAdShowFailedEvent");
}

void MyAddManager::OnAdClosed(AdFormat format, const std::string& /*placement*/) {
  if (format != AdFormat::Interstitial) return;
  engine::Log::Info("Vanto: Inter: InterstitialOnAdClosedEvent");
  // Only a closed interstitial restarts the delay; a closed rewarded video or a failed display
  // leaves it as it was.
  InterstitialVideoAd_Delay = engine::Clock::Now();
}

}  // namespace Korb
