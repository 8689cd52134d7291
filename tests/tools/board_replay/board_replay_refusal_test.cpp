// What the replay tool refuses before it touches the board (a level the board cannot play, a
// container size that is not a size) and how it ends a script that stops in the middle of a gesture.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tools/board_replay/board_tool_fixture.hpp"

namespace {

using board_tool_test::BoardToolTest;
using board_tool_test::ToolRun;

constexpr const char* kLevel =
    "replay\n{\"rows\":2,\"cols\":3,\"cells\":[[0,0,0],[0,0,0]],\"line_coords\":[[0,0,0,1,0,2],[1,0,1,1,1,2]]}";

struct Refusal {
  const char* name;
  const char* level;
  const char* arguments;  // after LEVEL_FILE SCRIPT_FILE
  const char* expected;   // part of the one line on standard error
};

class BoardReplayRefusalTest : public BoardToolTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BoardReplayRefusalTest, ExitsWithStatusTwoAndOneLineBeforeAnyOutput) {
  const std::string level = Write("level.txt", GetParam().level);
  const std::string script = Write("script.txt", "down 0 0\nup\nreset\n");
  const ToolRun run = Run(level + " " + script + " " + GetParam().arguments);
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.lines.empty());
  EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
  EXPECT_EQ(run.errors.rfind("lumora-board: ", 0), 0u) << run.errors;
  EXPECT_NE(run.errors.find(GetParam().expected), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BoardReplayRefusalTest,
    ::testing::Values(
        // This one crashed the board on reset with a saved hint.
        Refusal{"PathOfOneNumber",
                "x\n{\"rows\":2,\"cols\":3,\"cells\":[[0,0,0],[0,0,0]],\"line_coords\":[[0,0,0,1,0,2],[1]]}", "",
                "level.txt:2: line_coords[1] holds 1 number"},
        Refusal{"RowsAString", "x\n{\"rows\":\"2\",\"cols\":3,\"cells\":[],\"line_coords\":[]}", "",
                "level.txt:2: \"rows\" is a string"},
        Refusal{"AboveTheCap", "x\n{\"rows\":65,\"cols\":3,\"cells\":[],\"line_coords\":[]}", "",
                "level.txt:2: \"rows\" is 65, expected 1 to 64"},
        Refusal{"TableTooShort", "x\n{\"rows\":2,\"cols\":3,\"cells\":[[0,0,0]],\"line_coords\":[]}", "",
                "level.txt:2: \"cells\" has 1 rows"},
        Refusal{"EndPointOnABlock", "x\n\n{\"rows\":1,\"cols\":3,\"cells\":[[0,0,1]],\"line_coords\":[[0,0,0,1,0,2]]}",
                "", "level.txt:3: line 0 has an end point on a block at (0, 2)"},
        Refusal{"TwoEndPointsOnOneCell",
                "x\n{\"rows\":1,\"cols\":3,\"cells\":[[0,0,0]],\"line_coords\":[[0,0,0,1],[0,1,0,2]]}", "",
                "level.txt:2: lines 0 and 1 both have an end point at (0, 1)"}),
    [](const auto& tested) { return std::string(tested.param.name); });

INSTANTIATE_TEST_SUITE_P(Sizes, BoardReplayRefusalTest,
                         ::testing::Values(Refusal{"NotANumber", kLevel, "--size nanxnan", "--size 'nanxnan':"},
                                           Refusal{"Infinite", kLevel, "--size infxinf", "--size 'infxinf':"},
                                           Refusal{"Absurd", kLevel, "--size 1e308x1400", "each 1 to 100000"},
                                           Refusal{"Zero", kLevel, "--size 0x1400", "--size '0x1400':"},
                                           Refusal{"Negative", kLevel, "--size 1000x-1", "--size '1000x-1':"},
                                           Refusal{"TrailingText", kLevel, "--size 1000x1400px",
                                                   "--size '1000x1400px':"},
                                           Refusal{"OneSide", kLevel, "--size 1000", "--size '1000':"},
                                           Refusal{"Missing", kLevel, "--size", "--size: needs WIDTHxHEIGHT"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(BoardToolTest, AcceptsSizesWithFractionsAndExponents) {
  const std::string level = Write("level.txt", kLevel);
  const ToolRun run = Run(level + " " + Write("script.txt", "down 0 0\nmove 0 1\n") + " --size 1.5e3x700.25");
  EXPECT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_EQ(nlohmann::ordered_json::parse(run.lines[1])["lines"],
            nlohmann::ordered_json::parse("[[0,0,0,1,0,2],[1,0,1,2]]"));
}

// The engine's teardown releases the pointer that is still down into the board, which then counts
// the move into the level and its saved board: both must still be there (a use-after-free under the
// sanitizers before).
TEST_F(BoardToolTest, ScriptEndingWhileAPointerIsDownEndsCleanly) {
  const std::string level = Write("level.txt", kLevel);
  const std::string saved = Write("saved.json", R"({"placed_line_segments":[[0,0,0,2],[1,0,1,2]],"num_moves":0})");
  for (const char* script : {"down 0 0\nmove 0 1\n", "down 0 0\nmove 0 1\ndown 1 0 1\nmove 1 1 1\n"}) {
    for (const std::string& options : {std::string(), " --save " + saved}) {
      const ToolRun run = Run(level + " " + Write("script.txt", script) + options);
      EXPECT_EQ(run.status, 0) << script << options << "\n" << run.errors;
      EXPECT_EQ(run.errors, "");
    }
  }
}

}  // namespace
