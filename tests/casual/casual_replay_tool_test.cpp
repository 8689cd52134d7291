// lumora-casual replay: one JSON line per command, describing the stroke, the lines and the
// count, and a script it cannot read refused before anything is printed.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/run_command.hpp"
#include "support/temp_folder.hpp"

namespace {

using testing_support::RunCommand;
using testing_support::ShellQuote;

struct ReplayRun {
  int status = -1;
  std::vector<nlohmann::json> lines;
  std::string errors;
};

// Runs the tool on level 1 with the script in a temporary folder. Both outputs are read into the
// result before the function returns, as the folder lasts only as long as this call.
ReplayRun Replay(const std::string& script) {
  testing_support::TempFolder folder("lumora-casual-replay");
  const std::string scriptPath = (folder.Path() / "script.txt").string();
  // The unnamed stream closes at the end of this statement, so the script is fully on disk before
  // the tool starts.
  std::ofstream(scriptPath) << script;
  const std::string out = (folder.Path() / "out").string();
  const std::string err = (folder.Path() / "err").string();
  // Output and errors go to separate files, so an error message cannot end up among the lines
  // parsed as JSON.
  const auto run = RunCommand("(" + ShellQuote(LUMORA_CASUAL_BINARY) + " replay " +
                              ShellQuote(std::string(LUMORA_CONTENT_DIR) + "/casual/level_001.json") + " " +
                              ShellQuote(scriptPath) + " > " + ShellQuote(out) + " 2> " + ShellQuote(err) + ")");
  ReplayRun result;
  result.status = run.status;
  std::ifstream lines(out);
  // parse throws on a line that is not JSON, so stray output fails the test.
  for (std::string line; std::getline(lines, line);) result.lines.push_back(nlohmann::json::parse(line));
  std::ifstream errors(err);
  result.errors.assign(std::istreambuf_iterator<char>(errors), {});
  return result;
}

// Level 1: Cyan from the top left down, along the bottom and up to the middle; Red the other way.
TEST(CasualReplayToolTest, DescribesTheDrawingAfterEveryCommand) {
  // The fourth command stops at (1.125, 1.0), 0.125 short of the centre of Cyan's second dot, and
  // that is near enough to connect. Red is then started, run into a wall and lifted unfinished.
  const ReplayRun run = Replay(
      "down -3.375 3.375\n"
      "move -3.375 -3.375   # down the left corridor\n"
      "move 1.125 -3.375\n"
      "move 1.125 1.0\n"
      "down -1.125 -1.125\n"
      "move 0.5 -1.125      # into the wall\n"
      "up\n"
      "frames 2\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 8u);
  EXPECT_EQ(run.lines[0]["cmd"], "down -3.375 3.375");
  EXPECT_EQ(run.lines[0]["state"], "drawing");
  EXPECT_EQ(run.lines[0]["active"]["pair"], "Cyan");
  EXPECT_EQ(run.lines[0]["events"][0]["event"], "started");
  // The echoed command comes without the script's comment and the spaces before it.
  EXPECT_EQ(run.lines[1]["cmd"], "move -3.375 -3.375");
  // The start and the corner: one straight move adds one point.
  EXPECT_EQ(run.lines[1]["active"]["points"].size(), 2u);

  const nlohmann::json& connected = run.lines[3];
  EXPECT_EQ(connected["state"], "idle");
  EXPECT_TRUE(connected["active"].is_null());
  EXPECT_EQ(connected["connected"], 1);
  EXPECT_EQ(connected["pairs"], 2);
  EXPECT_EQ(connected["events"][0]["event"], "connected");
  ASSERT_EQ(connected["lines"].size(), 1u);
  EXPECT_EQ(connected["lines"][0]["pair"], "Cyan");
  EXPECT_EQ(connected["lines"][0]["first"], nlohmann::json::array({-3.375, 3.375}));

  // Hitting a wall does not end the stroke: it stays in the drawing state until the finger lifts,
  // and the lift destroys it because it never reached its other dot.
  EXPECT_EQ(run.lines[5]["events"][0]["event"], "blocked");
  EXPECT_EQ(run.lines[5]["state"], "drawing");
  EXPECT_EQ(run.lines[6]["events"][0]["event"], "destroyed");
  // Only Cyan's line is left, one pair of two, so the level is not complete.
  EXPECT_EQ(run.lines[7]["lines"].size(), 1u);
  EXPECT_EQ(run.lines[7]["complete"], false);
}

// Each bad command follows a good one. The good one must print nothing, which shows that the whole
// script is read before any of it is played. The cases are a missing coordinate, an unknown
// command, an extra value, a count of zero and a value that is not a number.
TEST(CasualReplayToolTest, RefusesAScriptItCannotReadBeforePrintingAnything) {
  for (const char* script : {"down 1\n", "jump 1 2\n", "move 1 2 9\n", "frames 0\n", "down 1 nan\n"}) {
    const ReplayRun run = Replay(std::string("down -3.375 3.375\n") + script);
    EXPECT_EQ(run.status, 2) << script;
    EXPECT_TRUE(run.lines.empty()) << script;
    // The error has to point at the second line, where the bad command is.
    EXPECT_NE(run.errors.find("script.txt:2:"), std::string::npos) << run.errors;
  }
}

}  // namespace
