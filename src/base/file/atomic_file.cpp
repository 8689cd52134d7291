#include "base/file/atomic_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fmt/format.h>

#include "base/file/posix_file.hpp"
#include "base/file/set_aside.hpp"
#include "base/log/log.hpp"

namespace base {
namespace {

bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

// The file a symlink finally names; the path itself otherwise (or when it cannot be resolved, and
// then creating the temporary file says why).
std::filesystem::path ResolveLinks(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(path, ec)) return path;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : resolved;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
  const std::string shown = path.string();
  const std::filesystem::path target = ResolveLinks(path);
  if (const auto kind = NotARegularFile(target)) {
    return Fail(error, fmt::format("cannot write {}: it is {}, not a file", shown, *kind));
  }
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");

  std::filesystem::path temp;
  int fd = CreateTempFile(folder, target.filename().string(), temp);
  if (fd < 0) {
    return Fail(error, fmt::format("cannot write {}: cannot create a file in {}: {}", shown, folder.string(),
                                   ErrnoReason(errno)));
  }
  auto abandon = [&](const char* step) {
    const int saved = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    const std::string reason =
        IsDiskFull(saved) ? ErrnoReason(saved) : fmt::format("{} failed: {}", step, ErrnoReason(saved));
    return Fail(error, fmt::format("cannot write {}: {}", shown, reason));
  };

  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) return abandon("chmod");
  if (!WriteAll(fd, bytes)) return abandon("write");
  if (::fsync(fd) != 0) return abandon("fsync");
  const int closed = ::close(fd);
  fd = -1;
  // Linux releases the descriptor even when close is interrupted, and the data is synced by now.
  if (closed != 0 && errno != EINTR) return abandon("close");
  if (std::rename(temp.c_str(), target.c_str()) != 0) return abandon("rename");

  // The new file is in place; only its name's durability is in doubt, which is worth a warning but
  // not a false "old file kept".
  if (!SyncFolder(folder)) {
    Log::Warning("wrote {} but could not sync its folder: {}", shown, ErrnoReason(errno));
  }
  return true;
}

}  // namespace base
