#pragma once
// The audio output of the headless backend: the same voices as the SDL mixer keeps, timed by a clock
// (the backend's virtual one), and, once Record() is called, everything they play mixed into a mono
// recording at 48 kHz that can be written as a WAV file. A buffer at another rate plays at its own
// speed, interpolated (linearly, as the SDL output converts it). A test can then hear what a player hears,
// sample for sample at the instants the frames ran.
//
// Nothing runs in the background: the voices move on whenever the output is used (or the recording
// is read), up to the clock's time, so a voice started in a frame starts at that frame's instant.
// The window backend also uses it, with the real clock and no recording, while no audio device is
// open, so the game's sounds keep their state where a machine has no sound card.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_output.hpp"

namespace platform {

class HeadlessAudio final : public AudioOutput {
 public:
  static constexpr int kSampleRate = 48000;
  using Clock = std::function<double()>;  // seconds, never going back

  explicit HeadlessAudio(Clock clock, std::string name = "headless");

  [[nodiscard]] std::string Name() const override { return name_; }
  VoiceId Play(std::shared_ptr<const AudioBuffer> buffer, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  [[nodiscard]] bool IsPlaying(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  /// A pause fades the voice out over kStopFadeSeconds and holds it where the fade ended.
  void SetPaused(VoiceId voice, bool paused) override;

  /// From now on mixes what plays into the recording, which starts at time 0 of the clock (silent
  /// up to now).
  void Record();
  [[nodiscard]] bool IsRecording() const { return recording_; }
  /// 16-bit mono samples at kSampleRate from time 0 up to the clock's time now.
  [[nodiscard]] const std::vector<std::int16_t>& Recording();
  /// Samples of the recording that were louder than full scale and were clipped.
  [[nodiscard]] std::size_t ClippedSamples() const { return clipped_; }
  /// Writes the recording as a WAV file (with the one atomic writer). False with one line in `error`.
  bool WriteWav(const std::filesystem::path& path, std::string& error);

  /// Voices still sounding, fading ones included.
  [[nodiscard]] std::size_t SoundingVoices();

 private:
  struct Voice {
    VoiceId id = kNoVoice;
    std::shared_ptr<const AudioBuffer> buffer;
    double step = 1.0;        // buffer samples per output sample
    std::int64_t length = 0;  // in output samples
    float volume = 1.0f;
    bool loop = false;
    std::int64_t start = 0;       // the output sample of its first sample (moved on by pauses)
    std::int64_t stoppedAt = -1;  // the output sample its fade-out began, -1 while playing
    std::int64_t pausedAt = -1;   // the output sample its pause began, -1 while not paused
    std::int64_t resumedAt = -1;  // the output sample it last resumed at, -1 before any pause
  };

  [[nodiscard]] std::int64_t Now() const;
  /// Mixes up to now (when recording) and drops the voices that have gone silent.
  void Advance();
  void MixInto(std::vector<float>& mix, std::int64_t from, const Voice& voice) const;
  [[nodiscard]] static float GainAt(const Voice& voice, std::int64_t at);
  [[nodiscard]] bool HasEnded(const Voice& voice, std::int64_t now) const;
  Voice* Find(VoiceId voice);

  Clock clock_;
  std::string name_;
  std::vector<Voice> voices_;
  VoiceId nextId_ = 1;
  std::int64_t mixedUntil_ = 0;
  bool recording_ = false;
  std::vector<std::int16_t> recorded_;
  std::vector<float> scratch_;
  std::size_t clipped_ = 0;
};

}  // namespace platform
