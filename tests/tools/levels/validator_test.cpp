/*
 * Feeds the validator small level files and checks what it reports. The parameter cases each put
 * one broken level after a good one and expect a certain message at a certain line, which also
 * shows that the good level is not blamed. The remaining tests cover what spans levels or files:
 * folder search, ids shared between files, sampling of the uniqueness search, and the exit status
 * of the command-line tool. All of them write their input to the fixture's temporary folder first.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "temp_dir.hpp"
#include "validator.hpp"

namespace {

using levels::Issue;

// A valid level with a unique solution: two straight rows.
const std::string kGoodJson =
    R"({"rows":2,"cols":3,"cells":[[0,0,0],[0,0,0]],"line_coords":[[0,0,0,1,0,2],[1,0,1,1,1,2]]})";

struct BrokenCase {
  const char* name;
  std::string fileText;  // the whole .levels file; the broken level is its second level (lines 3 and 4)
  const char* expected;  // a fragment of the one message expected
  int line;              // line the message points at
};

std::string SecondLevel(const std::string& id, const std::string& json) {
  return "ok_1\n" + kGoodJson + "\n" + id + "\n" + json + "\n";
}

// TempDirTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ValidatorRules : public levels_test::TempDirTest, public ::testing::WithParamInterface<BrokenCase> {};

// The broken rule is named, at the right line; the good first level draws no complaint. (A broken path may also
// leave cells uncovered, so other messages about the same level are allowed.)
TEST_P(ValidatorRules, NamesTheBrokenRule) {
  const std::string file = Write("pack.levels", GetParam().fileText);
  // Default options leave the uniqueness search on, which the NotUnique case needs.
  const levels::ValidateSummary summary = levels::Validate({file}, {});
  // Must stop the test when there are no issues, because the last line reads issues[0] for its
  // message.
  ASSERT_FALSE(summary.issues.empty());
  bool named = false;
  for (const Issue& issue : summary.issues) {
    EXPECT_EQ(issue.file, file);
    EXPECT_GE(issue.line, 3) << levels::FormatIssue(issue);
    if (issue.message.find(GetParam().expected) != std::string::npos) {
      named = true;
      // The exact line is required only of messages that hold the expected fragment; side effects
      // of the same fault may point elsewhere in the broken level.
      EXPECT_EQ(issue.line, GetParam().line) << levels::FormatIssue(issue);
    }
  }
  EXPECT_TRUE(named) << levels::FormatIssue(summary.issues[0]);
}

// The members of a 2x3 open board without the outer braces, so that a case can add its own
// "line_coords", or leave it out as MissingKey does.
const std::string kCells23 = R"("rows":2,"cols":3,"cells":[[0,0,0],[0,0,0]])";

INSTANTIATE_TEST_SUITE_P(
    OneRuleEach, ValidatorRules,
    ::testing::Values(
        BrokenCase{"IdWithoutJsonLine", "ok_1\n" + kGoodJson + "\nlonely\n", "without a JSON line", 3},
        BrokenCase{"BlankLine", "ok_1\n" + kGoodJson + "\n\nok_2\n" + kGoodJson + "\n", "blank line", 3},
        BrokenCase{"IdWithSpace", SecondLevel("two words", kGoodJson), "white space", 3},
        BrokenCase{"JsonSyntax", SecondLevel("b", R"({"rows":2,)"), "the JSON does not parse", 4},
        BrokenCase{"NotAnObject", SecondLevel("b", "[2,3]"), "the level's body is not a JSON object", 4},
        BrokenCase{"MissingKey", SecondLevel("b", "{" + kCells23 + "}"), "\"line_coords\" is missing", 4},
        BrokenCase{
            "UnknownKey",
            SecondLevel(
                "b",
                R"({"rows":2,"cols":3,"cells":[[0,0,0],[0,0,0]],"line_coords":[[0,0,0,1,0,2],[1,0,1,1,1,2]],"hint":1})"),
            "unknown key \"hint\"", 4},
        BrokenCase{
            "RowsNotInteger",
            SecondLevel(
                "b", R"({"rows":"2","cols":3,"cells":[[0,0,0],[0,0,0]],"line_coords":[[0,0,0,1,0,2],[1,0,1,1,1,2]]})"),
            "\"rows\" is a string", 4},
        BrokenCase{"ColsOutOfRange",
                   SecondLevel("b", R"({"rows":2,"cols":99,"cells":[[0,0,0],[0,0,0]],"line_coords":[[0,0,0,1,0,2]]})"),
                   "\"cols\" is 99", 4},
        BrokenCase{"RowCountMismatch",
                   SecondLevel("b", R"({"rows":2,"cols":3,"cells":[[0,0,0]],"line_coords":[[0,0,0,1,0,2]]})"),
                   "has 1 rows", 4},
        BrokenCase{
            "BadCellCode",
            SecondLevel("b",
                        R"({"rows":2,"cols":3,"cells":[[0,0,0],[0,3,0]],"line_coords":[[0,0,0,1,0,2],[1,0,1,1,1,2]]})"),
            "cells[1][1] is 3", 4},
        BrokenCase{"NoPairs", SecondLevel("b", "{" + kCells23 + R"(,"line_coords":[]})"), "is empty", 4},
        BrokenCase{"OddCoordinates",
                   SecondLevel("b", "{" + kCells23 + R"(,"line_coords":[[0,0,0,1,0],[1,0,1,1,1,2]]})"),
                   "holds 5 numbers: a path is row, column pairs", 4},
        BrokenCase{"OffTheBoard",
                   SecondLevel("b", "{" + kCells23 + R"(,"line_coords":[[0,0,0,1,0,2,0,3],[1,0,1,1,1,2]]})"),
                   "line 0 leaves the 2x3 board at (0, 3)", 4},
        BrokenCase{
            "ThroughABlock",
            SecondLevel("b",
                        R"({"rows":2,"cols":3,"cells":[[0,1,0],[0,0,0]],"line_coords":[[0,0,0,1,0,2],[1,0,1,1,1,2]]})"),
            "line 0 runs through a block at (0, 1)", 4},
        BrokenCase{"DiagonalJump",
                   SecondLevel("b", "{" + kCells23 + R"(,"line_coords":[[0,0,1,1,0,2],[1,0,0,1,1,2]]})"),
                   "jumps from (0, 0) to (1, 1)", 4},
        BrokenCase{
            "SameEndPoints",
            SecondLevel("b", R"({"rows":2,"cols":2,"cells":[[0,0],[0,0]],"line_coords":[[0,0,0,1,1,1,1,0,0,0]]})"),
            "line 0 starts and ends at (0, 0)", 4},
        BrokenCase{"VisitsACellTwice",
                   SecondLevel("b", "{" + kCells23 + R"(,"line_coords":[[0,0,0,1,1,1,0,1,0,2],[1,0,1,1,1,2]]})"),
                   "visits (0, 1) twice", 4},
        BrokenCase{
            "PathsCross",
            SecondLevel(
                "b",
                R"({"rows":3,"cols":3,"cells":[[0,0,0],[0,0,0],[0,0,0]],"line_coords":[[1,0,1,1,1,2],[0,1,1,1,2,1]]})"),
            "lines 0 and 1 both run through (1, 1)", 4},
        BrokenCase{"ThroughAnEndPoint",
                   SecondLevel("b", "{" + kCells23 + R"(,"line_coords":[[0,0,0,1,1,1],[1,0,1,1,1,2]]})"),
                   "line 1 runs through an end point of line 0 at (1, 1)", 4},
        BrokenCase{"PathOfOneNumber", SecondLevel("b", "{" + kCells23 + R"(,"line_coords":[[0,0,0,1,0,2],[1]]})"),
                   "line_coords[1] holds 1 number", 4},
        BrokenCase{"EndPointOnABlank",
                   SecondLevel("b", R"({"rows":1,"cols":3,"cells":[[0,0,2]],"line_coords":[[0,0,0,1,0,2]]})"),
                   "line 0 has an end point on a blank cell at (0, 2)", 4},
        BrokenCase{"IdWithQuote", SecondLevel("say\"hi", kGoodJson), "the id holds '\"'", 3},
        BrokenCase{"IdWithBackslash", SecondLevel("a\\b", kGoodJson), "the id holds '\\'", 3},
        BrokenCase{"IdWithControl", SecondLevel("a\x01_", kGoodJson), "the id holds the byte 0x01", 3},
        BrokenCase{"CellUncovered", SecondLevel("b", "{" + kCells23 + R"(,"line_coords":[[0,0,0,1,0,2],[1,0,1,1]]})"),
                   "1 open cell is not covered by any line: (1, 2)", 4},
        BrokenCase{
            "NotUnique",
            SecondLevel(
                "b",
                R"({"rows":3,"cols":3,"cells":[[0,0,0],[0,0,0],[0,0,0]],"line_coords":[[0,0,0,1,0,2,1,2,1,1,1,0,2,0,2,1,2,2]]})"),
            "2 or more solutions", 3},
        BrokenCase{"DuplicateId", SecondLevel("ok_1", kGoodJson), "duplicate id, first used at", 3}),
    [](const auto& tested) { return std::string(tested.param.name); });

class ValidatorFiles : public levels_test::TempDirTest {};

TEST_F(ValidatorFiles, IdsMustBeUniqueAcrossFilesAndFoldersAreSearched) {
  Write("packs/a.levels", "x_1\n" + kGoodJson + "\n");
  // substr(1) drops the opening brace, which is written on a line of its own instead.
  Write("packs/nested/b.level", "x_1\n{\n" + kGoodJson.substr(1) + "\n");  // one level, JSON over two lines
  Write("packs/notes.txt", "ignored\n");
  const levels::ValidateSummary summary = levels::Validate({(dir_ / "packs").string()}, {});
  // The text file is neither counted nor parsed; the nested folder is searched, and both endings,
  // .levels and .level, are picked up.
  EXPECT_EQ(summary.files, 2);
  EXPECT_EQ(summary.levels, 2);
  ASSERT_EQ(summary.issues.size(), 1u);
  EXPECT_NE(summary.issues[0].message.find("duplicate id"), std::string::npos);
  // The complaint goes to the later use of the id, in the nested file, and not to a.levels where
  // it came first.
  EXPECT_NE(summary.issues[0].file.find("b.level"), std::string::npos);
}

TEST_F(ValidatorFiles, SamplingAndSkippingUniqueness) {
  // A corner-to-corner snake that fills the 3x3 board row by row. Its mirror image, column by
  // column, joins the same end points and fills the board too, so there are two solutions.
  const std::string ambiguous =
      R"({"rows":3,"cols":3,"cells":[[0,0,0],[0,0,0],[0,0,0]],"line_coords":[[0,0,0,1,0,2,1,2,1,1,1,0,2,0,2,1,2,2]]})";
  const std::string file = Write("p.levels", "a\n" + kGoodJson + "\nb\n" + ambiguous + "\nc\n" + kGoodJson + "\n");
  levels::ValidateOptions options;
  // With default options every level is searched, and the ambiguous one in the middle gives the
  // single issue.
  EXPECT_EQ(levels::Validate({file}, options).issues.size(), 1u);
  options.uniqueEvery = 2;  // levels 0 and 2 only: the ambiguous level 1 is not searched
  const levels::ValidateSummary sampled = levels::Validate({file}, options);
  EXPECT_EQ(sampled.uniqueChecked, 2);
  EXPECT_TRUE(sampled.issues.empty());
  // uniqueEvery is still 2 here, so the zero below shows that switching the search off overrides
  // the sampling.
  options.checkUnique = false;
  EXPECT_EQ(levels::Validate({file}, options).uniqueChecked, 0);
}

// The results are compared with zero only, because on POSIX std::system returns a wait status and
// not the plain exit code.
TEST_F(ValidatorFiles, CommandExitStatus) {
  const std::string good = Write("good.levels", "g\n" + kGoodJson + "\n");
  // Parses as JSON but lacks the other required keys.
  const std::string bad = Write("bad.levels", "g2\n{\"rows\":2}\n");
  const std::string tool = LUMORA_LEVELS_BINARY;
  const std::string quiet = " > /dev/null 2>&1";
  EXPECT_EQ(std::system((tool + " validate -j 2 " + good + quiet).c_str()), 0);
  // One bad file is enough to fail the run, even with a good one beside it.
  EXPECT_NE(std::system((tool + " validate " + good + " " + bad + quiet).c_str()), 0);
  EXPECT_NE(std::system((tool + " validate --no-such-flag " + good + quiet).c_str()), 0);
  // A path that does not exist must count as an error, not as an empty set of levels that passes.
  EXPECT_NE(std::system((tool + " validate " + (dir_ / "missing").string() + quiet).c_str()), 0);
}

}  // namespace
