// The check every level passes before the board plays it: each way a file can be unsafe for the
// board is refused with the line and a reason; sound levels, including odd but playable ones, pass.

#include <gtest/gtest.h>

#include <string>

#include "board/level_validator.hpp"

namespace {

using Korb::Pintara::LevelIdProblem;
using Korb::Pintara::ValidateLevelText;

// Feeds level texts to ValidateLevelText and ids to LevelIdProblem and checks the verdicts. A
// level verdict carries an ok flag, a line and a reason, while an id verdict is just the reason,
// empty when the id is accepted. One test body serves both the passing and the refused levels and
// tells them apart by the expected line. Level() builds a small board for cases about paths or a
// single cell; cases about the JSON or the board's size spell out their text. Reasons are matched
// by fragment, so the wording around it may change.
struct LevelCase {
  const char* name;
  std::string text;
  int line;            // 0: the level passes
  const char* reason;  // part of the reason
};

// A 2 x 3 board, bottom-right cell given as `last`, and the given solution paths.
std::string Level(const std::string& lines, const std::string& last = "0") {
  return "id\n{\"rows\":2,\"cols\":3,\"cells\":[[0,0,0],[0,0," + last + "]],\"line_coords\":[" + lines + "]}";
}

class LevelValidatorTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelValidatorTest, RefusesWhatTheBoardCannotPlayWithItsLine) {
  const auto check = ValidateLevelText(GetParam().text);
  // A level that passes must also leave the reason empty; its line is not checked.
  if (GetParam().line == 0) {
    EXPECT_TRUE(check.ok) << check.reason;
    EXPECT_EQ(check.reason, "");
    return;
  }
  EXPECT_FALSE(check.ok);
  EXPECT_EQ(check.line, GetParam().line);
  // An empty fragment is found in any string, so a refused case needs a real piece of the message
  // or this check proves nothing.
  EXPECT_NE(check.reason.find(GetParam().reason), std::string::npos) << check.reason;
}

