/*
 * Loads the whole file, checks the RIFF header, then walks the chunks until it has decoded the
 * first data chunk. Unknown chunks are skipped, and a failure returns early with `error` set.
 */
#include "support/wav_reader.hpp"

#include <fstream>
#include <iterator>

namespace testing_support {
namespace {

// Lowest byte first: 0x44 0xAC gives 0xAC44, or 44100. Callers make sure the bytes exist.
std::uint32_t Little(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

}  // namespace

WavSound ReadWav(const std::filesystem::path& path) {
  WavSound sound;
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    sound.error = "not a RIFF WAVE file";
    return sound;
  }
  // The stored size leaves out the first 8 bytes, so a 144-byte file must say 136.
  if (Little(bytes, 4, 4) != bytes.size() - 8) {
    sound.error = "the RIFF size is not the file's";
    return sound;
  }
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::uint32_t size = Little(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) {
      sound.error = "chunk " + id + " runs past the end";
      return sound;
    }
    if (id == "fmt ") {
      // At least 16 bytes are needed because the last field read ends at offset 16.
      if (size < 16 || Little(bytes, body, 2) != 1) {
        sound.error = "not PCM";
        return sound;
      }
      sound.channels = static_cast<int>(Little(bytes, body + 2, 2));
      sound.sampleRate = static_cast<int>(Little(bytes, body + 4, 4));
      sound.bitsPerSample = static_cast<int>(Little(bytes, body + 14, 2));
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat || sound.bitsPerSample != 16) {
        sound.error = "data before a 16-bit format";
        return sound;
      }
      // An odd last byte is dropped.
      sound.samples.resize(size / 2);
      for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        sound.samples[i] = static_cast<std::int16_t>(Little(bytes, body + 2 * i, 2));
      }
      return sound;
    }
    // Chunks are padded to even length: a 5-byte body at 20 puts the next header at 26.
    at = body + size + (size & 1u);
  }
  sound.error = "no data chunk";
  return sound;
}

}  // namespace testing_support
