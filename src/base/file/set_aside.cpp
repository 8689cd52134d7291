/*
 * Tells whether a path is occupied by something other than a regular file, and renames unusable
 * entries out of the way. SetAside asks FreeAsideName for an unused name and then renames to it;
 * nothing reserves the name between the two steps.
 */
#include "base/file/set_aside.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>

#include <fmt/format.h>

#include "base/file/posix_file.hpp"

namespace base {

std::optional<std::string> NotARegularFile(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return std::nullopt;
  if (S_ISDIR(info.st_mode)) return "a folder";
  if (S_ISFIFO(info.st_mode)) return "a named pipe";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
  if (S_ISSOCK(info.st_mode)) return "a socket";
  return "not a regular file";
}

std::filesystem::path FreeAsideName(const std::filesystem::path& file, std::string_view label) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char stamp[32] = "";
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  const std::string base = fmt::format("{}.{}-{}", file.string(), label, stamp);
  std::filesystem::path aside = base;
  // symlink_status: a dangling link still takes the name.
  std::error_code ec;
  // The plain name counts as the first, so numbering starts at 2, and each try extends `base` so
  // suffixes do not pile up. A status that cannot be read counts as free, which ends the loop.
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
    aside = fmt::format("{}-{}", base, n);
  }
  return aside;
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::string_view label,
                                              std::string& error) {
  const std::filesystem::path aside = FreeAsideName(file, label);
  // The new name only extends the old one, so the entry stays in its folder.
  if (std::rename(file.c_str(), aside.c_str()) != 0) {
    error = fmt::format("cannot move {} aside: {}", file.string(), ErrnoReason(errno));
    return std::nullopt;
  }
  return aside;
}

}  // namespace base
