// Level files and the records built from them.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "board/cell_pos.hpp"
#include "board/level_data.hpp"
#include "board/level_save_data.hpp"
#include "engine/json/json.hpp"

namespace {

using Korb::Pintara::CellPos;
using Korb::Pintara::LevelData;

// Checks how level text becomes an id, a board and line paths, and how a save record turns into
// JSON and back. Level text is an id line, a line feed and a JSON body; LevelData shares the text
// through a pointer and parses the id and the body separately, when a getter first needs them.
// LevelSaveData::Save writes a record and Load rebuilds one from a parsed node, so one case can
// feed Save's own output to Load.
Korb::Pintara::LevelFile File(std::string text) { return std::make_shared<const std::string>(std::move(text)); }

// The id cases check only the row count of this body: 2 means it was found and parsed, whatever
// the id line looked like.
constexpr const char* kBody = R"({"rows":2,"cols":3,"cells":[[0,0,0],[0,0,2]],"line_coords":[[0,0,0,1,0,2]]})";

TEST(CellPosTest, EqualPositionsAreEqualHashEquallyAndPrintAsRowUnderscoreColumn) {
  const CellPos a(4, 0);
  const CellPos b(4, 0);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_EQ(std::hash<CellPos>{}(a), std::hash<CellPos>{}(b));
  EXPECT_EQ(a.ToString(), "4_0");
  EXPECT_EQ(CellPos(3, 12).ToString(), "3_12");
  // Swapping row and column must give another position, which a comparison blind to order would
  // miss.
  EXPECT_NE(CellPos(3, 12), CellPos(12, 3));
}

struct IdCase {
  const char* text;
  std::optional<std::string> id;
  int rows;
};

class LevelIdTest : public ::testing::TestWithParam<IdCase> {};

TEST_P(LevelIdTest, IdLineAndBodyParseIndependently) {
  LevelData level(File(GetParam().text), "pack", 0);
  EXPECT_EQ(level.Id(), GetParam().id);
  EXPECT_EQ(level.GridRows(), GetParam().rows);
}

// The cases store only the pointers from c_str() and read them when the tests run, so these
// strings have to outlive the instantiation; a temporary's buffer would be gone by then.
const std::string kWithCr = std::string("  level_7 \r\n") + kBody;
const std::string kLeadingLf = std::string("\n") + kBody;
const std::string kBlankId = std::string("   \n") + kBody;

// A body that fails to parse costs only the board: with `not json` the id is still `id` and the
// row count is 0.
INSTANTIATE_TEST_SUITE_P(
    IdLine, LevelIdTest,
    ::testing::Values(IdCase{kWithCr.c_str(), "level_7", 2},           // spaces and a carriage return are trimmed
                      IdCase{kLeadingLf.c_str(), std::nullopt, 2},     // a leading line feed: no id, parsed board
                      IdCase{kBlankId.c_str(), "", 2},                 // a blank id line is an empty id, not none
                      IdCase{"no line feed at all", std::nullopt, 0},  // the empty board
                      IdCase{"id\nnot json", "id", 0},
                      IdCase{"id\n{\"rows\":\"5\",\"cols\":3.9}", "id", 0}));  // a string is not a number

TEST(LevelDataTest, ReadsCellsAndLinesAsRowColumnPairs) {
  // The cells differ across the diagonal, so swapped rows and columns would show. Path numbers
  // pair up as row, then column: 0,0,1,0,1,1 gives (0,0), (1,0), (1,1).
  LevelData level(File(std::string("a\n") + R"({"rows":2,"cols":2,"cells":[[0,1],[2,0]],
      "line_coords":[[0,0,1,0,1,1],[0,1,1,1,9]], "extra": true})"),
                  "p", 3);
  EXPECT_EQ(level.GridCols(), 2);
  EXPECT_EQ(level.GridCells(), (std::vector<std::vector<int>>{{0, 1}, {2, 0}}));
  ASSERT_EQ(level.LinePositions().size(), 2u);
  EXPECT_EQ(level.LinePositions()[0], (std::vector<CellPos>{{0, 0}, {1, 0}, {1, 1}}));
  EXPECT_EQ(level.LinePositions()[1], (std::vector<CellPos>{{0, 1}, {1, 1}})) << "the unpaired 9 is dropped";
  EXPECT_EQ(level.PackId, "p");
  EXPECT_EQ(level.LevelIndex, 3);
}

