#pragma once
// The simulated audio-ad SDK: a request takes ads.audio.load_seconds and obtains an ad (Finished)
// or not: no fill is NoAdAvailable, no network Failed, and a scripted code from ads.audio.fail_codes
// that is one of the SDK's request results (2 to 5) is that result, any other code Failed. A
// playback sounds a synthesised jingle as long as ads.audio.show_seconds through the game's audio
// output and shows a pill over the header bar's title, "SIMULATED" / "AUDIO AD 0:04"
// ("SimulatedAds/AudioAd"), whose Skip appears once the SDK allows skipping (after half the ad, at
// most 2 s in); it ends Finished, or Skipped. Both start in the frame the game hears the start. Each step is a line of
// ads.jsonl (format "audio").

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "platform/services/audio_ads.hpp"
#include "simulated/ad_fill.hpp"
#include "simulated/ad_overlay.hpp"
#include "simulated/ads_record.hpp"
#include "simulated/service_settings.hpp"
#include "simulated/service_timer.hpp"

namespace engine {
class AudioSource;
}

namespace simulated {

class SimulatedAudioAds final : public platform::AudioAds {
 public:
  using Reachable = std::function<bool()>;

  SimulatedAudioAds(AdSettings settings, engine::Handle<ServiceClock> clock, AdsRecord& record,
                    engine::Handle<AdOverlay> overlay, Reachable reachable);
  ~SimulatedAudioAds() override;

  [[nodiscard]] std::string Name() const override { return "simulated"; }
  [[nodiscard]] platform::ListenerSubscription AddListener(platform::AudioAdListener& listener) override {
    return listeners_.Add(listener);
  }
  void Request() override { StartRequest(false); }
  void Play() override;
  void RequestAndPlay() override { StartRequest(true); }
  void Skip() override;
  [[nodiscard]] bool HasAdReady() const override { return ready_; }
  [[nodiscard]] bool IsPlaying() const override { return playing_; }

  /// Seconds after the start of a playback at which its Skip becomes available.
  [[nodiscard]] double SkipAfterSeconds() const;

 private:
  void StartRequest(bool playWhenReady);
  void Finish(platform::AudioAdPlaybackResult result);
  void ShowStrip(bool shown);
  void Tick(std::uint64_t play);

  AdSettings settings_;
  ServiceTimer timer_;
  AdsRecord& record_;
  engine::Handle<AdOverlay> overlay_;
  Reachable reachable_;
  AdFill fill_;
  platform::ListenerList<platform::AudioAdListener> listeners_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  bool requesting_ = false;
  bool ready_ = false;
  bool playing_ = false;
  bool skippable_ = false;
  int served_ = 0;
  platform::AudioAd ad_;
  std::uint64_t playSerial_ = 0;
  double secondsLeft_ = 0.0;
  engine::AudioClip clip_;
  engine::Handle<engine::SceneObject> strip_;
  engine::Handle<engine::AudioSource> sound_;
};

}  // namespace simulated
