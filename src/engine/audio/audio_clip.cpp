/*
 * FromSamples repairs the float samples, converts them into a new buffer and hands that to the
 * clip last, as shared and const. A clip without a buffer is silent, and the accessors answer for
 * it with empty values instead of dereferencing null.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth.hpp"
#include "engine/log/log.hpp"

namespace engine {

AudioClip AudioClip::FromSamples(std::string name, std::vector<float> samples, int sampleRate) {
  AudioClip clip;
  // Returning before a buffer exists means that every buffer has a positive rate, which
  // LengthSeconds relies on when it divides.
  if (sampleRate <= 0) {
    Log::Warning("[AudioClip] {} has a sample rate of {}; it plays as silence", name, sampleRate);
    return clip;
  }
  std::size_t repaired = 0;
  for (float& sample : samples) {
    if (!(sample >= -1.0f && sample <= 1.0f)) {  // also true for NaN
      // NaN needs its own test because its comparisons are all false, so clamp would not replace
      // it.
      sample = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
      ++repaired;
    }
  }
  if (repaired > 0) Log::Warning("[AudioClip] {}: {} samples beyond full scale or not numbers", name, repaired);
  auto buffer = std::make_shared<platform::AudioBuffer>();
  buffer->name = std::move(name);
  buffer->sampleRate = sampleRate;
  buffer->samples.resize(samples.size());
  std::transform(samples.begin(), samples.end(), buffer->samples.begin(), platform::ToInt16);
  clip.peak_ = synth::Peak(samples);
  clip.buffer_ = std::move(buffer);
  return clip;
}

const std::string& AudioClip::Name() const {
  // Static because the caller gets a reference, which must stay valid after the return.
  static const std::string none;
  return buffer_ ? buffer_->name : none;
}

double AudioClip::LengthSeconds() const {
  if (!buffer_) return 0.0;
  return static_cast<double>(buffer_->samples.size()) / static_cast<double>(buffer_->sampleRate);
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
  static const std::vector<std::int16_t> none;
  return buffer_ ? buffer_->samples : none;
}

}  // namespace engine
