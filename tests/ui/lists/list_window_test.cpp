// The list window: which rows intersect the viewport (strictly) for rows of any height below a top
// padding and with spacing, found again after heights change; and the recycle / fill steps that
// move the rows with views from one window to the next.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ui/lists/list_window.hpp"

namespace {

using Korb::ListWindow;
using Rows = ListWindow::Rows;

// One question put to the window: `count` rows, 100 high unless `heights` says otherwise, and the
// inclusive range of rows it should answer. Heights are applied in order, so a row named twice, as
// in {2, 400} then {2, 100}, ends with the last value. An empty range has its last row below its
// first, like {1, 0}.
struct VisibleCase {
  const char* name;
  int count;
  std::vector<std::pair<int, float>> heights;  // rows not 100 high, set after a first look
  float lead;
  float spacing;
  float scroll;
  float viewport;
  Rows expected;
};

TEST(ListWindowTest, FindsTheRowsThatIntersectTheViewport) {
  const VisibleCase cases[] = {
      {"an empty list", 0, {}, 0, 0, 0, 1000, {0, -1}},
      {"one row", 1, {}, 0, 0, 0, 1000, {0, 0}},
      {"the top screenful; the next row only touches the bottom edge", 30, {}, 0, 0, 0, 1000, {0, 9}},
      {"partial rows at both edges", 30, {}, 0, 0, 150, 300, {1, 4}},
      {"rows that only touch either edge are out", 30, {}, 0, 0, 100, 300, {1, 3}},
      {"an expanded row fills the view", 30, {{2, 400}}, 0, 0, 250, 300, {2, 2}},
      {"rows below an expanded row moved down", 30, {{2, 400}}, 0, 0, 550, 200, {2, 4}},
      {"a row shrunk back", 30, {{2, 400}, {2, 100}}, 0, 0, 250, 300, {2, 5}},
      {"scrolled past the end", 10, {}, 0, 0, 1200, 500, {10, 9}},
      {"pulled down past the top", 10, {}, 0, 0, -50, 300, {0, 2}},
      {"pulled far above the top", 10, {}, 0, 0, -600, 500, {0, -1}},
      {"a top padding and spacing", 10, {}, 20, 10, 0, 130, {0, 0}},
      {"the view in the gap between two rows", 10, {}, 20, 10, 121, 8, {1, 0}},
      {"the view just reaching the next row past a gap", 10, {}, 20, 10, 125, 10, {1, 1}},
  };
  for (const VisibleCase& c : cases) {
    SCOPED_TRACE(c.name);
    ListWindow window;
    window.SetLayout(c.lead, c.spacing);
    window.Resize(c.count, 100);
    (void)window.Visible(0, 1);  // the prefix sums are built once before the heights change
    // These changes come after a first look, so sums kept from that look would give wrong rows.
    // With row 2 at 400 it spans 200 to 600, and a view from 250 to 550 holds that row alone.
    for (const auto& [index, height] : c.heights) window.SetHeight(index, height);
    const Rows rows = window.Visible(c.scroll, c.viewport);
    // For an empty answer only the emptiness counts: the bounds written in the case, such as {10,
    // 9}, are not compared.
    if (c.expected.Empty()) {
      EXPECT_TRUE(rows.Empty()) << rows.first << ".." << rows.last;
    } else {
      EXPECT_EQ(rows, c.expected) << rows.first << ".." << rows.last;
    }
  }
}

// Against the rule row by row, for rows of random heights (zero included) and views anywhere.
TEST(ListWindowTest, AgreesWithAskingEveryRow) {
  // The fixed seed repeats the same rounds on every run with the same standard library, so a
  // failing round can be replayed.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> heightOf(0, 6);
  std::uniform_int_distribution<int> countOf(0, 40);
  for (int round = 0; round < 200; ++round) {
    ListWindow window;
    // Leads of 0, 10 and 20 and spacings of 0 and 8 cycle at different lengths, so six rounds in a
    // row cover every pairing.
    const float lead = static_cast<float>(round % 3) * 10.0f;
    const float spacing = static_cast<float>(round % 2) * 8.0f;
    window.SetLayout(lead, spacing);
    const int count = countOf(random);
    window.Resize(count, 50);
    std::vector<float> heights;
    for (int i = 0; i < count; ++i) {
      heights.push_back(static_cast<float>(heightOf(random)) * 25.0f);
      window.SetHeight(i, heights.back());
      // Looking after rows 3, 10, 17 and so on forces later heights to be set on sums already in
      // use.
      if (i % 7 == 3) (void)window.Visible(0, 100);  // some heights change after a rebuild
    }
    float total = lead;
    for (float h : heights) total += h + spacing;
    // The range reaches 200 beyond both ends, so some views can miss the list altogether.
    std::uniform_real_distribution<float> at(-200.0f, total + 200.0f);
    const float s = at(random);
    const float v = std::uniform_real_distribution<float>(0.0f, 600.0f)(random);

    std::vector<int> expected;
    float top = lead;
    for (int i = 0; i < count; ++i) {
      // Strict on both sides: a row ending exactly at `s` is out, while a row of height zero lying
      // inside the view is in.
      if (top + heights[static_cast<std::size_t>(i)] > s && top < s + v) expected.push_back(i);
      top += heights[static_cast<std::size_t>(i)] + spacing;
    }
    const Rows rows = window.Visible(s, v);
    std::vector<int> found;
    // An empty range runs this loop zero times, so it matches an empty `expected` whatever its
    // bounds are.
    for (int i = rows.first; i <= rows.last; ++i) found.push_back(i);
    EXPECT_EQ(found, expected) << "round " << round << ": s " << s << ", view " << v;
  }
}

// `shown` is the range that holds views before the move and `now` the range wanted after it; {} as
// `shown` stands for no views yet.
struct MoveCase {
  const char* name;
  Rows shown;
  Rows now;
  std::vector<std::string> steps;  // "-i" recycled, "+i" filled below, "^i" filled above
};

TEST(ListWindowTest, MovesRecycleWhatLeftThenFillAboveNearestFirstThenBelow) {
  const MoveCase cases[] = {
      {"the first fill", {}, {0, 3}, {"+0", "+1", "+2", "+3"}},
      {"scrolling down", {0, 3}, {2, 5}, {"-0", "-1", "+4", "+5"}},
      {"scrolling up", {2, 5}, {1, 4}, {"-5", "^1"}},
      {"growing both ways", {3, 4}, {1, 6}, {"^2", "^1", "+5", "+6"}},
      {"a jump down past the whole window", {0, 2}, {10, 12}, {"-0", "-1", "-2", "+10", "+11", "+12"}},
      {"a jump up past the whole window", {10, 12}, {0, 2}, {"-10", "-11", "-12", "^2", "^1", "^0"}},
      {"everything out of view", {3, 5}, {6, 5}, {"-3", "-4", "-5"}},
      {"nothing moved", {3, 5}, {3, 5}, {}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> steps;
    // Both callbacks write to one list, so the order between recycling and filling is checked too.
    // From {3, 4} to {1, 6} nothing is recycled, then 2 and 1 are filled above, then 5 and 6
    // below.
    ListWindow::Move(
        c.shown, c.now, [&](int i) { steps.push_back("-" + std::to_string(i)); },
        [&](int i, bool above) { steps.push_back((above ? "^" : "+") + std::to_string(i)); });
    EXPECT_EQ(steps, c.steps);
  }
}

}  // namespace
