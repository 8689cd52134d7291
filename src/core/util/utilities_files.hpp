#pragma once
// Korb::Utilities over folders. Entries of a folder are taken in name order, so a search finds the
// same file on every machine.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Korb::Utilities {

/// The first file directly in `directory` whose name without its extension is `fileName`, else the
/// same search in each subfolder in turn, depth first; nullopt when there is none (or no folder).
[[nodiscard]] std::optional<std::filesystem::path> FindFile(std::string_view fileName,
                                                            const std::filesystem::path& directory);

/// Every file under `path` whose name matches `searchPattern` ('*' any run, '?' any one
/// character), the folders visited breadth first; empty when `path` is no folder.
[[nodiscard]] std::vector<std::filesystem::path> GetFilesRecursively(const std::filesystem::path& path,
                                                                     std::string_view searchPattern);

/// The wildcard match GetFilesRecursively uses.
[[nodiscard]] bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace Korb::Utilities
