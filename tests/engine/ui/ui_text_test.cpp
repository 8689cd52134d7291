// Text: the colour markup the game's texts use, and breaking text into lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rich_text.hpp"
#include "engine/ui/text_layout.hpp"

namespace {

using engine::ui::TextSpan;
using platform::Rgba;

constexpr Rgba kRed{1, 0, 0, 1};
constexpr Rgba kYellow{1, 1, 0, 1};
const Rgba kGreen{0, 1, 0, 1};
// Alpha 80 in hexadecimal is 128 of 255, written as the same division so that it can match the
// parsed value.
const Rgba kHalfBlue{0, 0, 1, 128.0f / 255.0f};

TextSpan Plain(std::string text) { return TextSpan{std::move(text), false, {}}; }
TextSpan Colored(std::string text, Rgba color) { return TextSpan{std::move(text), true, color}; }

struct MarkupCase {
  const char* markup;
  std::vector<TextSpan> spans;
};

// Closing an inner tag brings back the outer colour, and neighbouring runs of one colour merge, so
// two red tags around "a" and "b" give a single "ab". Empty markup gives no spans at all. A tag
// that is never closed turns into plain text without spoiling a complete pair after it, as the
// last row shows.
TEST(UiRichText, ParsesNestedColourTagsAndShowsBrokenOnesAsText) {
  const std::vector<MarkupCase> cases = {
      {"plain text", {Plain("plain text")}},
      {"", {}},
      {"<color=#00FF00>go</color>", {Colored("go", kGreen)}},
      {"a <color=#0000ff80>half</color> b", {Plain("a "), Colored("half", kHalfBlue), Plain(" b")}},
      {"<color=red>1</color><color=\"yellow\">2</color>", {Colored("1", kRed), Colored("2", kYellow)}},
      {"<COLOR=Red>x</Color>", {Colored("x", kRed)}},
      {"<color=red>a<color=#00ff00>b</color>c</color>d",
       {Colored("a", kRed), Colored("b", kGreen), Colored("c", kRed), Plain("d")}},
      {"<color=red>a</color><color=red>b</color>", {Colored("ab", kRed)}},
      // Broken or unknown tags are text.
      {"<color=red>never closed", {Plain("<color=red>never closed")}},
      {"closed</color> too often", {Plain("closed</color> too often")}},
      {"<color=#12345>x</color>", {Plain("<color=#12345>x</color>")}},
      {"<color=#GG0000>x</color>", {Plain("<color=#GG0000>x</color>")}},
      {"<color=mauve>x</color>", {Plain("<color=mauve>x</color>")}},
      {"<b>bold</b>", {Plain("<b>bold</b>")}},
      {"1 < 2 > 0", {Plain("1 < 2 > 0")}},
      {"<color=red", {Plain("<color=red")}},
      {"<color=red>a<color=blue>b</color>", {Plain("<color=red>a"), Colored("b", Rgba{0, 0, 1, 1})}},
  };
  for (const MarkupCase& c : cases) {
    EXPECT_EQ(engine::ui::ParseRichText(c.markup), c.spans) << c.markup;
  }
}

// Ten units per byte, so widths are easy to read off.
float Measure(std::string_view text) { return 10.0f * static_cast<float>(text.size()); }

// Reduces the layout to the text of its lines, dropping positions and colours, so that cases can
// be written as plain strings.
std::vector<std::string> Lines(const std::vector<TextSpan>& spans, float width) {
  std::vector<std::string> out;
  for (const auto& line : engine::ui::LayoutText(spans, width, Measure)) out.push_back(line.Text());
  return out;
}

struct WrapCase {
  const char* text;
  // In the units of Measure, ten per byte. Zero means no limit, so only explicit line breaks split
  // the text.
  float width;
  std::vector<std::string> lines;
};

// A line may fill the width exactly: "hello world" is 110 units and stays whole at 110 but breaks
// at 100. In "a bb ccc dddd" at 70, "a bb" takes 40 and adding " ccc" would make 80, so it wraps.
// Spaces at a break vanish, while an indent that fits is kept. A word wider than the line is cut,
// with at least one character per line even at width 5.
TEST(UiTextLayout, BreaksAtLineBreaksAndBetweenWordsThatDoNotFit) {
  const std::vector<WrapCase> cases = {
      {"hello world", 0, {"hello world"}},
      {"hello world", 110, {"hello world"}},
      {"hello world", 100, {"hello", "world"}},
      {"a bb ccc dddd", 70, {"a bb", "ccc", "dddd"}},
      {"one\ntwo three", 0, {"one", "two three"}},
      {"one\n\nthree", 200, {"one", "", "three"}},
      {"spaced    out", 60, {"spaced", "out"}},
      {"  indented", 200, {"  indented"}},
      {"unbreakable", 40, {"unbr", "eaka", "ble"}},
      {"go unbreakable", 40, {"go", "unbr", "eaka", "ble"}},
      {"   far", 20, {"fa", "r"}},
      {"tiny", 5, {"t", "i", "n", "y"}},
  };
  for (const WrapCase& c : cases) {
    EXPECT_EQ(Lines({Plain(c.text)}, c.width), c.lines) << c.text << " at " << c.width;
  }
}

TEST(UiTextLayout, KeepsColoursAndCharactersWhole) {
  // A word may change colour in the middle; wrapping keeps each piece's colour and position.
  const auto lines = engine::ui::LayoutText({Plain("tap the "), Colored("red", kRed), Plain("dot now")}, 110, Measure);
  // Stops the test here if the count is wrong, since the lines are indexed below.
  ASSERT_EQ(lines.size(), 2u);
  // "tap the red" would be exactly 110 and fit, but "red" and "dot" form one word across the
  // colour change. With "reddot" the line would need 140, so the whole word moves down.
  EXPECT_EQ(lines[0].Text(), "tap the");
  EXPECT_EQ(lines[1].Text(), "reddot now");
  ASSERT_EQ(lines[1].pieces.size(), 2u);
  EXPECT_TRUE(lines[1].pieces[0].hasColor);
  // The second piece starts after the three bytes of "red", at 30. The line's ten bytes give the
  // width of 100.
  EXPECT_FLOAT_EQ(lines[1].pieces[1].x, 30.0f);
  EXPECT_FLOAT_EQ(lines[1].width, 100.0f);

  // Breaking inside a word never splits a UTF-8 character ("é" is two bytes, 20 units here).
  EXPECT_EQ(Lines({Plain("\xC3\xA9\xC3\xA9\xC3\xA9")}, 45), (std::vector<std::string>{"\xC3\xA9\xC3\xA9", "\xC3\xA9"}));
}

}  // namespace
