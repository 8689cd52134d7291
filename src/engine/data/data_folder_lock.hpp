#pragma once
// One copy of the game per data folder: two would each write their own progress over the other's.
// The lock is taken on the folder itself (flock on it), so nothing is made for it (a full disk leaves
// no file behind), and the system lets it go when the process ends, however it ends.

#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
 public:
  enum class Result {
    Taken,          // this process holds the folder until the lock goes
    HeldElsewhere,  // another process holds it
    Unavailable,    // the folder cannot be locked here (opened, or locked on this file system)
  };

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  /// Takes the lock on `folder` without waiting. Unavailable comes with the reason in `error`.
  Result Take(const std::filesystem::path& folder, std::string& error);
  /// Lets the folder go (the destructor does too).
  void Release();

 private:
  int fd_ = -1;
};

}  // namespace engine
