// What the data folder's users learn about an entry before they open it, and moving one aside
// without ever losing an earlier copy.

#include "base/file/set_aside.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/full_disk.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;

TEST(SetAsideTest, NotARegularFileNamesWhatStandsThere) {
  testing_support::TempFolder temp("lumora-aside-test");
  const fs::path& folder = temp.Path();
  std::ofstream(folder / "file") << "x";
  fs::create_directory(folder / "folder");
  ::mkfifo((folder / "pipe").c_str(), 0644);
  fs::create_symlink(folder / "file", folder / "link-to-file");
  fs::create_symlink(folder / "pipe", folder / "link-to-pipe");
  fs::create_symlink(folder / "nowhere", folder / "dangling");
  struct Case {
    fs::path path;
    std::optional<std::string> kind;
  };
  const Case cases[] = {
      {folder / "file", std::nullopt},           {folder / "missing", std::nullopt},
      {folder / "dangling", std::nullopt},       {folder / "link-to-file", std::nullopt},
      {folder / "folder", "a folder"},           {folder / "pipe", "a named pipe"},
      {folder / "link-to-pipe", "a named pipe"}, {"/dev/null", "a device"},
  };
  for (const Case& c : cases) EXPECT_EQ(base::NotARegularFile(c.path), c.kind) << c.path;
}

// The name carries the second; two files set aside within it must both survive. The two moves are
// retried until they land in the same second, which is what the numbering is for.
TEST(SetAsideTest, TwoSetAsideWithinOneSecondBothSurvive) {
  bool sameSecond = false;
  for (int attempt = 0; attempt < 5 && !sameSecond; ++attempt) {
    testing_support::TempFolder temp("lumora-aside-test");
    const fs::path file = temp.Path() / "preferences.sqlite";
    std::string error;
    std::ofstream(file) << "first";
    const auto first = base::SetAside(file, "corrupt", error);
    std::ofstream(file) << "second";
    const auto second = base::SetAside(file, "corrupt", error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_NE(*first, *second);
    EXPECT_EQ(ReadFileBytes(*first), "first");
    EXPECT_EQ(ReadFileBytes(*second), "second");
    EXPECT_FALSE(fs::exists(file));
    const std::string stem = first->filename().string();
    sameSecond = second->filename().string() == stem + "-2";
    EXPECT_EQ(stem.rfind("preferences.sqlite.corrupt-", 0), 0u) << stem;
  }
  EXPECT_TRUE(sameSecond) << "five attempts never set two files aside within one second";
}

TEST(SetAsideTest, FailureSaysWhy) {
  testing_support::TempFolder temp("lumora-aside-test");
  std::string error;
  EXPECT_FALSE(base::SetAside(temp.Path() / "missing", "corrupt", error));
  EXPECT_NE(error.find((temp.Path() / "missing").string()), std::string::npos) << error;
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

}  // namespace
