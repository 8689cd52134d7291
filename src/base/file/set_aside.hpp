#pragma once
// Files in the data folder that the game cannot use are moved aside, never deleted: a player or a
// support request may still want what they held. The new name carries the UTC time and a number when
// that name is taken, so two set aside within one second both survive.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// What is at `path` when it is there but is not a regular file (symlinks followed): "a folder",
/// "a named pipe", "a device" or "a socket". nullopt for a regular file, for nothing at all, and for
/// an entry that cannot be looked at (opening it will say why).
[[nodiscard]] std::optional<std::string> NotARegularFile(const std::filesystem::path& path);

/// "<file>.<label>-<yyyyMMddTHHmmssZ>", or with "-2", "-3", ... added: the first such name nothing
/// is using yet.
[[nodiscard]] std::filesystem::path FreeAsideName(const std::filesystem::path& file, std::string_view label);

/// Renames `file` to FreeAsideName(file, label) and returns the new name; on failure nullopt, with
/// the reason in `error`.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::string_view label,
                                              std::string& error);

}  // namespace base
