// The one writer: it replaces whole files, and every failure (a full disk above all) leaves the old
// file byte for byte, no temporary file, and one line that names the file and says what failed.

#include "base/file/atomic_file.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/child_process.hpp"
#include "support/full_disk.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::FullDiskKind;
using testing_support::ListFolder;
using testing_support::ReadFileBytes;

class TempFolder : public testing_support::TempFolder {
 public:
  TempFolder() : testing_support::TempFolder("lumora-atomic-test") {}
};

TEST(AtomicFileTest, ReplacesTheWholeFileAndLeavesNothingElse) {
  TempFolder temp;
  const fs::path file = temp.Path() / "save.json";
  std::string error;
  ASSERT_TRUE(base::WriteFileAtomically(file, std::string(100000, 'a'), &error)) << error;
  ASSERT_TRUE(base::WriteFileAtomically(file, std::string("sec\0nd", 6), &error)) << error;
  EXPECT_EQ(ReadFileBytes(file), std::string("sec\0nd", 6));  // shorter: nothing of the old one is left
  EXPECT_EQ(ListFolder(temp.Path()), "save.json\n");
  ASSERT_TRUE(base::WriteFileAtomically(file, "", &error)) << error;
  EXPECT_EQ(ReadFileBytes(file), "");
}

// A replaced file keeps what the player set on it: its permission bits, and the symlink that names it.
TEST(AtomicFileTest, KeepsPermissionsAndSymlinks) {
  TempFolder temp;
  const fs::path real = temp.Path() / "real.png";
  const fs::path link = temp.Path() / "link.png";
  std::ofstream(real) << "old";
  ::chmod(real.c_str(), 0600);
  fs::create_symlink(real, link);
  std::string error;
  ASSERT_TRUE(base::WriteFileAtomically(link, "new", &error)) << error;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFileBytes(real), "new");
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ListFolder(temp.Path()), "link.png\nreal.png\n");
}

struct Refusal {
  const char* name;
  // Puts what stands in the way at `file`.
  std::function<void(const fs::path& folder, const fs::path& file)> make;
  const char* reason;  // in the error line
};

class AtomicFileRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(AtomicFileRefusalTest, LeavesEverythingAsItWasAndSaysWhy) {
  TempFolder temp;
  const fs::path file = temp.Path() / "target";
  GetParam().make(temp.Path(), file);
  const std::string before = ListFolder(temp.Path());
  const std::string oldBytes = fs::is_regular_file(file) ? ReadFileBytes(file) : "";
  std::string error;
  EXPECT_FALSE(base::WriteFileAtomically(file, "new bytes", &error));
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
  EXPECT_EQ(ListFolder(temp.Path()), before);
  if (fs::is_regular_file(file)) {
    EXPECT_EQ(ReadFileBytes(file), oldBytes);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, AtomicFileRefusalTest,
    ::testing::Values(
        Refusal{"Folder",
                [](const fs::path&, const fs::path& file) {
                  fs::create_directory(file);
                  std::ofstream(file / "inside") << "x";
                },
                "is a folder"},
        // Replacing a pipe or a device (think of /dev/null as root) by a file would be worse than failing.
        Refusal{"NamedPipe", [](const fs::path&, const fs::path& file) { ::mkfifo(file.c_str(), 0644); },
                "is a named pipe"},
        Refusal{"SymlinkToAPipe",
                [](const fs::path& folder, const fs::path& file) {
                  ::mkfifo((folder / "pipe").c_str(), 0644);
                  fs::create_symlink(folder / "pipe", file);
                },
                "is a named pipe"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(AtomicFileTest, MissingFolderIsAnError) {
  TempFolder temp;
  const fs::path file = temp.Path() / "missing" / "save.json";
  std::string error;
  EXPECT_FALSE(base::WriteFileAtomically(file, "x", &error));
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

// A folder the user may not write to (root writes anywhere, so the child gives root up first).
TEST(AtomicFileTest, UnwritableFolderKeepsTheOldFile) {
  TempFolder temp;
  ::chmod(temp.Path().c_str(), 0755);
  const fs::path file = temp.Path() / "save.json";
  ASSERT_TRUE(base::WriteFileAtomically(file, "old"));
  ::chmod(temp.Path().c_str(), 0555);
  const int result = testing_support::InChild([&] {
    if (!testing_support::DropRoot()) return testing_support::kChildSkipped;
    std::string error;
    if (base::WriteFileAtomically(file, "new", &error)) return 1;
    return error.find("Permission denied") != std::string::npos && error.find(file.string()) != std::string::npos ? 0
                                                                                                                  : 2;
  });
  ::chmod(temp.Path().c_str(), 0755);
  if (result == testing_support::kChildSkipped) GTEST_SKIP() << "cannot give up root here";
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadFileBytes(file), "old");
  EXPECT_EQ(ListFolder(temp.Path()), "save.json\n");
}

class AtomicFileFullDiskTest : public ::testing::TestWithParam<FullDiskKind> {};

// A write that does not fit fails with "disk full", however far it got, and the old file is whole;
// one that fits in what is left still goes through.
TEST_P(AtomicFileFullDiskTest, OldFileSurvivesAndTheErrorSaysDiskFull) {
  const std::string old(3000, 'o');
  LUMORA_EXPECT_ON_FULL_DISK(
      GetParam(), std::size_t{16} * 1024, [&](const fs::path& folder) { std::ofstream(folder / "save.json") << old; },
      [&](const fs::path& folder) {
        std::string problems;
        const fs::path file = folder / "save.json";
        std::string error;
        if (base::WriteFileAtomically(file, std::string(std::size_t{1} << 20, 'n'), &error)) {
          problems += "a 1 MiB write was reported written\n";
        }
        if (error.find("disk full") == std::string::npos || error.find(file.string()) == std::string::npos) {
          problems += "error does not say disk full: " + error + "\n";
        }
        if (ReadFileBytes(file) != old) problems += "the old file changed\n";
        if (ListFolder(folder) != "save.json\n") problems += "left behind: " + ListFolder(folder);
        if (!base::WriteFileAtomically(file, "small", &error)) problems += "a small write failed: " + error + "\n";
        if (ReadFileBytes(file) != "small") problems += "the small write did not land\n";
        return problems;
      });
}

INSTANTIATE_TEST_SUITE_P(Kinds, AtomicFileFullDiskTest,
                         ::testing::Values(FullDiskKind::Tmpfs, FullDiskKind::FileSizeLimit), [](const auto& tested) {
                           return std::string(tested.param == FullDiskKind::Tmpfs ? "Tmpfs" : "FileSizeLimit");
                         });

}  // namespace
