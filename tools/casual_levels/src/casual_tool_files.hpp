#pragma once
// The casual tool's files: building the content folder, reading level files, validating files and
// folders.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "casual/level/casual_level_data.hpp"

namespace casual_tools {

/// The seed and count the shipped levels are made with.
inline constexpr std::uint64_t kShippedSeed = 20260501;
inline constexpr int kShippedCount = 90;

/// Makes `count` levels from `seed` and writes them with their index into `folder` (created when
/// missing). Every level is validated first; nothing is written when one fails. A file that cannot
/// be written stops the build with `error`.
bool BuildContent(const std::filesystem::path& folder, std::uint64_t seed, int count, std::string& error);

/// Reads and parses one level file; false with `error` ("FILE: reason").
bool ReadLevelFile(const std::filesystem::path& path, Korb::Casual::CasualLevelData& level, std::string& error);

/// Every problem of the files and folders (a folder is read through its index.json, and its levels
/// get their numbers from their places there), "FILE: level 'id': message". `levels` counts the
/// levels read.
std::vector<std::string> ValidatePaths(const std::vector<std::string>& targets, int& levels);

}  // namespace casual_tools
