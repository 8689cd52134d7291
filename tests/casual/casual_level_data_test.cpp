// The casual level file: the canonical text reads back as the same level, and every way a file can
// be wrong is refused with the member it is about.

#include <gtest/gtest.h>

#include <string>

#include "casual/level/casual_level_data.hpp"
#include "casual_fixture.hpp"
#include "engine/data/text_file.hpp"

namespace {

using Korb::Casual::CasualLevelData;
using Korb::Casual::ParseCasualLevel;
using Korb::Casual::WriteCasualLevel;

// Takes one digit only: 1 gives level_001.json, but 10 would give level_0010.json. A failed read
// is recorded without stopping the caller, because ASSERT cannot be used in a function that
// returns a value.
std::string ShippedLevel(int number) {
  std::string text;
  const std::string name = "level_00" + std::to_string(number) + ".json";
  EXPECT_TRUE(engine::ReadTextFile(std::string(LUMORA_CONTENT_DIR) + "/casual/" + name, text)) << name;
  return text;
}

// Compares whole texts, so a change in the writer's member order, spacing or number format fails
// here even when the level's values stay the same.
TEST(CasualLevelDataTest, TheCanonicalTextReadsBackAsTheSameBytes) {
  for (const int number : {1, 5, 9}) {
    const std::string text = ShippedLevel(number);
    const auto parsed = ParseCasualLevel(text);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(WriteCasualLevel(parsed.level), text) << number;
  }
  // A level with every kind of part: fans, blocks, a turned wall, a tutorial.
  casual_testing::LevelSketch sketch;
  sketch.pairs = {{"Cyan", {-3, 3}, {3, 3}}, {"Red", {-3, -3.25f}, {3, -3}}};
  sketch.walls = {{{0.5f, -1.125f}, {2.41f, 0.16f}, 30.0f}};
  CasualLevelData level = sketch.Build("casual_test");
  level.blocks = {{{1, 1}, {0.6f, 0.6f}, 0.0f}};
  level.fans = {{{-1, -1}, 0.9f, 0.1f, 2, -46.0f}};
  level.tutorial = level.solution[0];
  const std::string written = WriteCasualLevel(level);
  // The sketch has no file to compare with, so its first written text is the reference for the
  // second. A part missing from both texts would still match, which is why the wall, fan and
  // tutorial are also checked by value.
  const auto again = ParseCasualLevel(written);
  ASSERT_TRUE(again.ok) << again.error;
  EXPECT_EQ(WriteCasualLevel(again.level), written);
  EXPECT_FLOAT_EQ(again.level.walls[0].angle, 30.0f);
  EXPECT_FLOAT_EQ(again.level.fans[0].speed, -46.0f);
  EXPECT_TRUE(again.level.tutorial.has_value());
}

// One edit to a valid file. The text in from has to occur in level 1 exactly as written, spaces
// included, so editing that level can mean editing these cases.
struct Broken {
  const char* name;
  std::string from;  // replaced in level 1's text
  std::string to;
  const char* reason;
};

// GoogleTest finds this by argument lookup and shows the case's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const Broken& broken, std::ostream* out) { *out << broken.name; }

class BrokenLevelTest : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenLevelTest, IsRefusedWithTheMemberItIsAbout) {
  std::string text = ShippedLevel(1);
  const Broken& broken = GetParam();
  // Only the first occurrence is replaced: for NotJson that is the first brace in the file, and
  // the rest stays as it was.
  const std::size_t at = text.find(broken.from);
  // Stops here if the level no longer holds the text; replace would throw on npos.
  ASSERT_NE(at, std::string::npos) << broken.from;
  text.replace(at, broken.from.size(), broken.to);
  const auto parsed = ParseCasualLevel(text);
  EXPECT_FALSE(parsed.ok);
  // The reason is matched as a part of the error, so a case can name just the member, as
  // "dots[0].b" does.
  EXPECT_NE(parsed.error.find(broken.reason), std::string::npos) << parsed.error;
}

// Some edits break more than one rule, and the reason then fixes which one is reported: renaming
// "hint" to "hints" leaves a member missing and adds an unknown one, and the missing one is
// expected. The last argument makes the test names from the case names, which must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLevelTest,
    ::testing::Values(
        Broken{"NotJson", "{", "", "not JSON"},
        Broken{"Format", "\"format\": 1", "\"format\": 2", "format: expected 1"},
        Broken{"UnknownMember", "\"format\": 1", "\"format\": 1, \"extra\": 3", "unknown member \"extra\""},
        Broken{"MissingHint", "\"hint\"", "\"hints\"", "\"hint\" is missing"},
        Broken{"PointOfThree", "\"a\": [-3.375, 3.375]", "\"a\": [-3.375, 3.375, 0]", "dots[0].a: expected [x, y]"},
        Broken{"HugeCoordinate", "\"b\": [1.125, 1.125]", "\"b\": [1e9, 1.125]", "dots[0].b"},
        Broken{"BadColor", "\"#1AD9E6\"", "\"cyan\"", "dots[0].color"},
        Broken{"TakenName", "\"name\": \"Red\"", "\"name\": \"Collider\"", "dots[1].name: that name is taken"},
        Broken{"TwiceTheSameName", "\"name\": \"Red\"", "\"name\": \"Cyan\"", "is there twice"},
        Broken{"QuoteInId", "\"casual_001\"", "\"casual\\\"001\"", "id: only printable ASCII"},
        Broken{"DiscLargerThanTouch", "\"visualRadius\": 0.5", "\"visualRadius\": 0.9", "larger than the touch radius"},
        Broken{"EmptyWall", "\"size\": [9.16, 0.16]", "\"size\": [0, 0.16]", "walls[0].size"},
        Broken{"StrokeOfOnePoint",
               "{\"pair\": \"Red\", \"points\": [[-1.125, -1.125], [-1.125, 3.375], [3.375, 3.375], [3.375, -3.375]]}",
               "{\"pair\": \"Red\", \"points\": [[-1.125, -1.125]]}", "at least two points"},
        Broken{"HintOfNoPair", "\"hint\": {\"pair\": \"Red\"", "\"hint\": {\"pair\": \"Blue\"", "hint.pair"},
        Broken{"EmptyBounds", "\"bounds\": [-4.58, -4.58, 4.58, 4.58]", "\"bounds\": [4.58, -4.58, -4.58, 4.58]",
               "bounds: the box is empty"}),
    [](const ::testing::TestParamInfo<Broken>& param) { return std::string(param.param.name); });

}  // namespace
