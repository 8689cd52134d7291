#pragma once
// Audio ads: short audio commercials played over the game by an audio-ad SDK, while the game's own
// sound stops and the banner steps aside. The game asks for one and plays it as soon as it has
// arrived (or in two steps), may skip it once the SDK allows, and hears back through an
// AudioAdListener on the main thread, in a later frame than the call: the request completed (an
// ad ready, or why there is none), playback started, playback completed (how it ended), and the
// moment the skip button becomes available.

#include <cstdint>
#include <string>

#include "platform/services/listener_list.hpp"

namespace platform {

/// How a request ended; the numbers are the SDK's. The two volume results share 3.
enum class AudioAdRequestResult : std::uint8_t {
  Finished = 1,  // an ad is ready
  NoAdAvailable = 2,
  SkippableRequestBelowVolumeThreshold = 3,
  SkippableRequestVolumeNotAudible = 3,
  Failed = 4,
  FrequencyCapReached = 5,
};

/// How a playback ended; the numbers are the SDK's.
enum class AudioAdPlaybackResult : std::uint8_t { Finished = 0, Skipped = 1, Stopped = 2, Canceled = 3, Failed = 4 };

/// The ad a request obtained (empty when none was).
struct AudioAd {
  std::string id;
  double durationSeconds = 0.0;
  bool skippable = false;
};

class AudioAdListener {
 public:
  virtual ~AudioAdListener() = default;
  virtual void OnAudioAdRequestCompleted(AudioAdRequestResult /*result*/, const AudioAd& /*ad*/) {}
  virtual void OnAudioAdPlaybackStarted(const AudioAd& /*ad*/) {}
  virtual void OnAudioAdPlaybackCompleted(AudioAdPlaybackResult /*result*/) {}
  virtual void OnSkipButtonAvailable() {}
};

class AudioAds {
 public:
  virtual ~AudioAds() = default;
  [[nodiscard]] virtual std::string Name() const = 0;
  [[nodiscard]] virtual ListenerSubscription AddListener(AudioAdListener& listener) = 0;

  /// Asks for an ad; OnAudioAdRequestCompleted says whether one is ready. Ignored while a request
  /// is under way or an ad plays.
  virtual void Request() = 0;
  /// Plays the ready ad; without one, OnAudioAdPlaybackCompleted(Failed).
  virtual void Play() = 0;
  /// Request, then play the ad as soon as it is ready (the game's usual call).
  virtual void RequestAndPlay() = 0;
  /// Ends the playing ad as skipped once its skip button is available; otherwise ignored.
  virtual void Skip() = 0;
  [[nodiscard]] virtual bool HasAdReady() const = 0;
  [[nodiscard]] virtual bool IsPlaying() const = 0;
};

/// Where no audio-ad SDK is installed. A request is answered with NoAdAvailable inside the call,
/// because the game waits for that answer to put the banner back.
class NoAudioAds final : public AudioAds {
 public:
  [[nodiscard]] std::string Name() const override { return "none"; }
  [[nodiscard]] ListenerSubscription AddListener(AudioAdListener& listener) override {
    return listeners_.Add(listener);
  }
  void Request() override { Refuse(); }
  void Play() override {
    listeners_.Notify([](AudioAdListener& l) { l.OnAudioAdPlaybackCompleted(AudioAdPlaybackResult::Failed); });
  }
  void RequestAndPlay() override { Refuse(); }
  void Skip() override {}
  [[nodiscard]] bool HasAdReady() const override { return false; }
  [[nodiscard]] bool IsPlaying() const override { return false; }

 private:
  void Refuse() {
    listeners_.Notify([](AudioAdListener& l) { l.OnAudioAdRequestCompleted(AudioAdRequestResult::NoAdAvailable, {}); });
  }
  ListenerList<AudioAdListener> listeners_;
};

}  // namespace platform
