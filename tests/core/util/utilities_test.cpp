// The framework's helpers, where they could be wrong: the divisor and digest arithmetic, the
// comma-separated split and its line ends, list comparison that consumes, and the folder searches
// (first match depth first; every match breadth first).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/util/utilities_files.hpp"
#include "core/util/utilities_input.hpp"
#include "core/util/utilities_math.hpp"
#include "core/util/utilities_text.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace U = Korb::Utilities;

// Zero and negative operands also fall to 1: (0, 5) gives 1 although 5 divides both, and (-4, 8)
// gives 1, not 4.
TEST(UtilitiesTest, GcdIsTheLargestCommonDivisorDownToTwoElseOne) {
  const struct {
    int a, b, gcd;
  } cases[] = {{12, 18, 6}, {0, 5, 1}, {1, 7, 1}, {7, 7, 7}, {9, 28, 1}, {100, 75, 25}, {-4, 8, 1}};
  for (const auto& c : cases) EXPECT_EQ(U::GCD(c.a, c.b), c.gcd) << c.a << ", " << c.b;
}

// The 80-digit text does not fit one 64-byte MD5 block, so it checks that the state carries over
// to the next.
TEST(UtilitiesTest, Md5IsTheStandardDigestOfTheAsciiText) {
  const struct {
    const char* text;
    const char* digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},  // more than one block
  };
  for (const auto& c : cases) EXPECT_EQ(U::CalculateMD5Hash(c.text), c.digest) << c.text;
  // Outside ASCII each character is hashed as '?': "café" as "caf?", a four-byte emoji as one '?'.
  EXPECT_EQ(U::CalculateMD5Hash("caf\xC3\xA9"), U::CalculateMD5Hash("caf?"));
  EXPECT_EQ(U::CalculateMD5Hash("\xF0\x9F\x98\x80!"), U::CalculateMD5Hash("?!"));
  EXPECT_EQ(U::CalculateMD5Hash("a\xFF"), U::CalculateMD5Hash("a?")) << "a stray byte is one character";
}

// A line feed separates rows rather than ending them, so "a,b\n" has a second, empty row. An empty
// line holds one empty cell, a line with a lone separator two. A carriage return is ordinary text
// and stays in the last cell.
TEST(UtilitiesTest, CsvSplitsAtLineFeedsOnlyAndKeepsEmptyLines) {
  using Rows = std::vector<std::vector<std::string>>;
  EXPECT_EQ(U::ParseCSVFile("a,b\nc", ','), (Rows{{"a", "b"}, {"c"}}));
  EXPECT_EQ(U::ParseCSVFile("a,b\n", ','), (Rows{{"a", "b"}, {""}}));
  EXPECT_EQ(U::ParseCSVFile("a;b\r\n\n;", ';'), (Rows{{"a", "b\r"}, {""}, {"", ""}}));
}

// Each match is taken out of both lists, so duplicates have to pair up one to one and equal lists
// end empty. A caller that still needs its lists must pass copies.
TEST(UtilitiesTest, CompareListsMatchesInAnyOrderAndConsumesTheLists) {
  std::vector<int> a{1, 2, 2};
  std::vector<int> b{2, 1, 2};
  EXPECT_TRUE(U::CompareLists(a, b));
  EXPECT_TRUE(a.empty() && b.empty());
  std::vector<int> c{1, 2};
  std::vector<int> d{2, 3};
  EXPECT_FALSE(U::CompareLists(c, d));
  std::vector<int> e{1};
  std::vector<int> f{1, 1};
  EXPECT_FALSE(U::CompareLists(e, f));
  EXPECT_EQ(e.size() + f.size(), 3u) << "different counts: untouched";
}

TEST(UtilitiesTest, ListAndValueHelpers) {
  std::vector<int> numbers{1, 2, 3, 4, 5, 6};
  EXPECT_EQ(U::Map(numbers, [](int n) { return std::to_string(n * n); }).back(), "36");
  // The predicate names what goes, not what stays: the even numbers are removed in place.
  U::Filter(numbers, [](int n) { return n % 2 == 0; });
  EXPECT_EQ(numbers, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(U::CharToLower('Q'), 'q');
  EXPECT_EQ(U::CharToLower('\xC9'), '\xC9');
  // 1 - (1 - 0.5)^3 = 0.875, a cubic ease-out.
  EXPECT_FLOAT_EQ(U::EaseOut(0.5f), 0.875f);
  // The angle is in degrees and turns +x towards +y; the tolerance is for a cosine of 90 degrees
  // that is not exactly 0 in floating point.
  const platform::Vec2 turned = U::Rotate({1.0f, 0.0f}, 90.0f);
  EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
  EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
}

// The files are created out of name order, with a "target" at the same depth under both a and b,
// so only a sorted search finds the one under a first. FindFile is given the name without its
// extension.
TEST(UtilitiesTest, FolderSearchesFindTheFirstFileDepthFirstAndEveryFileBreadthFirst) {
  testing_support::TempFolder root("lumora-utilities-test");
  const auto touch = [&](const std::string& path) {
    std::filesystem::create_directories((root.Path() / path).parent_path());
    std::ofstream(root.Path() / path) << "x";
  };
  touch("b/deep/target.json");
  touch("b/level.txt");
  touch("a/x/target.txt");
  touch("a/level.txt");
  touch("top.txt");
  EXPECT_EQ(U::FindFile("target", root.Path()), root.Path() / "a/x/target.txt") << "depth first, in name order";
  EXPECT_EQ(U::FindFile("top", root.Path()), root.Path() / "top.txt");
  EXPECT_FALSE(U::FindFile("none", root.Path()).has_value());
  EXPECT_FALSE(U::FindFile("top", root.Path() / "missing").has_value());

  const std::vector<std::filesystem::path> texts = U::GetFilesRecursively(root.Path(), "*.txt");
  EXPECT_EQ(texts, (std::vector<std::filesystem::path>{root.Path() / "top.txt", root.Path() / "a/level.txt",
                                                       root.Path() / "b/level.txt", root.Path() / "a/x/target.txt"}));
  EXPECT_TRUE(U::GetFilesRecursively(root.Path() / "missing", "*").empty());
  // Each '?' takes exactly one character: "01" fills both, while in "level_1.txt" they take "1."
  // and the pattern's own dot then meets a 't'.
  EXPECT_TRUE(U::MatchesPattern("level_01.txt", "level_??.*"));
  EXPECT_FALSE(U::MatchesPattern("level_1.txt", "level_??.*"));
}

using UtilitiesInputTest = testing_support::EngineFixture;

// Down and up each last one frame. The press reads as down in the first frame, as neither down nor
// none while held in the second, as up in the frame of the release and as none after it, when the
// position falls back to (0, 0).
TEST_F(UtilitiesInputTest, ThePointerHelpersFollowTheFirstTouch) {
  RunFrames(1);
  EXPECT_TRUE(U::MouseNone());
  backend_->InjectPointer(platform::InputEvent::Type::PointerDown, 40, 60);
  RunFrames(1);
  EXPECT_TRUE(U::MouseDown());
  EXPECT_EQ(U::MousePosition(), (platform::Vec2{40, 60}));
  RunFrames(1);
  EXPECT_FALSE(U::MouseDown());
  EXPECT_FALSE(U::MouseNone());
  backend_->InjectPointer(platform::InputEvent::Type::PointerUp, 40, 60);
  RunFrames(1);
  EXPECT_TRUE(U::MouseUp());
  RunFrames(1);
  EXPECT_TRUE(U::MouseNone());
  EXPECT_EQ(U::MousePosition(), (platform::Vec2{0, 0}));
}

}  // namespace