TEST(LevelDataTest, MissingKeysReadAsEmptyAndNothingIsParsedBeforeFirstUse) {
  LevelData level(File("id\n{}"), "p", 0);
  // Both flags have to be read before GridRows(), because that call parses the body.
  EXPECT_FALSE(level.IsIdParsed());
  EXPECT_FALSE(level.IsFileParsed());
  EXPECT_EQ(level.GridRows(), 0);
  EXPECT_TRUE(level.IsFileParsed());
  EXPECT_FALSE(level.IsIdParsed()) << "the id is parsed on its own";
  EXPECT_TRUE(level.GridCells().empty());
  EXPECT_TRUE(level.LinePositions().empty());
}

TEST(LevelSaveDataTest, SaveFlattensLinesInOrderWithExactlyThreeKeys) {
  Korb::Pintara::LevelSaveData save;
  save.placedLineSegments = std::vector<std::vector<CellPos>>{{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}, {1, 2}}};
  save.numMoves = 3;
  save.hintLineIndices = {1};
  // Comparing the whole text fixes the key names and their order too.
  EXPECT_EQ(save.Save().dump(), R"({"placed_line_segments":[[0,0,0,1],[1,0,1,1,1,2]],"num_moves":3,"hints":[1]})");
}

struct LoadCase {
  const char* name;
  const char* json;
  // nullopt is a record without a board; an empty vector is a board without lines. Load has to
  // keep them apart.
  std::optional<std::vector<std::vector<CellPos>>> board;
  int numMoves;
  std::vector<int> hints;
};

class LevelSaveDataLoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LevelSaveDataLoadTest, ReadsWhatSaveWroteAndToleratesWhatItDidNot) {
  const LoadCase& c = GetParam();
  const auto loaded = Korb::Pintara::LevelSaveData::Load(engine::json::Node::Parse(c.json));
  EXPECT_EQ(loaded.placedLineSegments, c.board);
  EXPECT_EQ(loaded.numMoves, c.numMoves);
  EXPECT_EQ(loaded.hintLineIndices, c.hints);
}

// What a record the board has not filled yet writes.
const std::string kFreshSaved = Korb::Pintara::LevelSaveData{}.Save().dump();

// An entry of one value, [5], still yields a line, only with no cells, so it keeps its place in
// the list.
INSTANTIATE_TEST_SUITE_P(
    Records, LevelSaveDataLoadTest,
    ::testing::Values(
        LoadCase{"AFreshRecordStaysUnfilled", kFreshSaved.c_str(), std::nullopt, 0, {}},
        LoadCase{"WithoutABoard", R"({"num_moves":4,"hints":[2]})", std::nullopt, 4, {2}},
        LoadCase{"ABoardWithNoLines",
                 R"({"placed_line_segments":[],"num_moves":1})",
                 std::vector<std::vector<CellPos>>{},
                 1,
                 {}},
        LoadCase{"AnUnpairedLastValueIsDropped",
                 R"({"placed_line_segments":[[0,0,0,1,7],[5]]})",
                 std::vector<std::vector<CellPos>>{{{0, 0}, {0, 1}}, {}},
                 0,
                 {}},
        // The reader clamps to int; the board then refuses the count as out of range.
        LoadCase{"AHugeMoveCount", R"({"placed_line_segments":null,"num_moves":1e308})", std::nullopt, 2147483647, {}}),
    [](const ::testing::TestParamInfo<LoadCase>& load) { return std::string(load.param.name); });

}  // namespace
