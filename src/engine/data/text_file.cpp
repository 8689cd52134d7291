#include "engine/data/text_file.hpp"

#include <cstdio>

#include "base/file/set_aside.hpp"

namespace engine {

bool ReadTextFile(const std::filesystem::path& path, std::string& text) {
  // A named pipe or a device in a file's place would block the game in the read.
  if (base::NotARegularFile(path)) return false;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::string bytes;
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (!error) bytes.reserve(static_cast<std::size_t>(size));
  // One large read at a time: a stream-buffer copy costs several times as much on big level packs.
  char chunk[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return false;
  text = std::move(bytes);
  return true;
}

}  // namespace engine
