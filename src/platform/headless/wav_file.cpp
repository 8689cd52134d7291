/*
 * Builds a complete WAV file in memory: a 44-byte header, then the samples, with each number
 * written low byte first.
 */
#include "platform/headless/wav_file.hpp"

namespace platform {
namespace {

// Writes the lowest `bytes` bytes of the value: 44100 (0xAC44) in 2 bytes becomes 44 AC.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // This size leaves out the first 8 bytes, the tag and the size itself. Three samples make 6 data
  // bytes, so it holds 42 in a file of 50.
  PutLittleEndian(out, 36 + dataBytes, 4);
  out += "WAVE";
  out += "fmt ";
  PutLittleEndian(out, 16, 4);  // the size of the PCM format block
  PutLittleEndian(out, 1, 2);   // PCM
  PutLittleEndian(out, kChannels, 2);
  PutLittleEndian(out, rate, 4);
  PutLittleEndian(out, rate * kChannels * kBytesPerSample, 4);  // bytes per second
  PutLittleEndian(out, kChannels * kBytesPerSample, 2);         // bytes per frame
  PutLittleEndian(out, 8 * kBytesPerSample, 2);                 // bits per sample
  out += "data";
  PutLittleEndian(out, dataBytes, 4);
  // Negative samples keep their two's complement bits: -2 is written as FE FF.
  for (const std::int16_t sample : samples) PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
  return out;
}

}  // namespace platform
