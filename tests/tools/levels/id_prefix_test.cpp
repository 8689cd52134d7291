// generate refuses an --id-prefix that would make ids validate (and the game's save file) cannot
// take, before it writes anything; a prefix that passes gives levels validate accepts.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "temp_dir.hpp"

namespace {

class IdPrefixTest : public levels_test::TempDirTest {
 protected:
  // Runs lumora-levels with these arguments (no shell, so any byte reaches it as given); standard
  // error goes to a file. Returns the exit status, or -1.
  int Run(std::vector<std::string> arguments, std::string& errors) {
    arguments.insert(arguments.begin(), LUMORA_LEVELS_BINARY);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string errorFile = (dir_ / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    errors = Read(errorFile);
    return WEXITSTATUS(status);
  }
};

TEST_F(IdPrefixTest, RefusesPrefixesIdsCannotHoldInOneLineAndLeavesTheOutputAlone) {
  const std::string out = Write("pack.levels", "kept\n");
  const struct {
    std::string prefix;
    const char* reason;
  } refused[] = {{"a\nb", "0x0A"}, {"a b", "white space"}, {"a\"b", "'\"'"}, {"a\\b", "'\\'"}, {"a\tb", "0x09"}};
  for (const auto& [prefix, reason] : refused) {
    std::string errors;
    EXPECT_EQ(Run({"generate", "--size", "5x5", "--id-prefix", prefix, "--out", out}, errors), 2) << prefix;
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;  // one line
    EXPECT_NE(errors.find("--id-prefix"), std::string::npos) << errors;
    EXPECT_NE(errors.find(reason), std::string::npos) << errors;
    EXPECT_EQ(Read(out), "kept\n");
  }
}

TEST_F(IdPrefixTest, LevelsFromAnAcceptedPrefixValidate) {
  const std::string out = (dir_ / "pack.levels").string();
  std::string errors;
  ASSERT_EQ(Run({"generate", "--size", "5x5", "--count", "2", "--id-prefix", "p-1.", "--out", out}, errors), 0)
      << errors;
  EXPECT_EQ(Read(out).rfind("p-1.001\n", 0), 0u);
  EXPECT_EQ(Run({"validate", out}, errors), 0) << errors;
}

}  // namespace
