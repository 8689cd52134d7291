#include "base/file/posix_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace base {

bool IsDiskFull(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

std::string ErrnoReason(int error) {
  const std::string text = std::error_code(error, std::generic_category()).message();
  return IsDiskFull(error) ? fmt::format("disk full ({})", text) : text;
}

bool WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write that takes nothing and reports no error would loop for ever; the disk is full.
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

int CreateTempFile(const std::filesystem::path& folder, const std::string& name, std::filesystem::path& temp) {
  static std::atomic<unsigned> counter{0};
  int fd = -1;
  // Unique per process and call; O_EXCL makes a stale file of the same name (a crashed run that reused
  // our pid) move us on to the next number instead of writing into it.
  for (int attempt = 0; attempt < 64; ++attempt) {
    temp = folder / fmt::format(".{}.tmp-{}-{}", name, ::getpid(), counter++);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) break;
  }
  return fd;
}

bool SyncFolder(const std::filesystem::path& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  const bool synced = ::fsync(dir) == 0;
  const int saved = errno;
  ::close(dir);
  errno = saved;
  return synced;
}

}  // namespace base
