// What the board does, shown the way level designers and bug reports show it: the real replay
// program on a small level file and a script, checked line by line.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/temp_folder.hpp"

namespace {

// A level file: the id line, then rows of cell codes and solutions written as "r,c r,c ...".
std::string Level(const std::vector<std::string>& rows, const std::vector<std::string>& lines) {
  nlohmann::json cells = nlohmann::json::array();
  for (const std::string& row : rows) {
    nlohmann::json codes = nlohmann::json::array();
    for (char code : row) codes.push_back(code - '0');
    cells.push_back(codes);
  }
  nlohmann::json coords = nlohmann::json::array();
  for (const std::string& line : lines) {
    nlohmann::json flat = nlohmann::json::array();
    std::istringstream in(line);
    int row = 0;
    int col = 0;
    char comma = 0;
    while (in >> row >> comma >> col) {
      flat.push_back(row);
      flat.push_back(col);
    }
    coords.push_back(flat);
  }
  const nlohmann::json body = {
      {"rows", rows.size()}, {"cols", rows.at(0).size()}, {"cells", cells}, {"line_coords", coords}};
  return "behaviour\n" + body.dump();
}

// A straight line along row 0 with this many middle cells.
std::string StraightLine(int middleCells) {
  std::string path;
  for (int c = 0; c < middleCells + 2; ++c) path += "0," + std::to_string(c) + " ";
  return Level({std::string(static_cast<std::size_t>(middleCells + 2), '0')}, {path});
}

// Three rows of pairs from column 0 to column 3.
const std::string kThree = Level({"0000", "0000", "0000"}, {"0,0 0,1 0,2 0,3", "1,0 1,1 1,2 1,3", "2,0 2,1 2,2 2,3"});
// Line 0's solution runs down column 2; line 1's goes round it through the bottom row, so a player
// drawing line 1 straight along row 2 lies across line 0's way (3 + 11 cells to fill).
const std::string kCross = Level({"00000000", "00000000", "00000000", "00000000", "00000000", "00000000"},
                                 {"0,2 1,2 2,2 3,2 4,2", "2,0 3,0 4,0 5,0 5,1 5,2 5,3 4,3 3,3 2,3 2,4 2,5 2,6"});
const std::string kSmall = Level({"000", "000"}, {"0,0 0,1 0,2", "1,0 1,1 1,2"});
constexpr const char* kDrawLineZeroToItsEnd = "down 0 0\nmove 0 1\nmove 0 2\nup\n";

struct Expect {
  int line;  // index of the output line; negative counts from the end
  const char* key;
  const char* json;
};

struct Behaviour {
  const char* name;
  std::string level;
  const char* script;
  const char* save;  // the saved board to start from, or null
  std::vector<Expect> expects;
  const char* warning = "";  // part of standard error; empty: nothing is written there
};

class BoardBehaviourTest : public ::testing::TestWithParam<Behaviour> {
 protected:
  struct Run {
    int status = -1;
    std::vector<nlohmann::ordered_json> lines;
    std::string errors;
  };

  Run RunTool(const Behaviour& behaviour) {
    std::string arguments =
        folder_.Write("level.txt", behaviour.level) + " " + folder_.Write("script.txt", behaviour.script);
    if (behaviour.save != nullptr) arguments += " --save " + folder_.Write("saved.json", behaviour.save);
    const std::string errors = (folder_.Path() / "stderr.txt").string();
    Run run;
    FILE* pipe = popen((std::string(LUMORA_BOARD_TOOL) + " " + arguments + " 2>" + errors).c_str(), "r");
    if (pipe == nullptr) return run;
    std::string out;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) run.lines.push_back(nlohmann::ordered_json::parse(line));
    std::ifstream err(errors);
    std::ostringstream text;
    text << err.rdbuf();
    run.errors = text.str();
    return run;
  }

 private:
  testing_support::TempFolder folder_{"lumora-board-behaviour"};
};

