// The shipped content against what the game expects of it: the pack tables, the level counts of each mode, the
// guided first levels, and the game's own level reader agreeing with the validator's.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "board/level_data.hpp"
#include "level_io.hpp"
#include "path_cover.hpp"
#include "validator.hpp"

namespace {

const std::string kContent = LUMORA_CONTENT_DIR;

nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

class ShippedContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    packs_ = ReadJson(kContent + "/packs/packs.json");
    catalogue_ = ReadJson(kContent + "/packs/catalogue.json");
    ASSERT_TRUE(packs_.is_object() && catalogue_.is_object());
    for (const auto& pack : packs_["packs"]) {
      std::vector<levels::Issue> issues;
      const std::string file = kContent + "/" + pack["levelFile"].get<std::string>();
      levels_[pack["packId"].get<std::string>()] = levels::ReadLevelFile(file, issues);
      ASSERT_TRUE(issues.empty()) << levels::FormatIssue(issues[0]);
    }
  }

  static const std::vector<levels::LevelText>& Pack(const nlohmann::json& id) {
    return levels_.at(id.get<std::string>());
  }

  static levels::Level Parsed(const levels::LevelText& text) {
    levels::Level level;
    std::vector<levels::Issue> issues;
    EXPECT_TRUE(levels::ParseLevel(text, level, issues));
    return level;
  }

  static inline nlohmann::json packs_;
  static inline nlohmann::json catalogue_;
  static inline std::map<std::string, std::vector<levels::LevelText>> levels_;
};

TEST_F(ShippedContent, TablesMatchTheLevelFiles) {
  for (const auto& pack : packs_["packs"]) {
    EXPECT_EQ(pack["levelCount"].get<size_t>(), Pack(pack["packId"]).size()) << pack["packId"];
    EXPECT_FALSE(pack["packName"].get<std::string>().empty());
    const int unlock = pack["unlockType"].get<int>();
    EXPECT_TRUE(unlock == 0 || unlock == 1);
    EXPECT_EQ(unlock == 1, pack["unlockStarsAmount"].get<int>() > 0) << pack["packId"];
  }
}

TEST_F(ShippedContent, EveryModeHasTheLevelsItIndexes) {
  EXPECT_EQ(Pack(catalogue_["packInfosMain"]).size(), 1000u);
  EXPECT_EQ(Pack(catalogue_["tutorialPackInfo"]).size(), 1u);
  EXPECT_EQ(Pack(catalogue_["packInfosTesting"]).size(), 10u);
  EXPECT_EQ(Pack(catalogue_["packInfosJigsawLvls"]).size(), 108u);  // twelve pictures of nine pieces
  ASSERT_EQ(catalogue_["packInfosDailyPuzzles"].size(), 10u);
  ASSERT_EQ(catalogue_["packInfosWeeklyPuzzles"].size(), 11u);  // week numbers 0 to 10
  ASSERT_EQ(catalogue_["packInfosTimeTrial"].size(), 5u);       // one per time choice
  for (const char* mode : {"packInfosDailyPuzzles", "packInfosWeeklyPuzzles", "packInfosTimeTrial"}) {
    for (const auto& id : catalogue_[mode]) {
      EXPECT_GE(Pack(id).size(), 30u) << id;
      EXPECT_LE(Pack(id).size(), 60u) << id;
    }
  }
  ASSERT_EQ(catalogue_["bundleInfos"].size(), 4u);
  bool shapedBundle = false;
  for (const auto& bundle : catalogue_["bundleInfos"]) {
    ASSERT_EQ(bundle["packs"].size(), 5u);
    bool allShaped = true;
    for (const auto& id : bundle["packs"]) {
      EXPECT_EQ(Pack(id).size(), 150u) << id;
      for (const levels::LevelText& text : Pack(id)) {
        const levels::Level level = Parsed(text);
        allShaped = allShaped && level.board.OpenCount() < level.board.rows * level.board.cols;
      }
    }
    shapedBundle = shapedBundle || allShaped;
  }
  EXPECT_TRUE(shapedBundle);
}

// The first main level and the tutorial level are guided: line 1 (red) and line 2 (yellow) must exist.
TEST_F(ShippedContent, GuidedLevelsAreSmallWithThreePairsOrMore) {
  for (const auto& id : {catalogue_["packInfosMain"], catalogue_["tutorialPackInfo"]}) {
    const levels::Level first = Parsed(Pack(id).front());
    EXPECT_EQ(first.board.rows, 5);
    EXPECT_EQ(first.board.cols, 5);
    EXPECT_GE(first.lines.size(), 3u);
  }
}

// The main pack climbs: board area never shrinks from one level to the next.
TEST_F(ShippedContent, MainPackSizesRise) {
  int previous = 0;
  for (const levels::LevelText& text : Pack(catalogue_["packInfosMain"])) {
    const levels::Level level = Parsed(text);
    EXPECT_GE(level.board.rows * level.board.cols, previous) << level.id;
    previous = level.board.rows * level.board.cols;
  }
  EXPECT_EQ(previous, 14 * 14);
}

// Colours follow the order of the first end points, no two pairs of a board share a colour of the palette, and no
// pair is solved at a glance.
TEST_F(ShippedContent, LinesAreInOrderDistinctAndNoneIsTrivial) {
  const nlohmann::json colours = ReadJson(kContent + "/line_colors.json");
  const size_t palette = colours.is_object() ? colours["line_colors"].size() : 16;
  for (const auto& [packId, texts] : levels_) {
    for (const levels::LevelText& text : texts) {
      const levels::Level level = Parsed(text);
      EXPECT_LE(level.lines.size(), palette) << level.id;
      std::vector<levels::Path> normalised = level.lines;
      levels::NormaliseLineOrder(normalised);
      EXPECT_EQ(normalised, level.lines) << level.id;
      for (const levels::Path& line : level.lines) {
        EXPECT_FALSE(levels::IsTrivialPath(line, level.board)) << level.id;
      }
    }
  }
}

// The game's lenient reader sees the same board and solution as the validator's strict one.
TEST_F(ShippedContent, GameReaderAgreesWithTheValidator) {
  std::vector<levels::LevelText> sample;
  for (const char* id : {"main", "shapes_4", "expert_3", "starter_3"}) {
    const auto& pack = levels_.at(id);
    sample.push_back(pack.front());
    sample.push_back(pack.back());
  }
  for (const levels::LevelText& text : sample) {
    const levels::Level level = Parsed(text);
    Korb::Pintara::LevelData data(std::make_shared<const std::string>(text.text), "pack", 0);
    ASSERT_TRUE(data.Id().has_value());
    EXPECT_EQ(*data.Id(), level.id);
    ASSERT_EQ(data.GridRows(), level.board.rows);
    ASSERT_EQ(data.GridCols(), level.board.cols);
    ASSERT_EQ(data.GridCells().size(), static_cast<size_t>(level.board.rows));
    for (int r = 0; r < level.board.rows; ++r) {
      for (int c = 0; c < level.board.cols; ++c) {
        EXPECT_EQ(data.GridCells()[static_cast<size_t>(r)][static_cast<size_t>(c)], level.board.At(r, c));
      }
    }
    ASSERT_EQ(data.LinePositions().size(), level.lines.size());
    for (size_t p = 0; p < level.lines.size(); ++p) {
      ASSERT_EQ(data.LinePositions()[p].size(), level.lines[p].size());
      for (size_t i = 0; i < level.lines[p].size(); ++i) {
        EXPECT_EQ(data.LinePositions()[p][i], Korb::Pintara::CellPos(level.lines[p][i].row, level.lines[p][i].col));
      }
    }
  }
}

}  // namespace
