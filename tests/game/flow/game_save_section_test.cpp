// The "game" section of the save file: its exact layout, the fast writer agreeing with the
// dictionary form, a round trip through a restart, and a damaged section losing only what is
// damaged.

#include <gtest/gtest.h>

#include <fstream>

#include "core/util/utilities_json.hpp"
#include "game/flow/game_flow_fixture.hpp"
#include "support/log_capture.hpp"

namespace {

using game_testing::GameFlowTest;
using Korb::Pintara::CellPos;
using Korb::Pintara::GameManager;
using Korb::Pintara::LevelSaveData;

using GameSaveSectionTest = GameFlowTest;

std::shared_ptr<LevelSaveData> Board(std::vector<std::vector<CellPos>> lines, int moves, std::vector<int> hints) {
  auto board = std::make_shared<LevelSaveData>();
  board->placedLineSegments = std::move(lines);
  board->numMoves = moves;
  board->hintLineIndices = std::move(hints);
  return board;
}

// What the game writes, by hand, for the example player: the first two levels of p1 done, the
// first with its star, the third half drawn.
TEST_F(GameSaveSectionTest, TheSectionIsWrittenInItsExactLayout) {
  Build([](GameManager& g) { g.startingHints = 5; });
  game->packLastCompletedLevel.Add("p1", 1);
  game->packLevelStatuses["p1"].Add(0, 1);
  game->packLevelStatuses["p1"].Add(1, 0);
  game->levelSaveDatas.Add("12", Board({{{0, 0}, {0, 1}, {1, 1}}}, 1, {}));
  const std::string expected =
      R"({"num_stars_earned":[],"last_completed":[{"pack_id":"p1","last_completed_level":1}],"level_statuses":[{"pack_id":"p1","level_statuses":"0_1_1_0"}],"level_save_datas":[{"placed_line_segments":[[0,0,0,1,1,1]],"num_moves":1,"hints":[],"id":"12"}],"star_amount":0,"hint_amount":5,"num_levels_till_ad":0})";
  EXPECT_EQ(Korb::Utilities::ConvertToJsonString(game->Save(), false), expected);
  Korb::JsonTextWriter out;
  game->WriteSave(out);
  EXPECT_EQ(out.Text(), expected);
}

// The streamed section must be the dictionary's bytes for every kind of content.
TEST_F(GameSaveSectionTest, TheStreamedSectionIsTheDictionaryByteForByte) {
  Build();
  game->packNumStarsEarned.Add("s2", 3);
  game->packNumStarsEarned.Add("a1", -4);
  game->packLastCompletedLevel.Add("s2", 149);
  game->packLevelStatuses["s2"].Add(4, 1);
  game->packLevelStatuses["s2"].Add(0, 0);
  game->packLevelStatuses["empty"];
  game->levelSaveDatas.Add("w10_040", Board({{{11, 13}, {12, 13}}, {}, {{0, 0}}}, 999999, {2, 2, 0}));
  game->levelSaveDatas.Add("fresh", std::make_shared<LevelSaveData>());  // not filled yet: null board
  game->StarAmount = 120;
  game->HintAmount = -1;
  game->NumLevelsTillAd = 7;
  Korb::JsonTextWriter out;
  game->WriteSave(out);
  EXPECT_EQ(out.Text(), Korb::Utilities::ConvertToJsonString(game->Save(), false));
  EXPECT_NE(out.Text().find(R"("level_statuses":"4_1_0_0")"), std::string::npos);
  EXPECT_NE(out.Text().find(R"("placed_line_segments":null)"), std::string::npos);
}

// Everything comes back after a restart: every entry in its order, every status, every board with
// its cells in order, and the balances.
TEST_F(GameSaveSectionTest, ARestartRestoresEveryRecordInOrder) {
  Build();
  game->packNumStarsEarned.Add("z", 2);
  game->packNumStarsEarned.Add("a", 1);
  game->packNumStarsEarned.Add("main", 1);
  game->packLastCompletedLevel.Add("main", 5);
  game->packLevelStatuses["main"].Add(5, 1);
  game->packLevelStatuses["main"].Add(2, 0);
  game->packLevelStatuses["b"].Add(2, 0);
  game->levelSaveDatas.Add("x9", Board({{{3, 3}, {3, 2}, {2, 2}, {2, 3}}, {{0, 0}, {0, 1}}}, 4, {1}));
  game->levelSaveDatas.Add("a1", Board({}, 0, {}));
  game->levelSaveDatas.Add("m5", std::make_shared<LevelSaveData>());
  game->StarAmount = 3;
  game->HintAmount = 0;
  game->NumLevelsTillAd = 2;
  const std::string before = Korb::Utilities::ConvertToJsonString(game->Save(), false);
  Rebuild();
  EXPECT_EQ(Korb::Utilities::ConvertToJsonString(game->Save(), false), before);
  EXPECT_EQ(game->HintAmount, 0);  // a saved balance of 0 is not topped up to the starting hints
  const LevelSaveData& board = **game->levelSaveDatas.Find("x9");
  EXPECT_EQ(board.placedLineSegments->at(0), (std::vector<CellPos>{{3, 3}, {3, 2}, {2, 2}, {2, 3}}));
  EXPECT_FALSE((*game->levelSaveDatas.Find("m5"))->placedLineSegments.has_value());
  EXPECT_EQ(SaveFileText(), "{\"game\":" + before + "}");
}

TEST_F(GameSaveSectionTest, WithoutASectionANewPlayerGetsTheStartingHints) {
  Build([](GameManager& g) { g.startingHints = 4; });
  EXPECT_EQ(game->HintAmount, 4);
  EXPECT_TRUE(game->levelSaveDatas.Empty());
}

struct Damaged {
  const char* name;
  const char* section;
  const char* kept;     // the section as read back, written again
  const char* warning;  // part of the one warning (empty: none)
};

class DamagedSectionTest : public GameFlowTest, public ::testing::WithParamInterface<Damaged> {};

// Only what is damaged is left out, with one warning; what follows it still loads.
TEST_P(DamagedSectionTest, LosesOnlyTheDamagedElement) {
  std::ofstream(data_.Path() / "save.json") << R"({"game":)" << GetParam().section << "}";
  testing_support::LogCapture log;
  Build();
  Korb::JsonTextWriter out;
  game->WriteSave(out);
  EXPECT_EQ(out.Text(), GetParam().kept);
  const std::string warning = GetParam().warning;
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), warning.empty() ? 0u : 1u);
  if (!warning.empty()) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, warning));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sections, DamagedSectionTest,
    ::testing::Values(
        Damaged{
            "OnlyStars", R"({"star_amount":7})",
            R"({"num_stars_earned":[],"last_completed":[],"level_statuses":[],"level_save_datas":[],"star_amount":7,"hint_amount":0,"num_levels_till_ad":0})",
            ""},
        Damaged{
            "RepeatedPack",
            R"({"last_completed":[{"pack_id":"p","last_completed_level":3},{"pack_id":"p","last_completed_level":9},{"pack_id":"q","last_completed_level":1}],"star_amount":1,"hint_amount":2,"num_levels_till_ad":3})",
            R"({"num_stars_earned":[],"last_completed":[{"pack_id":"p","last_completed_level":3},{"pack_id":"q","last_completed_level":1}],"level_statuses":[],"level_save_datas":[],"star_amount":1,"hint_amount":2,"num_levels_till_ad":3})",
            "Element 2 of \"last_completed\" in the save file repeats the pack p (the first is kept)"},
        Damaged{
            "NotAnObject",
            R"({"num_stars_earned":[7,{"pack_id":"p","num_stars_earned":2}],"star_amount":1,"hint_amount":2,"num_levels_till_ad":3})",
            R"({"num_stars_earned":[{"pack_id":"p","num_stars_earned":2}],"last_completed":[],"level_statuses":[],"level_save_datas":[],"star_amount":1,"hint_amount":2,"num_levels_till_ad":3})",
            "Element 1 of \"num_stars_earned\" in the save file is not an object"},
        Damaged{
            "OddStatusPart",
            R"({"level_statuses":[{"pack_id":"p","level_statuses":"0_0_1_0_4"}],"star_amount":1,"hint_amount":2,"num_levels_till_ad":3})",
            R"({"num_stars_earned":[],"last_completed":[],"level_statuses":[{"pack_id":"p","level_statuses":"0_0_1_0"}],"level_save_datas":[],"star_amount":1,"hint_amount":2,"num_levels_till_ad":3})",
            "end in a lone \"4\""},
        Damaged{
            "StatusNotANumber",
            R"({"level_statuses":[{"pack_id":"p","level_statuses":"0_0_x_0_2_0"}],"star_amount":1,"hint_amount":2,"num_levels_till_ad":3})",
            R"({"num_stars_earned":[],"last_completed":[],"level_statuses":[{"pack_id":"p","level_statuses":"0_0_2_0"}],"level_save_datas":[],"star_amount":1,"hint_amount":2,"num_levels_till_ad":3})",
            "the status \"x_0\""},
        Damaged{
            "RepeatedStatus",
            R"({"level_statuses":[{"pack_id":"p","level_statuses":"2_0_2_1"}],"star_amount":1,"hint_amount":2,"num_levels_till_ad":3})",
            R"({"num_stars_earned":[],"last_completed":[],"level_statuses":[{"pack_id":"p","level_statuses":"2_0"}],"level_save_datas":[],"star_amount":1,"hint_amount":2,"num_levels_till_ad":3})",
            "level 3 has two statuses"},
        Damaged{
            "RepeatedBoard",
            R"({"level_save_datas":[{"placed_line_segments":[[0,0,0,1]],"num_moves":1,"hints":[],"id":"a"},{"placed_line_segments":[],"num_moves":9,"hints":[],"id":"a"}],"star_amount":1,"hint_amount":2,"num_levels_till_ad":3})",
            R"({"num_stars_earned":[],"last_completed":[],"level_statuses":[],"level_save_datas":[{"placed_line_segments":[[0,0,0,1]],"num_moves":1,"hints":[],"id":"a"}],"star_amount":1,"hint_amount":2,"num_levels_till_ad":3})",
            "repeats the level a"},
        Damaged{
            "BoardWithoutId",
            R"({"level_save_datas":[{"num_moves":1},{"placed_line_segments":[[1,1,1,2,1]],"num_moves":2,"id":"b"}],"star_amount":1,"hint_amount":2,"num_levels_till_ad":3})",
            R"({"num_stars_earned":[],"last_completed":[],"level_statuses":[],"level_save_datas":[{"placed_line_segments":[[1,1,1,2]],"num_moves":2,"hints":[],"id":"b"}],"star_amount":1,"hint_amount":2,"num_levels_till_ad":3})",
            "has no level id"},
        // An id the file cannot hold again would make every later write fail.
        Damaged{
            "BoardIdWithAQuote",
            R"({"level_save_datas":[{"placed_line_segments":null,"num_moves":1,"hints":[],"id":"a\"b"}],"star_amount":1,"hint_amount":2,"num_levels_till_ad":3})",
            R"({"num_stars_earned":[],"last_completed":[],"level_statuses":[],)"
            "\"level_save_datas\":[],"
            R"("star_amount":1,"hint_amount":2,"num_levels_till_ad":3})",
            "has a level id the save file cannot hold"},
        Damaged{"ListNotAList",
                R"({"level_statuses":{"p":"0_1"},"star_amount":1,"hint_amount":2,"num_levels_till_ad":3})",
                R"({"num_stars_earned":[],"last_completed":[],"level_statuses":[],)"
                "\"level_save_datas\":[],"
                R"("star_amount":1,"hint_amount":2,"num_levels_till_ad":3})",
                ""}),
    [](const auto& tested) { return tested.param.name; });

}  // namespace
