// The level tools on files they were never meant to take: solve stops a search that would run for
// hours at its default limit and says it does not know, and stats refuses what validate refuses, in
// the same words.

#include <gtest/gtest.h>

#include <string>

#include "support/run_command.hpp"
#include "temp_dir.hpp"

namespace {

using testing_support::RunCommand;
using testing_support::ShellQuote;

std::string Levels(const std::string& arguments) {
  // Far past the default limit's second: a search without one is killed and fails the test.
  return "timeout -s KILL 60 " + ShellQuote(LUMORA_LEVELS_BINARY) + " " + arguments;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A 20 x 20 open board with six pairs placed at random: more ways to search than anyone can wait for.
std::string OpenBoard() {
  std::string rows;
  for (int r = 0; r < 20; ++r) {
    rows += r == 0 ? "[" : ",[";
    for (int c = 0; c < 20; ++c) rows += c == 0 ? "0" : ",0";
    rows += "]";
  }
  return "open20\n"
         R"({"rows":20,"cols":20,"cells":[)" +
         rows + R"(],"line_coords":[[6,1,15,3],[13,18,3,6],[9,9,15,9],[12,2,16,0],[14,17,1,13],[15,10,0,6]]})";
}

// A small level with its one solution.
const std::string kGood =
    "good\n"
    R"({"rows":2,"cols":3,"cells":[[0,0,0],[0,0,0]],"line_coords":[[0,0,0,1,0,2],[1,0,1,1,1,2]]})";

class LevelToolBoundsTest : public levels_test::TempDirTest {};

TEST_F(LevelToolBoundsTest, SolveStopsAtItsDefaultLimitAndSaysItDoesNotKnow) {
  const std::string open = Write("open20.level", OpenBoard());
  const auto run = RunCommand(Levels("solve " + open));
  EXPECT_EQ(run.status, 3) << run.output;
  EXPECT_TRUE(Contains(run.output,
                       "open20: 20x20, 6 pairs: unknown (the search stopped at its limit of 100000 "
                       "nodes)"))
      << run.output;
  // A limit of one's own, and an answer where there is one.
  EXPECT_EQ(RunCommand(Levels("solve --max-nodes 5000 " + open)).status, 3);
  const std::string good = Write("good.level", kGood);
  const auto solved = RunCommand(Levels("solve --count " + good));
  EXPECT_EQ(solved.status, 0) << solved.output;
  EXPECT_TRUE(Contains(solved.output, "1 solution (unique)")) << solved.output;
  // A definite failure outweighs an unknown.
  const std::string none = Write("none.level",
                                 "none\n"
                                 R"({"rows":1,"cols":3,"cells":[[0,0,0]],)"
                                 R"("line_coords":[[0,0,0,2]]})");
  EXPECT_EQ(RunCommand(Levels("solve " + open + " " + none)).status, 1);
}

struct Refused {
  const char* name;
  std::string fileText;
};

class StatsRefusalTest : public levels_test::TempDirTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(StatsRefusalTest, StatsRefusesWhatValidateRefusesInTheSameWords) {
  const std::string file = Write("pack.levels", GetParam().fileText);
  const auto validate = RunCommand(Levels("validate -j 1 " + file));
  ASSERT_EQ(validate.status, 1) << validate.output;
  const auto stats = RunCommand(Levels("stats -j 1 " + file));
  EXPECT_EQ(stats.status, 1) << stats.output;
  // Every problem validate names ("FILE:LINE: level 'ID': ..."), stats names too.
  int problems = 0;
  for (std::size_t start = 0, end = 0; start < validate.output.size(); start = end + 1) {
    end = validate.output.find('\n', start);
    const std::string line = validate.output.substr(start, end - start);
    if (line.rfind(file + ":", 0) != 0) continue;
    ++problems;
    EXPECT_TRUE(Contains(stats.output, line)) << line << "\nstats said:\n" << stats.output;
    if (end == std::string::npos) break;
  }
  EXPECT_GT(problems, 0) << validate.output;
  EXPECT_TRUE(Contains(stats.output, "pack.levels")) << stats.output;  // the table is still printed
}

const std::string kCells23 = R"("rows":2,"cols":3,"cells":[[0,0,0],[0,0,0]])";

INSTANTIATE_TEST_SUITE_P(
    Files, StatsRefusalTest,
    ::testing::Values(
        Refused{"CellUncovered", kGood + "\nb\n{" + kCells23 + R"(,"line_coords":[[0,0,0,1,0,2],[1,0,1,1]]})" + "\n"},
        Refused{"NotUnique", kGood + "\nb\n" +
                                 R"({"rows":3,"cols":3,"cells":[[0,0,0],[0,0,0],[0,0,0]],)"
                                 R"("line_coords":[[0,0,0,1,0,2,1,2,1,1,1,0,2,0,2,1,2,2]]})" +
                                 "\n"},
        Refused{"DuplicateId", kGood + "\n" + kGood + "\n"},
        Refused{"ThroughABlock",
                kGood + "\nb\n" +
                    R"({"rows":2,"cols":3,"cells":[[0,1,0],[0,0,0]],"line_coords":[[0,0,0,1,0,2],[1,0,1,1,1,2]]})" +
                    "\n"}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
