// The safe rectangle an output keeps inside its insets, including insets a page got wrong.

#include "platform/safe_area.hpp"

#include <gtest/gtest.h>

namespace platform_test {
namespace {

using platform::RectI;
using platform::SafeAreaInsets;
using platform::SizeI;

// Compares SafeRect with a table of expected rectangles, where insets read left, top, right,
// bottom and rectangles x, y, width, height; the notch case keeps 2340 - 132 - 63 = 2145 rows.
struct SafeRectCase {
  const char* what;
  SizeI size;
  SafeAreaInsets insets;
  RectI expected;
};

class SafeRectTest : public testing::TestWithParam<SafeRectCase> {};

TEST_P(SafeRectTest, KeepsTheRectangleInsideTheOutput) {
  const SafeRectCase& c = GetParam();
  EXPECT_EQ(platform::SafeRect(c.size, c.insets), c.expected) << c.what;
}

// Insets of 70 + 70 on a width of 100 would leave -40, so the width stops at 0 while the corner
// stays at 70, 150. On the empty output the corner is held to 0, 0 as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeRectTest,
    testing::Values(SafeRectCase{"no insets", {1080, 2340}, {}, {0, 0, 1080, 2340}},
                    SafeRectCase{"a notch and a home bar", {1080, 2340}, {0, 132, 0, 63}, {0, 132, 1080, 2145}},
                    SafeRectCase{"landscape notch", {2340, 1080}, {132, 0, 132, 63}, {132, 0, 2076, 1017}},
                    SafeRectCase{"negative insets count as none", {100, 200}, {-5, -1, -9, -3}, {0, 0, 100, 200}},
                    SafeRectCase{"insets that cross", {100, 200}, {70, 150, 70, 150}, {70, 150, 0, 0}},
                    SafeRectCase{"an empty output", {0, 0}, {10, 10, 10, 10}, {0, 0, 0, 0}}));

}  // namespace
}  // namespace platform_test
