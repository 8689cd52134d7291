#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/data/data_folder.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace {

using engine::DataFolder;
namespace fs = std::filesystem;

// A leftover folder's name says which tests made it.
class TempFolder : public testing_support::TempFolder {
 public:
  TempFolder() : testing_support::TempFolder("lumora-data-test") {}
};

// Sets (or unsets, with nullopt) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::size_t EntryCount(const fs::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}

TEST(DataFolderTest, PathFollowsOverrideThenXdgThenHome) {
  struct Case {
    const char* name;
    std::optional<std::string> override, xdg, home;
    std::string expected;
  };
  const Case cases[] = {
      {"override wins", "/custom/dir", "/xdg", "/home/p", "/custom/dir"},
      {"xdg", std::nullopt, "/xdg", "/home/p", "/xdg/lumora"},
      {"relative xdg is ignored", std::nullopt, "relative/xdg", "/home/p", "/home/p/.local/share/lumora"},
      {"empty xdg is ignored", std::nullopt, "", "/home/p", "/home/p/.local/share/lumora"},
      {"home", std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/lumora"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    DataFolder::SetPath(c.override.value_or(""));
    EXPECT_EQ(DataFolder::Path(), fs::path(c.expected));
    EXPECT_EQ(DataFolder::File("save.json"), fs::path(c.expected) / "save.json");
  }
  DataFolder::SetPath({});
}

TEST(DataFolderTest, WithoutHomeUsesTheTempDirAndWarnsOnce) {
  ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
  ScopedEnv home("HOME", std::nullopt);
  testing_support::LogCapture log;
  const fs::path first = DataFolder::Path();
  EXPECT_EQ(DataFolder::Path(), first);
  EXPECT_EQ(first.parent_path(), fs::temp_directory_path());
  EXPECT_LE(log.CountContaining("HOME is not set"), 1u);  // once per process, maybe already said
}

TEST(DataFolderTest, EnsureCreatesTheFolderOrSaysWhyNot) {
  TempFolder temp;
  DataFolder::SetPath(temp.Path() / "a" / "b");
  std::string error;
  EXPECT_TRUE(DataFolder::Ensure(&error));
  EXPECT_TRUE(fs::is_directory(temp.Path() / "a" / "b"));

  // Under a plain file nothing can be created, whoever runs the test.
  std::ofstream(temp.Path() / "file") << "x";
  DataFolder::SetPath(temp.Path() / "file" / "data");
  EXPECT_FALSE(DataFolder::Ensure(&error));
  EXPECT_NE(error.find((temp.Path() / "file" / "data").string()), std::string::npos) << error;
  testing_support::LogCapture log;
  EXPECT_FALSE(DataFolder::Ensure());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  DataFolder::SetPath({});
}

TEST(DataFolderAtomicWriteTest, ReplacesTheFileAndLeavesNothingElse) {
  TempFolder temp;
  const fs::path file = temp.Path() / "save.json";
  std::string error;
  ASSERT_TRUE(engine::WriteFileAtomically(file, "first", &error)) << error;
  ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("sec\0nd", 6), &error)) << error;
  EXPECT_EQ(ReadAll(file), std::string("sec\0nd", 6));
  EXPECT_EQ(EntryCount(temp.Path()), 1u);
  ASSERT_TRUE(engine::WriteFileAtomically(file, "", &error)) << error;
  EXPECT_EQ(ReadAll(file), "");
}

// Runs `body` in a forked child (so rlimits and identity changes stay there) and returns its exit
// code, or -1 when it did not exit normally.
int InChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

constexpr int kSkip = 77;

// Each failure leaves the old file as it was, no temp file behind, and a message.
TEST(DataFolderAtomicWriteTest, FailureKeepsTheOldFile) {
  struct Case {
    const char* name;
    std::function<int(const fs::path& folder, const fs::path& file)> attempt;  // 0: failed as expected
  };
  const auto failsWithMessage = [](const fs::path& file, const std::string& bytes) {
    std::string error;
    const bool written = engine::WriteFileAtomically(file, bytes, &error);
    return !written && error.find(file.string()) != std::string::npos ? 0 : 1;
  };
  const Case cases[] = {
      {"rename onto a folder",
       [&](const fs::path& folder, const fs::path&) {
         fs::create_directory(folder / "taken");
         std::ofstream(folder / "taken" / "inside") << "x";
         const int result = failsWithMessage(folder / "taken", "new");
         fs::remove_all(folder / "taken");
         return result;
       }},
      {"temp write fails (file size limit)",
       [&](const fs::path&, const fs::path& file) {
         return InChild([&] {
           ::signal(SIGXFSZ, SIG_IGN);
           const rlimit limit{1024, RLIM_INFINITY};
           if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return kSkip;
           return failsWithMessage(file, std::string(std::size_t{64} * 1024, 'n'));
         });
       }},
      {"folder not writable",
       [&](const fs::path& folder, const fs::path& file) {
         ::chmod(folder.c_str(), 0555);
         const int result = InChild([&] {
           // Root writes anywhere, so the child gives that up first.
           if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return kSkip;
           return failsWithMessage(file, "new");
         });
         ::chmod(folder.c_str(), 0755);
         return result;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    ::chmod(temp.Path().c_str(), 0755);  // the unprivileged child must reach the folder
    const fs::path file = temp.Path() / "save.json";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "old"));
    const int result = c.attempt(temp.Path(), file);
    if (result == kSkip) {
      std::cout << "skipped: " << c.name << "\n";
      continue;
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadAll(file), "old");
    EXPECT_EQ(EntryCount(temp.Path()), 1u);
  }
}

TEST(DataFolderAtomicWriteTest, MissingFolderIsAnError) {
  TempFolder temp;
  std::string error;
  EXPECT_FALSE(engine::WriteFileAtomically(temp.Path() / "missing" / "save.json", "x", &error));
  EXPECT_NE(error.find("missing"), std::string::npos);
}

}  // namespace
