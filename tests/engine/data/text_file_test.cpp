// Reading whole files: the bytes as they are, and a refusal instead of a hang for what is no file.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/data/text_file.hpp"
#include "support/child_process.hpp"
#include "support/temp_folder.hpp"

namespace {

TEST(TextFileTest, ReadsEveryByteOfABigFileAndRefusesMissingFilesAndFolders) {
  testing_support::TempFolder folder("lumora-text-file");
  std::string bytes(300000, 'x');
  bytes[0] = '\0';
  bytes[150000] = '\n';
  bytes.back() = 'z';
  const std::string path = folder.Write("big.bin", bytes);
  std::string read = "left over";
  ASSERT_TRUE(engine::ReadTextFile(path, read));
  EXPECT_EQ(read, bytes);

  std::string untouched = "kept";
  EXPECT_FALSE(engine::ReadTextFile(folder.Path() / "missing.txt", untouched));
  EXPECT_FALSE(engine::ReadTextFile(folder.Path(), untouched));
  EXPECT_EQ(untouched, "kept");
}

TEST(TextFileTest, ANamedPipeInAFilesPlaceIsRefusedAtOnce) {
  testing_support::TempFolder folder("lumora-text-file");
  const std::string fifo = (folder.Path() / "save.json").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // In a child with an alarm: a read that blocks on the pipe would otherwise hang the suite.
  const int result = testing_support::InChild([&] {
    ::alarm(10);
    std::string text;
    return engine::ReadTextFile(fifo, text) ? 1 : 0;
  });
  EXPECT_EQ(result, 0);
}

}  // namespace
