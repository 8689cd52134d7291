#pragma once
// The POSIX steps the file writers share (the atomic writer, the log), each failing with errno set so
// the caller can say what failed. "disk full" stands for every way a file system refuses to grow a
// file: no space, a quota, a file size limit.

#include <filesystem>
#include <string>
#include <string_view>

namespace base {

[[nodiscard]] bool IsDiskFull(int error);

/// The reason for the errno value `error` as a player reads it: "disk full (No space left on device)"
/// for the disk-full family, the system's text otherwise.
[[nodiscard]] std::string ErrnoReason(int error);

/// Writes every byte, going on after short writes and interrupts. False with errno set on failure.
bool WriteAll(int fd, std::string_view bytes);

/// Creates a new hidden file ".<name>.tmp-<pid>-<n>" in `folder`, open for writing, mode 0644 less
/// the umask. Returns the descriptor and its path in `temp`, or -1 with errno set.
int CreateTempFile(const std::filesystem::path& folder, const std::string& name, std::filesystem::path& temp);

/// Makes the folder's entries (a rename into it) durable. False with errno set on failure.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace base
