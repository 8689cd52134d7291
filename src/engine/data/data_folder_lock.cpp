/*
 * Keeps a folder claimed through one open descriptor: Take stores it in fd_ only once flock
 * succeeds, and -1 means nothing is held.
 */
#include "engine/data/data_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include <fmt/format.h>

#include "base/file/posix_file.hpp"

namespace engine {

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::Result DataFolderLock::Take(const std::filesystem::path& folder, std::string& error) {
  // flock treats a second open of the same folder as a rival, so retaking it without this would
  // give HeldElsewhere.
  Release();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = fmt::format("cannot open {}: {}", folder.string(), base::ErrnoReason(errno));
    return Result::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Kept before close, which may overwrite errno.
    const int reason = errno;
    ::close(fd);
    if (reason == EWOULDBLOCK) return Result::HeldElsewhere;
    error = fmt::format("cannot lock {}: {}", folder.string(), base::ErrnoReason(reason));
    return Result::Unavailable;
  }
  fd_ = fd;
  return Result::Taken;
}

void DataFolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the only descriptor lets the lock go
  fd_ = -1;
}

}  // namespace engine
