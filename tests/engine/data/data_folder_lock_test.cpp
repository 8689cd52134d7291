// One copy of the game per data folder: the lock on the folder is held by one holder at a time, in
// this process or another, and goes with its holder.

#include "engine/data/data_folder_lock.hpp"

#include <gtest/gtest.h>

#include "support/child_process.hpp"
#include "support/temp_folder.hpp"

namespace {

using engine::DataFolderLock;
using Result = DataFolderLock::Result;

TEST(DataFolderLockTest, OneHolderAtATimeInAnyProcessUntilItLetsGo) {
  testing_support::TempFolder folder("lumora-folder-lock");
  std::string error;
  {
    DataFolderLock first;
    ASSERT_EQ(first.Take(folder.Path(), error), Result::Taken) << error;
    DataFolderLock second;
    EXPECT_EQ(second.Take(folder.Path(), error), Result::HeldElsewhere);
    EXPECT_EQ(testing_support::InChild([&] {
                DataFolderLock other;
                std::string reason;
                return other.Take(folder.Path(), reason) == Result::HeldElsewhere ? 0 : 1;
              }),
              0);
    first.Release();
    EXPECT_EQ(second.Take(folder.Path(), error), Result::Taken);
  }
  // A holder that ends (a process killed, here one that simply exits) leaves the folder free.
  EXPECT_EQ(testing_support::InChild([&] {
              DataFolderLock held;
              std::string reason;
              return held.Take(folder.Path(), reason) == Result::Taken ? 0 : 1;
            }),
            0);
  DataFolderLock after;
  EXPECT_EQ(after.Take(folder.Path(), error), Result::Taken);
}

TEST(DataFolderLockTest, AFolderThatCannotBeOpenedSaysWhy) {
  testing_support::TempFolder folder("lumora-folder-lock");
  DataFolderLock lock;
  std::string error;
  EXPECT_EQ(lock.Take(folder.Path() / "missing", error), Result::Unavailable);
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

}  // namespace
