#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/data_folder.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

extern char** environ;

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

// Ignored as the rules say, but not without a word: one warning for the value, however often the
// folder is asked for.
TEST(DataFolderTest, ARelativeXdgDataHomeIsIgnoredWithOneWarning) {
  ScopedEnv home("HOME", "/home/p");
  for (const char* value : {"mistyped/xdg", "./other", "/absolute/xdg", ""}) {
    SCOPED_TRACE(value);
    ScopedEnv xdg("XDG_DATA_HOME", std::string(value));
    testing_support::LogCapture log;
    for (int i = 0; i < 3; ++i) (void)DataFolder::Path();
    const bool relative = *value != '\0' && *value != '/';
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), relative ? 1u : 0u);
    if (relative) {
      EXPECT_TRUE(
          log.Contains(engine::LogLevel::Warning, std::string("XDG_DATA_HOME is not an absolute path (") + value));
    }
  }
}

// The warning is once per process, so it is counted in a fresh one: this test program started again
// without HOME, running only the job below (before main) and exiting with its verdict.
//   0: the temp-dir folder both times, one warning;  1: another folder;  2: not exactly one warning
[[maybe_unused]] const bool kNoHomeHelperRan = [] {
  if (std::getenv("LUMORA_DATA_FOLDER_HELPER") == nullptr) return false;
  testing_support::LogCapture log;
  const fs::path first = DataFolder::Path();
  const bool sameFolder = DataFolder::Path() == first && first.parent_path() == fs::temp_directory_path();
  ::_exit(!sameFolder ? 1 : log.CountContaining("HOME is not set") != 1 ? 2 : 0);
}();

TEST(DataFolderTest, WithoutHomeUsesTheTempDirAndWarnsOnce) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    if (text.rfind("HOME=", 0) != 0 && text.rfind("XDG_DATA_HOME=", 0) != 0) env.push_back(text);
  }
  env.emplace_back("LUMORA_DATA_FOLDER_HELPER=1");
  std::vector<char*> envp;
  envp.reserve(env.size() + 1);
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  char exe[] = "/proc/self/exe";
  char* argv[] = {exe, nullptr};
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, exe, nullptr, nullptr, argv, envp.data()), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not the temp dir's folder, 2: not exactly one warning";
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

}  // namespace
