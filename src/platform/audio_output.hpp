#pragma once
// Where the game's sounds go: the SDL mixer in a window (and in the browser), a model of the same
// voices on the virtual clock in the headless backend (which can record what plays as a WAV file).
//
// A voice is one playback of one buffer, from its first sample, once or looping. Every output keeps
// the same state: a voice plays from the moment Play returns until its last sample (never, when it
// loops) or until Stop, after which IsPlaying is false at once. A stopped voice fades out over
// kStopFadeSeconds instead of being cut, so stopping music never clicks. A paused voice holds its
// place and still reads as playing; resumed, it goes on from there, fading in as a new voice does.
// Voice ids are never reused. Main thread only.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// Mono 16-bit samples, full scale at ±kFullScale: the one copy of a clip, shared by the game and
/// every output that plays it (the outputs read it as they play, converting on the way), and never
/// changed once a voice plays it.
struct AudioBuffer {
  static constexpr float kFullScale = 32767.0f;

  std::string name;
  int sampleRate = 48000;
  std::vector<std::int16_t> samples;

  /// Sample `index` in [-1, 1].
  [[nodiscard]] float At(std::size_t index) const { return static_cast<float>(samples[index]) / kFullScale; }
};

/// A sample in [-1, 1] (clamped) as a 16-bit one, rounded to the nearest (halves away from 0).
[[nodiscard]] inline std::int16_t ToInt16(float sample) {
  const float scaled = std::clamp(sample, -1.0f, 1.0f) * AudioBuffer::kFullScale;
  // Exact below 2^15, where a half is a whole number of steps; unlike std::lround it vectorises,
  // for the clips made at start and every frame recorded.
  return static_cast<std::int16_t>(static_cast<int>(scaled + std::copysign(0.5f, scaled)));
}

using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioOutput {
 public:
  /// How long a voice takes to reach its volume when it starts, and to fall silent when stopped.
  static constexpr double kStartFadeSeconds = 0.005;
  static constexpr double kStopFadeSeconds = 0.02;

  virtual ~AudioOutput() = default;

  /// "sdl/48000 Hz", "headless", ...
  [[nodiscard]] virtual std::string Name() const = 0;

  /// Starts `buffer` now at `volume` (0..1). kNoVoice when it cannot play (an empty buffer); such a
  /// voice reads as not playing.
  virtual VoiceId Play(std::shared_ptr<const AudioBuffer> buffer, float volume, bool loop) = 0;
  /// Stops the voice (fading out); nothing happens for a voice that has ended or is unknown.
  virtual void Stop(VoiceId voice) = 0;
  [[nodiscard]] virtual bool IsPlaying(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  /// Pauses the voice where it is, or resumes it; nothing happens for one that has ended or is
  /// unknown, or that is already in that state.
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
};

/// Plays nothing: where no output is installed.
class SilentAudioOutput final : public AudioOutput {
 public:
  [[nodiscard]] std::string Name() const override { return "none"; }
  VoiceId Play(std::shared_ptr<const AudioBuffer> /*buffer*/, float /*volume*/, bool /*loop*/) override {
    return kNoVoice;
  }
  void Stop(VoiceId /*voice*/) override {}
  [[nodiscard]] bool IsPlaying(VoiceId /*voice*/) override { return false; }
  void SetVolume(VoiceId /*voice*/, float /*volume*/) override {}
  void SetPaused(VoiceId /*voice*/, bool /*paused*/) override {}
};

}  // namespace platform