// These cases mark the outer edge of what passes: 64 rows is the top of the allowed range, and a
// text without a line feed has no body to refuse.
INSTANTIATE_TEST_SUITE_P(
    Sound, LevelValidatorTest,
    ::testing::Values(LevelCase{"TwoLines", Level("[0,0,0,1,0,2],[1,0,1,1,1,2]"), 0, ""},
                      // Not a good puzzle (nothing covers row 1), but nothing the board cannot play.
                      LevelCase{"UncoveredCells", Level("[0,0,0,1]"), 0, ""}, LevelCase{"NoLines", Level(""), 0, ""},
                      LevelCase{"ExtraMembersIgnored",
                                "id\n{\"rows\":1,\"cols\":2,\"cells\":[[0,0]],\"line_coords\":[[0,0,0,1]],\"x\":1}", 0,
                                ""},
                      LevelCase{"NoLineFeedIsTheEmptyBoard", "just an id", 0, ""},
                      LevelCase{"LargestBoard",
                                "id\n{\"rows\":64,\"cols\":1,\"cells\":[" +
                                    [] {
                                      std::string rows;
                                      // Only the first row goes without a leading comma, giving
                                      // [0],[0] and so on, since JSON allows no comma before the
                                      // first element.
                                      for (int r = 0; r < 64; ++r) rows += r == 0 ? "[0]" : ",[0]";
                                      return rows;
                                    }() +
                                    "],\"line_coords\":[[0,0,1,0]]}",
                                0, ""}),
    [](const auto& tested) { return std::string(tested.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Refused, LevelValidatorTest,
    ::testing::Values(
        LevelCase{"BrokenJson", "id\n{\"rows\":2,\n\"cols\":", 3, "unexpected end of input"},
        LevelCase{"BodyAfterBlankLines", "id\n\n\n[1,2]", 4, "not a JSON object"},
        LevelCase{"RowsMissing", "id\n{\"cols\":3,\"cells\":[],\"line_coords\":[]}", 2, "\"rows\" is missing"},
        LevelCase{"RowsNull", "id\n{\"rows\":null,\"cols\":3}", 2, "\"rows\" is null"},
        LevelCase{"RowsAString", "id\n{\"rows\":\"2\",\"cols\":3,\"cells\":[],\"line_coords\":[]}", 2,
                  "\"rows\" is a string, expected an integer"},
        LevelCase{"ColsAFraction", "id\n{\"rows\":2,\"cols\":3.5,\"cells\":[],\"line_coords\":[]}", 2,
                  "\"cols\" is a number, expected an integer"},
        LevelCase{"ZeroRows", "id\n{\"rows\":0,\"cols\":3,\"cells\":[],\"line_coords\":[]}", 2,
                  "\"rows\" is 0, expected 1 to 64"},
        LevelCase{"NegativeCols", "id\n{\"rows\":2,\"cols\":-3,\"cells\":[],\"line_coords\":[]}", 2, "\"cols\" is -3"},
        LevelCase{"AboveTheCap", "id\n{\"rows\":65,\"cols\":3,\"cells\":[],\"line_coords\":[]}", 2,
                  "\"rows\" is 65, expected 1 to 64"},
        LevelCase{"HugeUnsigned", "id\n{\"rows\":18446744073709551615,\"cols\":3}", 2, "expected 1 to 64"},
        LevelCase{"TooFewRows", "id\n{\"rows\":2,\"cols\":3,\"cells\":[[0,0,0]],\"line_coords\":[]}", 2,
                  "\"cells\" has 1 rows, expected 2"},
        LevelCase{"ShortRow", "id\n{\"rows\":2,\"cols\":3,\"cells\":[[0,0,0],[0,0]],\"line_coords\":[]}", 2,
                  "cells[1] is not an array of 3"},
        LevelCase{"CellsAnObject", "id\n{\"rows\":2,\"cols\":3,\"cells\":{},\"line_coords\":[]}", 2,
                  "\"cells\" is an object"},
        LevelCase{"UnknownCode", Level("[0,0,0,1]", "3"), 2, "cells[1][2] is 3"},
        LevelCase{"CodeAString", Level("[0,0,0,1]", "\"0\""), 2, "cells[1][2] is \"0\""},
        LevelCase{"LinesMissing", "id\n{\"rows\":1,\"cols\":2,\"cells\":[[0,0]]}", 2, "\"line_coords\" is missing"},
        // The entry that crashed the board on reset with a saved hint, and the demo.
        LevelCase{"EntryOfOneNumber", Level("[0,0,0,1,0,2],[1]"), 2, "line_coords[1] holds 1 number:"},
        LevelCase{"EmptyEntry", Level("[]"), 2, "line_coords[0] has 0 positions"},
        LevelCase{"OnePosition", Level("[1,1]"), 2, "line_coords[0] has 1 position:"},
        LevelCase{"EntryNotAnArray", Level("7"), 2, "line_coords[0] is a number"},
        LevelCase{"FractionInPath", Level("[0,0,0.5,1]"), 2, "holds 0.5 at position 2"},
        LevelCase{"OffTheBoard", Level("[1,2,1,3]"), 2, "line 0 leaves the 2x3 board at (1, 3)"},
        LevelCase{"FarOffTheBoard", Level("[0,0,4294967296,0]"), 2, "leaves the 2x3 board"},
        LevelCase{"Diagonal", Level("[0,0,1,1]"), 2, "line 0 jumps from (0, 0) to (1, 1)"},
        LevelCase{"StandsStill", Level("[0,0,0,0,0,1]"), 2, "jumps from (0, 0) to (0, 0)"},
        LevelCase{"Loop", Level("[0,0,0,1,1,1,1,0,0,0]"), 2, "line 0 starts and ends at (0, 0)"},
        LevelCase{"VisitsACellTwice", Level("[0,0,0,1,0,2,0,1,1,1]"), 2, "visits (0, 1) twice"},
        LevelCase{"SharedEndPoint", Level("[0,0,0,1],[0,1,1,1]"), 2, "lines 0 and 1 both have an end point at (0, 1)"},
        LevelCase{"EndPointOnABlank", Level("[1,1,1,2]", "2"), 2, "line 0 has an end point on a blank cell at (1, 2)"},
        LevelCase{"EndPointOnABlock", Level("[1,1,1,2]", "1"), 2, "line 0 has an end point on a block at (1, 2)"},
        LevelCase{"ThroughABlock", "id\n{\"rows\":1,\"cols\":3,\"cells\":[[0,1,0]],\"line_coords\":[[0,0,0,1,0,2]]}", 2,
                  "line 0 runs through a block at (0, 1)"},
        // Hints are drawn one after another; crossing solutions would leave two lines on one cell.
        LevelCase{"SolutionsCross",
                  "id\n{\"rows\":3,\"cols\":3,\"cells\":[[0,0,0],[0,0,0],[0,0,0]],\"line_coords\":[[1,0,1,1,1,2],[0,"
                  "1,1,1,2,1]]}",
                  2, "lines 0 and 1 both run through (1, 1)"},
        LevelCase{"ThroughAnotherEndPoint", Level("[0,0,0,1,0,2],[0,1,1,1]"), 2,
                  "line 0 runs through an end point of line 1 at (0, 1)"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(LevelIdRuleTest, RefusesIdsTheSaveFileCannotHoldAsWritten) {
  // A space, a dot, a hyphen and an underscore are all accepted inside an id.
  for (const char* id : {"main_0001", "s1_001", "a-b.c", "x y"}) EXPECT_EQ(LevelIdProblem(id), "") << id;
  const struct {
    // A std::string, not a pointer, so that an id can hold a zero byte; the explicit length 3
    // keeps the `b` that a plain literal would lose.
    std::string id;
    // Quote and backslash are expected as themselves, the other refused bytes as hex. The last id
    // ends in a two-byte UTF-8 letter, C3 A9, and the reason names its first byte.
    const char* reason;
  } refused[] = {{"", "empty"},     {"a\"b", "'\"'"},       {"a\\b", "'\\'"},
                 {"a\nb", "0x0A"},  {"a\tb", "0x09"},       {std::string("a\0b", 3), "0x00"},
                 {"a\x7F", "0x7F"}, {"caf\xC3\xA9", "0xC3"}};
  for (const auto& [id, reason] : refused) {
    EXPECT_NE(LevelIdProblem(id).find(reason), std::string::npos) << LevelIdProblem(id);
  }
}

}  // namespace
