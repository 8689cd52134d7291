#pragma once
// Reading a whole file (content, level files, settings) into memory.

#include <filesystem>
#include <string>

namespace engine {

/// The file's bytes; false when it cannot be opened or read, or is not a regular file (a pipe in a
/// file's place would block the read).
bool ReadTextFile(const std::filesystem::path& path, std::string& text);

}  // namespace engine
