#pragma once
// A real full file system for tests of what happens when a write does not fit.
//
// RunOnFullDisk forks a child that makes a fresh folder, lets `prepare` put in it what must survive,
// then makes the file system refuse to grow files, and runs `check` there (which may start the real
// programs: they inherit the full disk). The child reports back what `check` found wrong.
//   Tmpfs: a small tmpfs of the child's own, mounted in a private mount namespace (as root, or as
//     any user in a user namespace), filled until `room` bytes are left: writes fail with ENOSPC.
//     Where neither may be made (a container without the rights), the run is skipped, with the reason.
//   FileSizeLimit: RLIMIT_FSIZE of `room` bytes (SIGXFSZ ignored): a write that would make a file
//     longer fails with EFBIG. Runs for every user, everywhere.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace testing_support {

enum class FullDiskKind { Tmpfs, FileSizeLimit };

[[nodiscard]] const char* FullDiskKindName(FullDiskKind kind);

struct FullDiskRun {
  bool skipped = false;  // the kind cannot be made on this machine; `problems` says why
  std::string problems;  // what the check found wrong, one per line; empty when all held
};

FullDiskRun RunOnFullDisk(FullDiskKind kind, std::size_t room,
                          const std::function<void(const std::filesystem::path& folder)>& prepare,
                          const std::function<std::string(const std::filesystem::path& folder)>& check);

/// Reads a whole file; "" when it cannot be read.
[[nodiscard]] std::string ReadFileBytes(const std::filesystem::path& file);

/// The names in `folder`, sorted, one per line.
[[nodiscard]] std::string ListFolder(const std::filesystem::path& folder);

}  // namespace testing_support

// In a test body: runs the case, skips it when the kind cannot be made here, and fails with what
// the child found.
#define LUMORA_EXPECT_ON_FULL_DISK(kind, room, prepare, check)                                                   \
  do {                                                                                                           \
    const ::testing_support::FullDiskRun lumoraRun =                                                             \
        ::testing_support::RunOnFullDisk((kind), (room), (prepare), (check));                                    \
    if (lumoraRun.skipped) GTEST_SKIP() << lumoraRun.problems;                                                   \
    EXPECT_EQ(lumoraRun.problems, "") << "on a full disk (" << ::testing_support::FullDiskKindName(kind) << ")"; \
  } while (false)
