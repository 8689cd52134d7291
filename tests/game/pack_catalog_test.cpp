// The catalogue hands out only levels the board can play: a broken level file is refused with its
// reason in the log, and every shipped level passes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/pack_catalog.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace {

using Korb::Pintara::PackCatalog;

// Feeds the catalogue one broken level between two good ones and expects a refusal that names the
// reason. Each row gives the id line and body written into a temporary level file, plus the text
// the warning must hold. Loading comes first, and the playability check shows its result when a
// level is looked up. A second test runs the same check over the real content.
struct RefusedLevel {
  const char* name;
  const char* idLine;
  const char* body;
  const char* reason;  // part of the logged warning
};

class PackCatalogRefusalTest : public ::testing::TestWithParam<RefusedLevel> {};

TEST_P(PackCatalogRefusalTest, RefusedLevelIsNotHandedOutAndTheLogSaysWhy) {
  testing_support::TempFolder content("lumora-catalog-test");
  std::filesystem::create_directories(content.Path() / "packs");
  std::filesystem::create_directories(content.Path() / "levels");
  content.Write("packs/packs.json", R"({"packs":[{"packId":"p","levelFile":"levels/p.levels"}]})");
  content.Write("packs/catalogue.json", "{}");
  const std::string good = R"({"rows":1,"cols":2,"cells":[[0,0]],"line_coords":[[0,0,0,1]]})";
  // A level takes two lines, its id and its body, so the broken one is level 2 of the pack.
  content.Write("levels/p.levels", std::string("good\n") + good + "\n" + GetParam().idLine + "\n" + GetParam().body +
                                       "\nafter\n" + good + "\n");
  std::vector<std::string> problems;  // the empty catalogue.json leaves its roles to empty packs
  const PackCatalog catalog = PackCatalog::Load(content.Path().string(), problems);

  testing_support::LogCapture log;
  EXPECT_NE(catalog.FindLevel("good"), nullptr);
  EXPECT_NE(catalog.FindLevel("after"), nullptr);  // a broken level does not shift the ones after it
  // Looking up the good levels logs nothing, so the single warning counted below belongs to the
  // broken one.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  EXPECT_EQ(catalog.FindLevel(GetParam().idLine), nullptr);
  ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "(pack p, level 2) is not played"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, GetParam().reason)) << log.Lines().back().text;
}

// Each body breaks one rule: a path with a lone number, text that is not JSON, or one row of cells
// where two are declared. The last two bodies are valid, and only the character in the id is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Levels, PackCatalogRefusalTest,
    ::testing::Values(
        RefusedLevel{"OneNumberPath", "bad", R"({"rows":1,"cols":2,"cells":[[0,0]],"line_coords":[[0,0,0,1],[1]]})",
                     "line_coords[1] holds 1 number"},
        RefusedLevel{"NotJson", "bad", "{rows:1}", "line 2 of the level"},
        RefusedLevel{"CellsShort", "bad", R"({"rows":2,"cols":2,"cells":[[0,0]],"line_coords":[]})",
                     "\"cells\" has 1 rows"},
        RefusedLevel{"QuoteInId", "a\"b", R"({"rows":1,"cols":2,"cells":[[0,0]],"line_coords":[[0,0,0,1]]})",
                     "the id holds '\"'"},
        RefusedLevel{"BackslashInId", "a\\b", R"({"rows":1,"cols":2,"cells":[[0,0]],"line_coords":[[0,0,0,1]]})",
                     "the id holds '\\'"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(PackCatalogContentTest, EveryShippedLevelIsPlayable) {
  std::vector<std::string> problems;
  const PackCatalog catalog = PackCatalog::Load(LUMORA_CONTENT_DIR, problems);
  // The message is built only when the check fails, so front is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  std::size_t levels = 0;
  for (const auto& [id, pack] : catalog.packsById) {
    for (const auto& level : pack->LevelDatas()) {
      // Calls the check directly instead of FindLevel, so a failure prints the id and reason of
      // each bad level.
      const Korb::Pintara::LevelCheck check = Korb::Pintara::CheckPlayableLevel(*level);
      EXPECT_TRUE(check.ok) << level->Id().value_or("?") << ": " << check.reason;
      ++levels;
    }
  }
  // Keeps the test from passing when the content folder yields few levels or none.
  EXPECT_GT(levels, 5000u);
}

}  // namespace
