#include "platform/headless/audio_resample.hpp"

#include <cmath>
#include <cstddef>

namespace platform {

std::vector<float> ResampleLinear(const std::vector<float>& samples, int fromRate, int toRate) {
  if (fromRate <= 0 || toRate <= 0 || fromRate == toRate || samples.empty()) return samples;
  const std::size_t inCount = samples.size();
  const auto outCount = static_cast<std::size_t>(
      std::llround(static_cast<double>(inCount) * static_cast<double>(toRate) / static_cast<double>(fromRate)));
  std::vector<float> out(outCount);
  const double step = static_cast<double>(fromRate) / static_cast<double>(toRate);
  for (std::size_t i = 0; i < outCount; ++i) {
    const double at = static_cast<double>(i) * step;
    const auto index = static_cast<std::size_t>(at);
    const auto fraction = static_cast<float>(at - static_cast<double>(index));
    const float a = samples[index % inCount];
    const float b = samples[(index + 1) % inCount];
    out[i] = a + (b - a) * fraction;
  }
  return out;
}

}  // namespace platform
