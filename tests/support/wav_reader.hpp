#pragma once
// Reads back the WAV files the headless backend writes (16-bit PCM), so tests can listen to a run.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct WavSound {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  std::vector<std::int16_t> samples;  // interleaved when there are several channels
  std::string error;                  // set when the file is not such a WAV file
};

[[nodiscard]] WavSound ReadWav(const std::filesystem::path& path);

}  // namespace testing_support
