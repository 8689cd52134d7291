/*
 * Resamples by stepping through the input at fromRate / toRate and blending the two nearest
 * samples. ResampleLinear is the one-copy case of ResampleLinearInto.
 */
#include "platform/headless/audio_resample.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform {

std::vector<float> ResampleLinear(const std::vector<float>& samples, int fromRate, int toRate) {
  if (fromRate <= 0 || toRate <= 0 || fromRate == toRate || samples.empty()) return samples;
  std::vector<float> out;
  ResampleLinearInto(samples, fromRate, toRate, 1, out);
  return out;
}

// `out` is overwritten before the input is read, so it must not be the same vector as `samples`.
void ResampleLinearInto(const std::vector<float>& samples, int fromRate, int toRate, int copies,
                        std::vector<float>& out) {
  const auto width = static_cast<std::size_t>(copies > 0 ? copies : 1);
  const std::size_t inCount = samples.size();
  if (fromRate <= 0 || toRate <= 0 || fromRate == toRate || samples.empty()) {
    out.assign(inCount * width, 0.0f);
    for (std::size_t i = 0; i < inCount; ++i)
      std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(i * width), width, samples[i]);
    return;
  }
  // 441 samples from 44100 to 48000 become 480.
  const auto outCount = static_cast<std::size_t>(
      std::llround(static_cast<double>(inCount) * static_cast<double>(toRate) / static_cast<double>(fromRate)));
  out.assign(outCount * width, 0.0f);
  const double step = static_cast<double>(fromRate) / static_cast<double>(toRate);
  for (std::size_t i = 0; i < outCount; ++i) {
    // Computed from i, not summed up, so rounding errors do not build up over a long clip.
    const double at = static_cast<double>(i) * step;
    const auto index = static_cast<std::size_t>(at);
    const auto fraction = static_cast<float>(at - static_cast<double>(index));
    const float a = samples[index % inCount];
    // The wrap closes the loop: {0, 1} at double the rate gives 0, 0.5, 1, 0.5, the last one
    // halfway back to the first sample.
    const float b = samples[(index + 1) % inCount];
    std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(i * width), width, a + (b - a) * fraction);
  }
}

}  // namespace platform
