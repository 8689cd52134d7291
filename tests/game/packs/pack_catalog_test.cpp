// The catalogue hands out only levels the board can play: a broken level file is refused with its
// reason in the log, and every shipped level passes. A pack file splits into its levels' texts;
// the catalogue keeps where they lie and reads a level's text from its file when it is needed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/packs/pack_catalog.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace {

using Korb::Pintara::PackCatalog;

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
  content.Write("levels/p.levels", std::string("good\n") + good + "\n" + GetParam().idLine + "\n" + GetParam().body +
                                       "\nafter\n" + good + "\n");
  std::vector<std::string> problems;  // the empty catalogue.json leaves its roles to empty packs
  const PackCatalog catalog = PackCatalog::Load(content.Path().string(), problems);

  testing_support::LogCapture log;
  EXPECT_NE(catalog.FindLevel("good"), nullptr);
  EXPECT_NE(catalog.FindLevel("after"), nullptr);  // a broken level does not shift the ones after it
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  EXPECT_EQ(catalog.FindLevel(GetParam().idLine), nullptr);
  ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "(pack p, level 2) is not played"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, GetParam().reason)) << log.Lines().back().text;
}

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

struct SplitCase {
  const char* name;
  const char* file;
  std::vector<std::string> levels;
  const char* problem;  // part of the one problem reported, or null for none
};

class SplitLevelFileTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLevelFileTest, EachLevelIsItsIdLineAndTheLineAfterIt) {
  std::vector<std::string> problems;
  const std::vector<Korb::Pintara::LevelFile> levels =
      Korb::Pintara::SplitLevelFile(GetParam().file, "pack.levels", problems);
  std::vector<std::string> texts;
  for (const auto& level : levels) texts.push_back(level.Read().value_or("(unreadable)"));
  EXPECT_EQ(texts, GetParam().levels);
  if (GetParam().problem == nullptr) {
    EXPECT_TRUE(problems.empty()) << problems.front();
  } else {
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_NE(problems[0].find(GetParam().problem), std::string::npos) << problems[0];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SplitLevelFileTest,
    ::testing::Values(
        SplitCase{"LineFeeds", "a\n{1}\nb\n{2}\n", {"a\n{1}", "b\n{2}"}, nullptr},
        SplitCase{"CarriageReturnsStay", "a\r\n{1}\r\nb\r\n{2}\r\n", {"a\r\n{1}\r", "b\r\n{2}\r"}, nullptr},
        SplitCase{"BlankLinesBetweenAndNoLastLineFeed", "\n\na\n{1}\n\r\n\nb\n{2}", {"a\n{1}", "b\n{2}"}, nullptr},
        SplitCase{"AnEmptyBodyLineIsTheLevel", "a\n\n", {"a\n"}, nullptr},
        SplitCase{"AnIdWithoutItsLevel", "a\n{1}\nb\n", {"a\n{1}"}, "pack.levels:3: level id without its level"},
        SplitCase{"Empty", "", {}, nullptr}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A catalogue of one pack "p" whose file holds `levels`.
struct OnePackContent {
  testing_support::TempFolder folder{"lumora-catalog-test"};
  std::string packFile;
  explicit OnePackContent(const std::string& levels) {
    std::filesystem::create_directories(folder.Path() / "packs");
    std::filesystem::create_directories(folder.Path() / "levels");
    folder.Write("packs/packs.json", R"({"packs":[{"packId":"p","levelFile":"levels/p.levels"}]})");
    folder.Write("packs/catalogue.json", "{}");
    packFile = folder.Write("levels/p.levels", levels);
  }
};

TEST(PackCatalogFileTest, ALevelReadsItsTextFromThePackFileWhenItIsFirstNeeded) {
  OnePackContent content("first\n{\"rows\":1}\n\nsecond\n{\"rows\":2}\n");
  std::vector<std::string> problems;  // the empty catalogue.json leaves its roles to empty packs
  const PackCatalog catalog = PackCatalog::Load(content.folder.Path().string(), problems);
  ASSERT_NE(catalog.Pack("p"), nullptr);
  const auto& levels = catalog.Pack("p")->LevelDatas();
  ASSERT_EQ(levels.size(), 2U);
  // The catalogue held no copy: a file rewritten at the same size gives its new text.
  content.folder.Write("levels/p.levels", "first\n{\"rows\":3}\n\nsecond\n{\"rows\":4}\n");
  EXPECT_EQ(levels[1]->Id(), "second");
  EXPECT_EQ(levels[1]->GridRows(), 4);
  // Once read, a level keeps its text: what happens to the file later does not change it.
  std::filesystem::remove(content.packFile);
  EXPECT_EQ(levels[1]->LevelFileText(), "second\n{\"rows\":4}");
}

TEST(PackCatalogFileTest, AFileThatChangedSizeGivesNoLevelRatherThanAWrongOne) {
  OnePackContent content("a\n{\"rows\":1}\nb\n{\"rows\":2}\n");
  std::vector<std::string> problems;
  const PackCatalog catalog = PackCatalog::Load(content.folder.Path().string(), problems);
  content.folder.Write("levels/p.levels", "xx\na\n{\"rows\":1}\nb\n{\"rows\":2}\n");  // the stretches moved
  testing_support::LogCapture log;
  EXPECT_EQ(catalog.FindLevel("b"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "changed since the game started"));
  EXPECT_EQ(catalog.Pack("p")->LevelDatas()[0]->LevelFileText(), "");
}

TEST(PackCatalogContentTest, EveryShippedLevelIsPlayable) {
  std::vector<std::string> problems;
  const PackCatalog catalog = PackCatalog::Load(LUMORA_CONTENT_DIR, problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  std::size_t levels = 0;
  for (const auto& [id, pack] : catalog.packsById) {
    for (const auto& level : pack->LevelDatas()) {
      const Korb::Pintara::LevelCheck check = Korb::Pintara::CheckPlayableLevel(*level);
      EXPECT_TRUE(check.ok) << level->Id().value_or("?") << ": " << check.reason;
      ++levels;
    }
  }
  EXPECT_GT(levels, 5000u);
}

// Played in order (each bundle's packs in turn, the bundles in turn), every star-priced pack opens
// with the stars the free-play packs before it can give, even for a player who earns only every
// other star; the main pack's stars are not counted. Prices rise within a bundle.
TEST(PackCatalogContentTest, EveryStarPricedPackOpensWithHalfTheStarsOfThePacksBeforeIt) {
  std::vector<std::string> problems;
  const PackCatalog catalog = PackCatalog::Load(LUMORA_CONTENT_DIR, problems);
  ASSERT_FALSE(catalog.bundleInfos.empty());
  int starsBefore = 0;  // the levels of the packs before, one star each
  for (const auto& bundle : catalog.bundleInfos) {
    int lastPrice = -1;
    for (const auto& pack : bundle->PackInfos()) {
      if (pack->unlockType == Korb::Pintara::PackUnlockType::Stars) {
        EXPECT_LE(pack->unlockStarsAmount * 2, starsBefore) << pack->packId << " asks " << pack->unlockStarsAmount
                                                            << " stars; the packs before it give " << starsBefore;
        EXPECT_GT(pack->unlockStarsAmount, lastPrice) << pack->packId << " is cheaper than the pack before it";
        lastPrice = pack->unlockStarsAmount;
      }
      starsBefore += static_cast<int>(pack->levelFiles.size());
    }
  }
}

}  // namespace
