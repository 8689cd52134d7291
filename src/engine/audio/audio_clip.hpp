#pragma once
// A sound: mono 16-bit samples at a sample rate, held once and shared by every source and every
// audio output that plays it, never changed. The game makes its clips itself (see synth.hpp) in
// float and keeps them as 16-bit; a clip is cheap to copy.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_output.hpp"

namespace engine {

class AudioClip {
 public:
  /// The rate the game's own clips are made at.
  static constexpr int kSampleRate = 48000;

  AudioClip() = default;  // no sound

  /// A clip of `samples` in [-1, 1], kept as 16-bit (the float samples are freed). Samples beyond
  /// full scale are clamped and non-finite ones silenced, with one warning naming the clip.
  [[nodiscard]] static AudioClip FromSamples(std::string name, std::vector<float> samples,
                                             int sampleRate = kSampleRate);

  [[nodiscard]] bool Valid() const { return buffer_ != nullptr && !buffer_->samples.empty(); }
  explicit operator bool() const { return Valid(); }

  [[nodiscard]] const std::string& Name() const;
  [[nodiscard]] int SampleRate() const { return buffer_ ? buffer_->sampleRate : kSampleRate; }
  [[nodiscard]] std::size_t SampleCount() const { return buffer_ ? buffer_->samples.size() : 0; }
  [[nodiscard]] double LengthSeconds() const;
  /// The samples, full scale at ±platform::AudioBuffer::kFullScale.
  [[nodiscard]] const std::vector<std::int16_t>& Samples() const;
  /// The largest absolute sample.
  [[nodiscard]] float Peak() const { return peak_; }

  /// What the audio output plays.
  [[nodiscard]] const std::shared_ptr<const platform::AudioBuffer>& Buffer() const { return buffer_; }

  friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.buffer_ == b.buffer_; }

 private:
  std::shared_ptr<const platform::AudioBuffer> buffer_;
  float peak_ = 0.0f;
};

}  // namespace engine
