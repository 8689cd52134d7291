#pragma once
// The bytes of a WAV file: 16-bit PCM, mono, at one sample rate.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

[[nodiscard]] std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace platform
