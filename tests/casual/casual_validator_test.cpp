// The content rules: a level whose strokes prove it solvable passes, and each way a level can be
// unplayable (or look broken) is named.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "casual_fixture.hpp"
#include "casual_validator.hpp"

namespace {

using casual_testing::LevelSketch;
using Korb::Casual::CasualBox;
using Korb::Casual::CasualLevelData;

// The level that each breakage starts from. The wall covers x from -4 to 4 and y from -0.08 to
// 0.08, with Cyan's stroke above it at y = 3 and Red's below. Moving any of these shifts the
// distances that the cases rely on.
CasualLevelData Good() {
  LevelSketch sketch;
  sketch.pairs = {{"Cyan", {-3, 3}, {3, 3}}, {"Red", {-3, -3}, {3, -3}}};
  sketch.walls = {CasualBox{{0, 0}, {8, 0.16f}}};
  CasualLevelData level = sketch.Build("casual_test");
  // The bend rises to y = -1.5, still 1.42 from the wall, so the level also shows that a stroke
  // need not be straight.
  level.solution[1].points = {{-3, -3}, {-3, -1.5f}, {3, -1.5f}, {3, -3}};  // a bent stroke
  return level;
}

TEST(CasualValidatorTest, ALevelProvedByItsStrokesPasses) {
  EXPECT_TRUE(casual_tools::ValidateLevel(Good(), 0).empty());
  EXPECT_TRUE(casual_tools::ValidateLevel(Good(), 2).empty());  // level 2 does not use the board boundary
}

struct Breakage {
  const char* name;
  std::function<void(CasualLevelData&)> apply;
  const char* problem;
  // Passed to ValidateLevel as the level number. Only the two board boundary cases set it: 5 with
  // the flag missing and 2 with the flag on.
  int number = 0;
};

void PrintTo(const Breakage& breakage, std::ostream* out) { *out << breakage.name; }

class CasualValidatorBreakTest : public ::testing::TestWithParam<Breakage> {};

TEST_P(CasualValidatorBreakTest, NamesTheProblem) {
  // Built anew for each case, so one breakage cannot carry over into the next.
  CasualLevelData level = Good();
  GetParam().apply(level);
  const std::vector<std::string> problems = casual_tools::ValidateLevel(level, GetParam().number);
  ASSERT_FALSE(problems.empty());
  bool named = false;
  // One breakage can cause several problems, so the expected one may stand anywhere in the list.
  for (const std::string& problem : problems) named = named || problem.find(GetParam().problem) != std::string::npos;
  EXPECT_TRUE(named) << problems.front();
}

INSTANTIATE_TEST_SUITE_P(
    Levels, CasualValidatorBreakTest,
    ::testing::Values(Breakage{"StrokeThroughAWall",
                               [](CasualLevelData& l) {
                                 // Going up at x = -3 crosses the wall at y = 0. The stroke also
                                 // runs over Cyan's dot and misses Red's second one, so other
                                 // problems may be listed beside this one.
                                 l.solution[1].points = {{-3, -3}, {-3, 3.6f}};
                               },
                               "touches the wall"},
                      // The drawn width counts: a stroke grazing the wall by less than half a line is not clear.
                      Breakage{"StrokeGrazingAWall",
                               [](CasualLevelData& l) {
                                 // The centre line runs 0.07 below the wall's edge at -0.08,
                                 // without touching it. Half the line width of 0.26 is 0.13, so
                                 // the drawn line does.
                                 l.solution[1].points = {{-3, -3}, {-3, -0.15f}, {3, -0.15f}, {3, -3}};
                               },
                               "touches the wall"},
                      Breakage{"StrokeOverAnotherDot",
                               [](CasualLevelData& l) {
                                 // With the wall gone, the stroke's way up to Cyan's dot at (-3,
                                 // 3) is clear.
                                 l.walls.clear();
                                 l.solution[1].points = {{-3, -3}, {-3, 3}, {3, -3}};
                               },
                               "touches the Cyan dot"},
                      Breakage{"StrokesTouching",
                               [](CasualLevelData& l) {
                                 l.walls.clear();
                                 // The peak is 0.2 below Cyan's stroke, less than one line width
                                 // of 0.26. It is also about 1.02 from the nearest Cyan dot, so
                                 // the stroke is what it touches and not the dot.
                                 l.solution[1].points = {{-3, -3}, {-2, 2.8f}, {3, -3}};
                               },
                               "touches the Cyan stroke"},
                      Breakage{"StrokeEndingShortOfItsDot",
                               [](CasualLevelData& l) {
                                 // Stops 1.5 from the centre of the dot at (3, 3), well outside
                                 // its touch radius of 0.5.
                                 l.solution[0].points = {{-3, 3}, {1.5f, 3}};
                               },
                               "does not run from one Cyan dot to the other"},
                      Breakage{"StrokeLeavingThePlayfield",
                               [](CasualLevelData& l) {
                                 // The bounds end at y = 5, so the detour at 6 is outside, though
                                 // both ends are on their dots.
                                 l.solution[0].points = {{-3, 3}, {-3, 6}, {3, 6}, {3, 3}};
                               },
                               "leaves the playfield"},
                      Breakage{"DotOnAWall",
                               [](CasualLevelData& l) {
                                 // The dot's centre is 0.22 above the wall's top edge, less than
                                 // its drawn radius of 0.4.
                                 l.pairs[0].b = {3, 0.3f};
                               },
                               "overlaps the wall"},
                      Breakage{"DotsOverlapping",
                               [](CasualLevelData& l) {
                                 // The centres are 0.6 apart, less than the two drawn radii
                                 // together, 0.8.
                                 l.pairs[1].a = {-3, 2.4f};
                               },
                               "overlaps the Red dot"},
                      Breakage{"DotInASpinningSweep",
                               [](CasualLevelData& l) {
                                 // Placed one unit below Cyan's dot at (3, 3).
                                 l.fans = {{{3, 2}, 1.4f, 0.1f, 2, 50}};
                               },
                               "in the sweep"},
                      Breakage{"StrokeInASpinningSweep",
                               [](CasualLevelData& l) {
                                 // Placed 0.8 below the middle of Cyan's stroke and more than 3
                                 // from both its dots, so it is the stroke that gets in the way.
                                 l.fans = {{{0, 2.2f}, 1.4f, 0.1f, 2, 50}};
                               },
                               "touches the spinning obstacle"},
                      Breakage{"HintTouchingAnotherStroke",
                               [](CasualLevelData& l) {
                                 // The solution stays valid and only the hint changes, so the
                                 // problem must carry the hint's prefix. Its way up at x = -3
                                 // meets the wall and Cyan's dot.
                                 l.hint = {"Red", {{-3, -3}, {-3, 3.6f}, {3, 3.6f}, {3, -3}}};
                               },
                               "the hint:"},
                      Breakage{"BoundaryLevelWithoutTheFlag", [](CasualLevelData&) {}, "shows the board boundary", 5},
                      Breakage{"FlagOnALevelWithout", [](CasualLevelData& l) { l.boardBoundary = true; },
                               "does not show the board boundary", 2}),
    [](const ::testing::TestParamInfo<Breakage>& param) { return std::string(param.param.name); });

// Its distances, which everything above stands on.
TEST(CasualValidatorTest, MeasuresSegmentsAndTurnedBoxes) {
  EXPECT_FLOAT_EQ(casual_tools::SegmentSegmentDistance({0, 0}, {2, 0}, {1, -1}, {1, 1}), 0.0f);
  // The nearest points are the ends (2, 0) and (3, 1), one unit apart on each axis.
  EXPECT_FLOAT_EQ(casual_tools::SegmentSegmentDistance({0, 0}, {2, 0}, {3, 1}, {3, 2}), std::sqrt(2.0f));
  const CasualBox turned{{0, 0}, {2, 0.2f}, 90.0f};  // upright: x in +-0.1, y in +-1
  // The upright box ends at x = 0.1 and the segment runs along x = 0.5, which leaves 0.4. The
  // tolerance takes up rounding from the turn.
  EXPECT_NEAR(casual_tools::SegmentBoxDistance({0.5f, -2}, {0.5f, 2}, turned), 0.4f, 1e-5f);
  EXPECT_FLOAT_EQ(casual_tools::SegmentBoxDistance({-1, 0.5f}, {1, 0.5f}, turned), 0.0f);
  // The segment crosses no edge and is 0.1 from the nearest one, so measuring to the outline alone
  // would not give zero.
  EXPECT_FLOAT_EQ(casual_tools::SegmentBoxDistance({0, 0.2f}, {0, 0.3f}, turned), 0.0f);  // inside
}

}  // namespace
