/*
 * Passes audio-ad requests to the installed service and turns its callbacks into three effects:
 * the playing flag, one hold on the game's sound, and a banner request or removal through the
 * facade. Awake claims the live slot, Start subscribes, and OnDestroy drops the subscription
 * together with a hold that is still taken.
 */
#include "ads/audio_ad_manager.hpp"

#include "ads/ad_analytics.hpp"
#include "ads/ad_controller.hpp"
#include "ads/game_sound_pause.hpp"
#include "ads/my_add_manager.hpp"
#include "core/services/platform_service_locators.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/objects.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"

namespace {

engine::Handle<AudioAdManager>& Current() {
  static engine::Handle<AudioAdManager> live;
  return live;
}

void AskForBanner() {
  if (Korb::MyAddManager* facade = Korb::MyAddManager::Instance()) facade->MyRequestFor_AdaptiveBanner();
}

void HideBanner() {
  if (Korb::MyAddManager* facade = Korb::MyAddManager::Instance()) facade->MyRequestFor_HideAdaptiveBanner();
}

}  // namespace

AudioAdManager* AudioAdManager::instance() { return Current().Get(); }

void AudioAdManager::Awake() {
  // A second copy returns before primary_ is set, so its own Start and OnDestroy do nothing and
  // cannot disturb the first one's flag or hold.
  if (AudioAdManager* other = instance(); other != nullptr && other != this) {
    engine::Destroy(&Object());
    return;
  }
  Current().Reset(this);
  primary_ = true;
  IsAudioAdPlaying = false;
  engine::DontDestroyOnLoad(Object());
}

void AudioAdManager::Start() {
  if (!primary_) return;
  subscription_ = Korb::AudioAdServices::Get().AddListener(*this);
  GetAdAvailability();
}

void AudioAdManager::OnDestroy() {
  if (!primary_) return;
  subscription_ = {};
  // With the subscription gone, no completion callback can release the hold, so an object
  // destroyed in mid-ad gives it back here.
  if (holdingSound_) ads::GameSoundPause::Release();
  holdingSound_ = false;
  IsAudioAdPlaying = false;
}

void AudioAdManager::RequestAndPlayAudioAd() { Korb::AudioAdServices::Get().RequestAndPlay(); }

void AudioAdManager::SkipAudioAd() { Korb::AudioAdServices::Get().Skip(); }

void AudioAdManager::GetAdAvailability() { (void)Korb::AudioAdServices::Get().HasAdReady(); }

void AudioAdManager::OnAudioAdRequestCompleted(platform::AudioAdRequestResult result, const platform::AudioAd& /*ad*/) {
  engine::Log::Info("[AudioAds] Request completed: {}", static_cast<int>(result));
  if (result == platform::AudioAdRequestResult::Finished) {
    HideBanner();
  } else {
    AskForBanner();
  }
}

void AudioAdManager::OnAudioAdPlaybackStarted(const platform::AudioAd& ad) {
  engine::Log::Info("[AudioAds] Playing {} ({:.1f} s)", ad.id, ad.durationSeconds);
  IsAudioAdPlaying = true;
  // One hold however often a start is reported: two starts would otherwise raise the count to 2,
  // and the single release would leave it at 1 with the sound still off.
  if (!holdingSound_) {
    holdingSound_ = true;
    ads::GameSoundPause::Hold();
  }
  HideBanner();
  ads::AdAnalytics::Get().AdAnalysis(AdController::NameOf(AdController::AdType::AudioAd));
}

void AudioAdManager::OnAudioAdPlaybackCompleted(platform::AudioAdPlaybackResult result) {
  engine::Log::Info("[AudioAds] Playback ended: {}", static_cast<int>(result));
  // Cleared before AskForBanner, because the facade drops banner requests while this flag is true.
  IsAudioAdPlaying = false;
  if (holdingSound_) {
    holdingSound_ = false;
    ads::GameSoundPause::Release();
  }
  AskForBanner();
}
