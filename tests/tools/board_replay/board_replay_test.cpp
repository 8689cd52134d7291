// The board replay tool as level designers and bug reports use it: script in, one JSON line out per
// command, clear errors with file and line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/board_replay/board_tool_fixture.hpp"

namespace {

using board_tool_test::ToolRun;
using BoardReplayToolTest = board_tool_test::BoardToolTest;

// Two pairs along two rows of three.
constexpr const char* kLevel =
    "replay\n{\"rows\":2,\"cols\":3,\"cells\":[[0,0,0],[0,0,0]],\"line_coords\":[[0,0,0,1,0,2],[1,0,1,1,1,2]]}";

// The script's twelve lines give eleven outputs, because the comment line prints nothing. Outputs
// are indexed from 0: 3 is the first undo, 9 the solving release and 10 the undo after it.
TEST_F(BoardReplayToolTest, PrintsTheBoardAfterEveryCommandWithTheKeysInOrder) {
  const std::string level = Write("level.txt", kLevel);
  const std::string script = Write("script.txt",
                                   "# draw line 0, take it back, draw both lines\n"
                                   "down 0 0\n"
                                   "move 0 1   # the middle\n"
                                   "up\n"
                                   "undo\n"
                                   "down 0 0\n"
                                   "move 0 1\n"
                                   "up\n"
                                   "down 1 0 1\n"
                                   "move 1 1 1\n"
                                   "up 1\n"
                                   "undo\n");
  const ToolRun run = Run(level + " " + script);
  ASSERT_EQ(run.status, 0) << run.errors;
  // Without --save no closing "saved" line follows, so the count is exactly one line per command.
  ASSERT_EQ(run.lines.size(), 11u);
  // ordered_json keeps keys in the order they were printed; plain json would sort them and hide a
  // change of order.
  const auto first = nlohmann::ordered_json::parse(run.lines[0]);
  std::vector<std::string> keys;
  for (const auto& item : first.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"cmd", "state", "active", "lines", "cut", "ends", "occupancy", "moves",
                                            "texts", "undo", "events"}));
  EXPECT_EQ(first["cmd"], "down 0 0");
  EXPECT_EQ(first["state"], "Active");
  // Each path is flat row,column pairs. A line with nothing drawn still lists its two end points,
  // so a press on one adds no cell.
  EXPECT_EQ(first["lines"], nlohmann::ordered_json::parse("[[0,0,0,2],[1,0,1,2]]"));

  // One move was committed before this undo, so the count drops from 1 to 0 and nothing is left to
  // take back.
  const auto undone = nlohmann::ordered_json::parse(run.lines[3]);
  EXPECT_EQ(undone["lines"], nlohmann::ordered_json::parse("[[0,0,0,2],[1,0,1,2]]"));
  EXPECT_EQ(undone["moves"], 0);
  EXPECT_EQ(undone["undo"], false);

  // Stopping on the middle cell next to the far end point is enough to connect a pair. The undone
  // move no longer counts, which leaves one move for each line.
  const auto solved = nlohmann::ordered_json::parse(run.lines[9]);
  EXPECT_EQ(solved["cmd"], "up 1");
  EXPECT_EQ(solved["ends"], nlohmann::ordered_json::parse("[[true,true],[true,true]]"));
  EXPECT_EQ(solved["texts"], nlohmann::ordered_json::parse(R"({"moves":"2","lines":"2/2","fill":"100%"})"));
  EXPECT_EQ(solved["events"], nlohmann::ordered_json::parse(R"([{"id":"ActiveLevelCompleted","data":[2]}])"));

  EXPECT_EQ(solved["undo"], false) << "a solved board is reported as it stands";

  // Undo leaves a solved board alone, and the completion event belongs to the solving release
  // only, so it is not repeated here.
  const auto refused = nlohmann::ordered_json::parse(run.lines[10]);
  EXPECT_EQ(refused["lines"], solved["lines"]);
  EXPECT_EQ(refused["moves"], 2);
  EXPECT_EQ(refused["events"], nlohmann::ordered_json::array());
}

TEST_F(BoardReplayToolTest, StartsFromASavedBoardAndEndsWithTheBoardAsSaved) {
  const std::string level = Write("level.txt", kLevel);
  const std::string saved =
      Write("saved.json", R"({"placed_line_segments":[[0,2,0,1,0,0],[1,0,1,2]],"num_moves":3,"hints":[]})");
  const ToolRun run = Run(level + " " + Write("script.txt", "down 1 0\nmove 1 1\nup\n") + " --save " + saved);
  ASSERT_EQ(run.status, 0) << run.errors;
  // Three commands and the closing "saved" line. The new move adds to the saved count: 3 + 1 = 4.
  ASSERT_EQ(run.lines.size(), 4u);
  EXPECT_EQ(nlohmann::ordered_json::parse(run.lines.back()),
            nlohmann::ordered_json::parse(
                R"({"saved":{"placed_line_segments":[[0,2,0,1,0,0],[1,0,1,1,1,2]],"num_moves":4,"hints":[]}})"));
}

// With no body after the id the tool still exits with 0 and accepts a press, unlike a body that is
// present but malformed.
TEST_F(BoardReplayToolTest, ALevelWithoutALineFeedIsTheEmptyBoard) {
  const ToolRun run = Run(Write("level.txt", "just an id") + " " + Write("script.txt", "down 0 0\nup\n"));
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto line = nlohmann::ordered_json::parse(run.lines[0]);
  EXPECT_EQ(line["lines"], nlohmann::ordered_json::array());
  EXPECT_EQ(line["occupancy"], nlohmann::ordered_json::array());
}

// One bad level or script. The name becomes the test's suffix, so it must be unique and made of
// letters and digits.
struct BadInput {
  const char* name;
  const char* level;
  const char* script;
  const char* expected;  // part of the message, after the file name
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class BoardReplayErrorTest : public BoardReplayToolTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BoardReplayErrorTest, ExitsWithStatusTwoNamingTheFileAndLine) {
  const std::string level = Write("level.txt", GetParam().level);
  const std::string script = Write("script.txt", GetParam().script);
  const ToolRun run = Run(level + " " + script);
  EXPECT_EQ(run.status, 2);
  // Holds even when good commands precede the bad one, as in UnknownCommand: the whole script is
  // checked before the first command prints.
  EXPECT_TRUE(run.lines.empty());
  EXPECT_NE(run.errors.find(GetParam().expected), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BoardReplayErrorTest,
    ::testing::Values(BadInput{"UnknownCommand", kLevel, "down 0 0\n\njump 1 1\n",
                               "script.txt:3: unknown command 'jump'"},
                      BadInput{"MissingArgument", kLevel, "move 1\n", "script.txt:1: 'move' takes R C [ID]"},
                      BadInput{"NotANumber", kLevel, "downxy left 3\n", "script.txt:1: 'downxy' needs numbers X Y"},
                      BadInput{"BadPointer", kLevel, "up 99\n", "script.txt:1: pointer id must be 0..7"},
                      BadInput{"HintWithoutALine", kLevel, "hint -1\n", "script.txt:1: 'hint' takes a line index N"},
                      BadInput{"BrokenLevel", "id\n{\"rows\":2,\n\"cols\":", "down 0 0\n", "level.txt:3:"},
                      BadInput{"LevelNotAnObject", "id\n[1,2]", "down 0 0\n", "level.txt:2: the level's body"}),
    [](const ::testing::TestParamInfo<BadInput>& bad) { return std::string(bad.param.name); });

}  // namespace