TEST_P(BoardBehaviourTest, ShowsOnTheScript) {
  const Behaviour& behaviour = GetParam();
  const Run run = RunTool(behaviour);
  ASSERT_EQ(run.status, 0) << run.errors;
  if (*behaviour.warning == '\0') {
    EXPECT_EQ(run.errors, "");
  } else {
    EXPECT_NE(run.errors.find(behaviour.warning), std::string::npos) << run.errors;
  }
  const int count = static_cast<int>(run.lines.size());
  for (const Expect& expect : behaviour.expects) {
    const int index = expect.line < 0 ? count + expect.line : expect.line;
    ASSERT_TRUE(index >= 0 && index < count) << "no output line " << expect.line;
    const nlohmann::ordered_json& line = run.lines[static_cast<std::size_t>(index)];
    const nlohmann::ordered_json& value = line.contains(expect.key) ? line[expect.key] : line["saved"][expect.key];
    EXPECT_EQ(value, nlohmann::ordered_json::parse(expect.json))
        << "line " << index << " (" << line.value("cmd", "saved") << "), key " << expect.key;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Board, BoardBehaviourTest,
    ::testing::Values(
        // Another finger's release ends the gesture and drops what it drew: the last commit again.
        Behaviour{"AnotherFingersReleaseDropsTheDrawing",
                  kCross,
                  "down 2 0\nmove 2 1\nmove 2 2\nmove 2 3\nup\n"
                  "down 0 2\nmove 1 2\nmove 2 2\nmove 3 2\ndown 4 0 1\nup 1\nup\ndown 4 4\nup\n",
                  nullptr,
                  {{8, "cut", "[[], [2, 3]]"},
                   {10, "state", R"("None")"},
                   {10, "lines", "[[0,2,4,2],[2,0,2,1,2,2,2,3,2,6]]"},
                   {10, "cut", "[[], []]"},
                   {10, "occupancy",
                    "[[-1,-1,0,-1,-1,-1,-1,-1],[-1,-1,-1,-1,-1,-1,-1,-1],[1,1,1,1,-1,-1,1,-1],"
                    "[-1,-1,-1,-1,-1,-1,-1,-1],[-1,-1,0,-1,-1,-1,-1,-1],[-1,-1,-1,-1,-1,-1,-1,-1]]"},
                   {10, "texts", R"({"moves":"1","lines":"0/2","fill":"22%"})"},
                   // The first finger's release and later gestures connect nothing that was dropped.
                   {-1, "lines", "[[0,2,4,2],[2,0,2,1,2,2,2,3,2,6]]"},
                   {-1, "ends", "[[false,false],[true,false]]"},
                   {-1, "moves", "1"}}},
        Behaviour{"ACellHeldByTwoLinesWhileDrawingCountsOnce",
                  kCross,
                  "down 2 0\nmove 2 1\nmove 2 2\nmove 2 3\nmove 2 4\nmove 2 5\nup\n"
                  "down 0 2\nmove 1 2\nmove 2 2\nmove 3 2\nup\n",
                  nullptr,
                  {{6, "texts", R"({"moves":"1","lines":"1/2","fill":"36%"})"},
                   {9, "cut", "[[], [1, 2]]"},
                   {9, "texts", R"({"moves":"1","lines":"1/2","fill":"43%"})"},
                   {10, "texts", R"({"moves":"1","lines":"1/2","fill":"50%"})"},
                   {11, "texts", R"({"moves":"2","lines":"1/2","fill":"43%"})"}}},
        // Exact percentages: 3 of 10 and 9 of 15 are whole numbers.
        Behaviour{"FillThreeOfTen",
                  StraightLine(10),
                  "up\n",
                  R"({"placed_line_segments":[[0,0,0,1,0,2,0,3,0,11]],"num_moves":1,"hints":[]})",
                  {{0, "texts", R"({"moves":"1","lines":"0/1","fill":"30%"})"}}},
        Behaviour{
            "FillNineOfFifteen",
            StraightLine(15),
            "up\n",
            R"({"placed_line_segments":[[0,0,0,1,0,2,0,3,0,4,0,5,0,6,0,7,0,8,0,9,0,16]],"num_moves":1,"hints":[]})",
            {{0, "texts", R"({"moves":"1","lines":"0/1","fill":"60%"})"}}},
        // From the solving release on, presses draw nothing until the board is reset.
        Behaviour{"PressesAfterTheSolvingReleaseAreIgnored",
                  kSmall,
                  "down 0 0\nmove 0 1\nup\ndown 1 0\nmove 1 1\nup\ndown 0 2\nmove 1 2\nup\nreset\ndown 0 0\n",
                  nullptr,
                  {{5, "events", R"([{"id":"ActiveLevelCompleted","data":[2]}])"},
                   {6, "state", R"("None")"},
                   {7, "lines", "[[0,0,0,1,0,2],[1,0,1,1,1,2]]"},
                   {8, "lines", "[[0,0,0,1,0,2],[1,0,1,1,1,2]]"},
                   {8, "events", "[]"},
                   {10, "state", R"("Active")"}}},
        // A 14 x 12 board is 1,000 units wide, no wider: 10 units left of the container is off the
        // board, though the press there is caught and the gesture starts on entering the board.
        Behaviour{"ATallBoardFitsTheContainersWidth",
                  Level(std::vector<std::string>(14, "000000000000"), {"7,0 7,1"}),
                  "downxy -510 -40\nmovexy -490 -40\nup\n",
                  nullptr,
                  {{0, "state", R"("None")"}, {1, "state", R"("Active")"}, {1, "active", "0"}}},
        // Cells are drawn 20 units above where touches map: the top of drawn row 0 is off the board.
        Behaviour{"TouchesMapWithoutTheCellsLift",
                  Level({"00000", "00000", "00000", "00000", "00000"}, {"0,0 0,1"}),
                  "downxy -400 510\nmovexy -400 490\nup\n",
                  nullptr,
                  {{0, "state", R"("None")"}, {1, "state", R"("Active")"}}},
        // Touching an end point of a complete line erases it; the counters say so at the press.
        Behaviour{"TouchingAnEndPointErasesTheLineAndTheCountersShowItAtOnce",
                  kThree,
                  "down 0 0\nmove 0 1\nmove 0 2\nup\ndown 0 3\nup\n",
                  nullptr,
                  {{3, "texts", R"({"moves":"1","lines":"1/3","fill":"34%"})"},
                   {4, "texts", R"({"moves":"1","lines":"0/3","fill":"0%"})"},
                   {5, "ends", "[[true,false],[false,false],[false,false]]"},
                   {5, "texts", R"({"moves":"1","lines":"0/3","fill":"0%"})"}}},
        // A complete line touched exactly in its middle keeps the side towards its first end point.
        Behaviour{"ATieKeepsTheFirstEndsSide",
                  Level({"0000000", "0000000"}, {"0,0 0,1 0,2 0,3 0,4 0,5 0,6", "1,0 1,1 1,2 1,3 1,4 1,5 1,6"}),
                  "down 0 0\nmove 0 5\nup\ndown 0 3\n",
                  nullptr,
                  {{2, "ends", "[[true,true],[false,false]]"}, {3, "lines", "[[0,0,0,1,0,2,0,3,0,6],[1,0,1,6]]"}}},
        // All pairs connected with the last row empty: not solved.
        Behaviour{"AnEmptyCellInTheLastRowBlocksCompletion",
                  Level({"000", "000", "000"}, {"1,0 2,0 2,1 2,2 1,2", "0,0 0,1 0,2"}),
                  "down 1 0\nmove 1 1\nup\ndown 0 0\nmove 0 1\nup\n",
                  nullptr,
                  {{5, "ends", "[[true,true],[true,true]]"}, {5, "events", "[]"}}},
        Behaviour{"ASecondUndoChangesNothing",
                  kThree,
                  "down 0 0\nmove 0 1\nmove 0 2\nup\ndown 1 0\nmove 1 1\nup\nundo\nundo\n",
                  R"({"placed_line_segments":null,"num_moves":0,"hints":[]})",
                  {{8, "lines", "[[0,0,0,1,0,2,0,3],[1,0,1,3],[2,0,2,3]]"},
                   {8, "moves", "1"},
                   {8, "undo", "false"},
                   {-1, "placed_line_segments", "[[0,0,0,1,0,2,0,3],[1,0,1,3],[2,0,2,3]]"}}},
        // Saved boards: a misfit starts afresh as a fresh record (no hints, no moves), with a warning.
        Behaviour{"AMisfitSavedBoardStartsAfreshWithoutItsHints",
                  kThree,
                  "reset\n",
                  R"({"placed_line_segments":[[0,0,0,1,0,3]],"num_moves":5,"hints":[0]})",
                  {{0, "lines", "[[0,0,0,3],[1,0,1,3],[2,0,2,3]]"},
                   {0, "moves", "0"},
                   {-1, "hints", "[]"},
                   {-1, "num_moves", "0"}},
                  "does not fit the level"},
        Behaviour{"AHugeSavedMoveCountIsAMisfit",
                  kThree,
                  kDrawLineZeroToItsEnd,
                  R"({"placed_line_segments":[[0,0,0,3],[1,0,1,3],[2,0,2,3]],"num_moves":1e308,"hints":[]})",
                  {{3, "texts", R"({"moves":"1","lines":"1/3","fill":"34%"})"}},
                  "does not fit the level"},
        Behaviour{"ARecordWithoutABoardKeepsItsMoves",
                  kThree,
                  kDrawLineZeroToItsEnd,
                  R"({"num_moves":3,"hints":[]})",
                  {{3, "moves", "4"}, {-1, "placed_line_segments", "[[0,0,0,1,0,2,0,3],[1,0,1,3],[2,0,2,3]]"}}},
        // A hint lays its line's solution over the player's paths: the complete line 1 across line
        // 0's way keeps its longer side, reversed, and is open again. It counts one move and is
        // recorded; undo takes the board and the count back but keeps the record, so a reset lays
        // it again and counts it.
        Behaviour{"AHintCutsThePathAcrossItsWayAndStaysRecordedAfterUndo",
                  kCross,
                  "down 2 0\nmove 2 1\nmove 2 2\nmove 2 3\nmove 2 4\nmove 2 5\nmove 2 6\nup\nhint 0\nundo\nreset\n",
                  R"({"placed_line_segments":null,"num_moves":0,"hints":[]})",
                  {{8, "hinted", "true"},
                   {8, "lines", "[[0,2,1,2,2,2,3,2,4,2],[2,6,2,5,2,4,2,3,2,0]]"},
                   {8, "ends", "[[true,true],[true,false]]"},
                   {8, "texts", R"({"moves":"2","lines":"1/2","fill":"43%"})"},
                   {8, "undo", "true"},
                   {9, "lines", "[[0,2,4,2],[2,0,2,1,2,2,2,3,2,4,2,5,2,6]]"},
                   {9, "moves", "1"},
                   {10, "lines", "[[0,2,1,2,2,2,3,2,4,2],[2,0,2,6]]"},
                   {10, "moves", "1"},
                   {-1, "hints", "[0]"},
                   {-1, "placed_line_segments", "[[0,2,1,2,2,2,3,2,4,2],[2,0,2,6]]"},
                   {-1, "num_moves", "1"}}},
        // No hint while a finger draws (it would lay a line across a drawing the release is about
        // to commit), none for a line the level lacks, and none on a solved board; a hint that
        // solves the level reports it at once.
        Behaviour{"HintsAreRefusedDuringAGestureAndReportASolveAtOnce",
                  kSmall,
                  "down 0 0\nmove 0 1\nhint 1\nup\nhint 2\nhint 0\nhint 1\nhint 1\n",
                  R"({"placed_line_segments":null,"num_moves":0,"hints":[]})",
                  {{2, "hinted", "false"},
                   {2, "state", R"("Active")"},
                   {3, "lines", "[[0,0,0,1,0,2],[1,0,1,2]]"},
                   {4, "hinted", "false"},
                   {5, "hinted", "true"},
                   {5, "moves", "2"},
                   {6, "events", R"([{"id":"ActiveLevelCompleted","data":[3]}])"},
                   {7, "hinted", "false"},
                   {-1, "hints", "[0,1]"}}},
        Behaviour{"ANullBoardReadsAsNoBoardYet",
                  kThree,
                  "",
                  R"({"placed_line_segments":null,"num_moves":2,"hints":[]})",
                  {{-1, "placed_line_segments", "[[0,0,0,3],[1,0,1,3],[2,0,2,3]]"}, {-1, "num_moves", "2"}}}),
    [](const ::testing::TestParamInfo<Behaviour>& behaviour) { return std::string(behaviour.param.name); });

}  // namespace
