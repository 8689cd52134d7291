#pragma once
// Audio ads between levels: forwards the facade's request to the audio-ad service and keeps the
// banner and the game's own sound out of the way. An ad obtained removes the banner; no ad (none
// available, a frequency cap, a volume too low, a failure) asks for the banner instead, so a level
// change always ends with one. While the ad plays (IsAudioAdPlaying) the game's music and effects
// are stopped and banner requests are ignored; when it ends, however it ended, the game's sound
// comes back and the banner is asked for once. One live instance on a persistent object; a later
// copy destroys itself and leaves the first one's subscription in place.

#include "engine/core/component.hpp"
#include "platform/services/audio_ads.hpp"

class AudioAdManager final : public engine::Component, public platform::AudioAdListener {
 public:
  /// The live instance, or null.
  [[nodiscard]] static AudioAdManager* instance();
  static inline bool IsAudioAdPlaying = false;

  void RequestAndPlayAudioAd();
  void SkipAudioAd();
  /// Asks the service whether an ad is ready; the answer is not used.
  static void GetAdAvailability();

  void OnAudioAdRequestCompleted(platform::AudioAdRequestResult result, const platform::AudioAd& ad) override;
  void OnAudioAdPlaybackStarted(const platform::AudioAd& ad) override;
  void OnAudioAdPlaybackCompleted(platform::AudioAdPlaybackResult result) override;
  void OnSkipButtonAvailable() override {}

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool primary_ = false;
  bool holdingSound_ = false;
  platform::ListenerSubscription subscription_;
};
