#pragma once
// Reading a whole file (content, level files, settings) into memory.

#include <filesystem>
#include <string>

namespace engine {

/// The file's bytes; false when it cannot be opened or read.
bool ReadTextFile(const std::filesystem::path& path, std::string& text);

}  // namespace engine
