// The headless demo through the real program: it plays the first level, and a first level the game
// refuses to start makes it say why and exit non-zero instead of crashing on the broken solution.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_folder.hpp"

namespace {

struct DemoRun {
  int status = -1;
  std::string output;  // standard output and error
};

DemoRun RunDemo(const std::string& environment, const std::filesystem::path& dataDir) {
  DemoRun run;
  const std::string command =
      environment + " " + LUMORA_BINARY + " --headless --demo --frames 190 --data-dir " + dataDir.string() + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

TEST(HeadlessDemoTest, PlaysTheFirstLevelToTheEnd) {
  testing_support::TempFolder folder("lumora-demo-test");
  const DemoRun run = RunDemo("", folder.Path() / "data");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("every line drawn; the board reads 5 moves, 5/5 lines, 100% filled"), std::string::npos)
      << run.output;
}

// The shipped content with the first level's solution broken in one way the board cannot play.
TEST(HeadlessDemoTest, RefusedFirstLevelStopsTheDemoWithTheReason) {
  const struct {
    const char* from;  // replaced in the first level's line
    const char* to;
    const char* reason;
  } breaks[] = {
      {"]]}", "],[1]]}", "line_coords[5] holds 1 number"},  // crashed the demo and the board before
      {"\"rows\":5", "\"rows\":\"5\"", "\"rows\" is a string"},
      {"\"line_coords\":[[0,0,", "\"line_coords\":[[0,9,", "line 0 leaves the 5x5 board"},
  };
  for (const auto& broken : breaks) {
    testing_support::TempFolder folder("lumora-demo-test");
    const std::filesystem::path content = folder.Path() / "content";
    std::filesystem::copy(LUMORA_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::filesystem::path pack = content / "levels" / "main.levels";
    std::stringstream text;
    text << std::ifstream(pack).rdbuf();
    std::string levels = text.str();
    const std::size_t firstLineEnd = levels.find('\n', levels.find('\n') + 1);
    const std::size_t at = levels.rfind(broken.from, firstLineEnd);
    ASSERT_NE(at, std::string::npos) << broken.from;
    levels.replace(at, std::string(broken.from).size(), broken.to);
    std::ofstream(pack, std::ios::trunc) << levels;

    const DemoRun run = RunDemo("LUMORA_CONTENT=" + content.string(), folder.Path() / "data");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("lumora: the demo stops: the first level, main_0001, cannot be played"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(broken.reason), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("drew line"), std::string::npos) << run.output;
  }
}

}  // namespace
