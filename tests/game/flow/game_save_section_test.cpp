// The "game" section of the save file: its exact layout, the fast writer agreeing with the
// dictionary form, a round trip through a restart, and a damaged section losing only what is
// damaged.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/util/utilities_json.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/flow/game_flow_fixture.hpp"
#include "support/full_disk.hpp"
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
  game->packLastCompletedLevel.Add("b", 2);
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

// A section as the game writes it, with the given lists (their JSON text) and balances.
std::string Section(const std::string& stars, const std::string& last, const std::string& statuses,
                    const std::string& boards,
                    const std::string& balances = R"("star_amount":1,"hint_amount":2,"num_levels_till_ad":3)") {
  return R"({"num_stars_earned":)" + stars + R"(,"last_completed":)" + last + R"(,"level_statuses":)" + statuses +
         R"(,"level_save_datas":)" + boards + "," + balances + "}";
}

struct Damaged {
  const char* name;
  std::string section;
  std::string kept;                   // the section as read back, written again
  std::vector<std::string> warnings;  // part of each warning, one per damaged member; none: the file is used whole
};

class DamagedSectionTest : public GameFlowTest, public ::testing::WithParamInterface<Damaged> {};

// Only what is damaged is left out or changed, with one warning for each member it was in; the rest
// loads, and the file the game could not use whole is kept beside, as it was, when the next save
// replaces it.
TEST_P(DamagedSectionTest, LosesOnlyWhatIsDamagedSaysSoOncePerMemberAndKeepsTheFile) {
  const std::string file = R"({"game":)" + GetParam().section + "}";
  std::ofstream(data_.Path() / "save.json") << file;
  // The preferences agree with the file, so that only the section speaks.
  engine::Preferences::SetInt("TotalLevels", 100);
  engine::Preferences::SetInt("ProgressionCount", 0);
  testing_support::LogCapture log;
  Build();
  Korb::JsonTextWriter out;
  game->WriteSave(out);
  EXPECT_EQ(out.Text(), GetParam().kept);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), GetParam().warnings.size());
  for (const std::string& warning : GetParam().warnings) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, warning)) << warning;
  }
  Rebuild();  // the save at the end of the first run is the next write
  const std::filesystem::path aside = data_.Path() / "save.json.corrupt";
  if (GetParam().warnings.empty()) {
    EXPECT_FALSE(std::filesystem::exists(aside));
  } else {
    EXPECT_EQ(testing_support::ReadFileBytes(aside), file);
  }
  EXPECT_EQ(SaveFileText(), R"({"game":)" + GetParam().kept + "}");
}

const std::string kEmpty = "[]";

INSTANTIATE_TEST_SUITE_P(
    Sections, DamagedSectionTest,
    ::testing::Values(
        Damaged{"OnlyStars",
                R"({"star_amount":7})",
                Section(kEmpty, kEmpty, kEmpty, kEmpty, R"("star_amount":7,"hint_amount":0,"num_levels_till_ad":0)"),
                {}},
        Damaged{
            "RepeatedPack",
            Section(kEmpty,
                    R"([{"pack_id":"p","last_completed_level":3},{"pack_id":"p","last_completed_level":9},)"
                    R"({"pack_id":"q","last_completed_level":1}])",
                    kEmpty, kEmpty),
            Section(kEmpty, R"([{"pack_id":"p","last_completed_level":3},{"pack_id":"q","last_completed_level":1}])",
                    kEmpty, kEmpty),
            {"\"last_completed\" could not be read whole: element 2 repeats the pack p (the first is kept)"}},
        Damaged{"NotAnObject",
                Section(R"([7,{"pack_id":"p","num_stars_earned":2}])", kEmpty, kEmpty, kEmpty),
                Section(R"([{"pack_id":"p","num_stars_earned":2}])", kEmpty, kEmpty, kEmpty),
                {"element 1 is a number, not an object"}},
        Damaged{"OddStatusPart",
                Section(kEmpty, R"([{"pack_id":"p","last_completed_level":1}])",
                        R"([{"pack_id":"p","level_statuses":"0_0_1_0_4"}])", kEmpty),
                Section(kEmpty, R"([{"pack_id":"p","last_completed_level":1}])",
                        R"([{"pack_id":"p","level_statuses":"0_0_1_0"}])", kEmpty),
                {"end in a lone \"4\""}},
        Damaged{"StatusNotANumber",
                Section(kEmpty, R"([{"pack_id":"p","last_completed_level":2}])",
                        R"([{"pack_id":"p","level_statuses":"0_0_x_0_2_0"}])", kEmpty),
                Section(kEmpty, R"([{"pack_id":"p","last_completed_level":2}])",
                        R"([{"pack_id":"p","level_statuses":"0_0_2_0"}])", kEmpty),
                {"the status \"x_0\""}},
        Damaged{"RepeatedStatus",
                Section(kEmpty, R"([{"pack_id":"p","last_completed_level":2}])",
                        R"([{"pack_id":"p","level_statuses":"2_0_2_1"}])", kEmpty),
                Section(kEmpty, R"([{"pack_id":"p","last_completed_level":2}])",
                        R"([{"pack_id":"p","level_statuses":"2_0"}])", kEmpty),
                {"level 3 has two statuses"}},
        Damaged{"RepeatedBoard",
                Section(kEmpty, kEmpty, kEmpty,
                        R"([{"placed_line_segments":[[0,0,0,1]],"num_moves":1,"hints":[],"id":"a"},)"
                        R"({"placed_line_segments":[],"num_moves":9,"hints":[],"id":"a"}])"),
                Section(kEmpty, kEmpty, kEmpty,
                        R"([{"placed_line_segments":[[0,0,0,1]],"num_moves":1,"hints":[],"id":"a"}])"),
                {"repeats the level a"}},
        // Two damaged boards in one member: one warning.
        Damaged{"BoardWithoutIdAndALineWithoutItsColumn",
                Section(kEmpty, kEmpty, kEmpty,
                        R"([{"num_moves":1},{"placed_line_segments":[[1,1,1,2,1]],"num_moves":2,"id":"b"}])"),
                Section(kEmpty, kEmpty, kEmpty,
                        R"([{"placed_line_segments":[[1,1,1,2]],"num_moves":2,"hints":[],"id":"b"}])"),
                {"has no level id; it is left out (and 1 more like it)"}},
        // An id the file cannot hold again would make every later write fail.
        Damaged{
            "BoardIdWithAQuote",
            Section(kEmpty, kEmpty, kEmpty, R"([{"placed_line_segments":null,"num_moves":1,"hints":[],"id":"a\"b"}])"),
            Section(kEmpty, kEmpty, kEmpty, kEmpty),
            {"has a level id the save file cannot hold"}},
        // Members of the wrong kind used to read as empty without a word.
        Damaged{"ListNotAList",
                Section(kEmpty, kEmpty, R"({"p":"0_1"})", kEmpty),
                Section(kEmpty, kEmpty, kEmpty, kEmpty),
                {"\"level_statuses\" could not be read whole: it is an object, not a list"}},
        Damaged{"StatusesAsText",
                Section(kEmpty, kEmpty, R"("0_1_1_1")", kEmpty),
                Section(kEmpty, kEmpty, kEmpty, kEmpty),
                {"it is text, not a list"}},
        Damaged{"StatusesOfAPackAsANumber",
                Section(kEmpty, R"([{"pack_id":"p","last_completed_level":0}])",
                        R"([{"pack_id":"p","level_statuses":5},{"pack_id":"q","level_statuses":"0_1"}])", kEmpty),
                Section(R"([{"pack_id":"q","num_stars_earned":1}])",  // its starred level counts
                        R"([{"pack_id":"p","last_completed_level":0},{"pack_id":"q","last_completed_level":0}])",
                        R"([{"pack_id":"q","level_statuses":"0_1"}])", kEmpty),
                {"element 1 (pack p) its statuses are a number, not text",
                 "pack q: there is no furthest completed level, yet there is level 1"}},
        Damaged{"CounterAsText",
                Section(kEmpty,
                        R"([{"pack_id":"p","last_completed_level":"5"},{"pack_id":"q","last_completed_level":2.5},)"
                        R"({"pack_id":"r"}])",
                        kEmpty, kEmpty),
                Section(kEmpty, kEmpty, kEmpty, kEmpty),
                {"element 1 (pack p) its \"last_completed_level\" is text, not a whole number; it is left out (and 2 "
                 "more like it)"}},
        Damaged{"BalancesOfTheWrongKind",
                R"({"star_amount":1.5,"hint_amount":"5","num_levels_till_ad":3})",
                Section(kEmpty, kEmpty, kEmpty, kEmpty, R"("star_amount":1,"hint_amount":0,"num_levels_till_ad":3)"),
                {"\"star_amount\" could not be read whole: it is not a whole number the game can hold; it reads as 1",
                 "\"hint_amount\" could not be read whole: it is text, not a whole number; it reads as 0"}},
        Damaged{
            "BoardPartsOfTheWrongKind",
            Section(kEmpty, kEmpty, kEmpty,
                    R"([{"placed_line_segments":[[0,0,0,1],"x",[2,true]],"num_moves":"2","hints":{"a":1},"id":"a"}])"),
            Section(kEmpty, kEmpty, kEmpty,
                    R"([{"placed_line_segments":[[0,0,0,1],[],[2,0]],"num_moves":0,"hints":[],"id":"a"}])"),
            {"element 1 (level a): one of its lines is not a list of numbers"}},
        // What this build does not keep, or reads only once, would be dropped by the next save.
        Damaged{"UnknownAndRepeatedMembers",
                R"({"star_amount":1,"future_member":[1],"hint_amount":2,"star_amount":9,"num_levels_till_ad":3})",
                Section(kEmpty, kEmpty, kEmpty, kEmpty),
                {"\"future_member\" could not be read whole: this game does not keep it",
                 "\"star_amount\" could not be read whole: the section holds it twice"}},
        Damaged{"NotAnObjectAtAll",
                "[1,2]",
                Section(kEmpty, kEmpty, kEmpty, kEmpty, R"("star_amount":0,"hint_amount":0,"num_levels_till_ad":0)"),
                {"\"game\" could not be read whole: the section is a list, not an object"}}),
    [](const auto& tested) { return tested.param.name; });

// Values outside the pack they belong to (its 30 levels here) are brought into it, one warning per
// member; a pack this build does not have keeps what the file says.
TEST_F(GameSaveSectionTest, ValuesOutsideTheirPackAreBroughtIntoIt) {
  const std::string section = Section(
      R"([{"pack_id":"main","num_stars_earned":31},{"pack_id":"other","num_stars_earned":2147483647}])",
      R"([{"pack_id":"main","last_completed_level":2147483647},{"pack_id":"other","last_completed_level":2147483647}])",
      R"([{"pack_id":"main","level_statuses":"0_1_30_1_-1_0_5_7_29_0"},{"pack_id":"other","level_statuses":"99_1"}])",
      kEmpty);
  std::ofstream(data_.Path() / "save.json") << R"({"game":)" << section << "}";
  engine::Preferences::SetInt("TotalLevels", 100);
  engine::Preferences::SetInt("ProgressionCount", 0);
  testing_support::LogCapture log;
  Build();
  Korb::JsonTextWriter out;
  game->WriteSave(out);
  EXPECT_EQ(
      out.Text(),
      Section(R"([{"pack_id":"main","num_stars_earned":30},{"pack_id":"other","num_stars_earned":2147483647}])",
              R"([{"pack_id":"main","last_completed_level":29},{"pack_id":"other","last_completed_level":2147483647}])",
              R"([{"pack_id":"main","level_statuses":"0_1_5_1_29_0"},{"pack_id":"other","level_statuses":"99_1"}])",
              kEmpty, R"("star_amount":3,"hint_amount":2,"num_levels_till_ad":3)"));  // one star a starred level
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
  EXPECT_TRUE(log.Contains("pack main: the furthest level 2147483648 is not one of its 30 levels; it reads as 30"));
  EXPECT_TRUE(log.Contains("pack main has no level 31 (it has 30); its status is left out (and 2 more like it)"));
  EXPECT_TRUE(log.Contains("pack main: 31 stars for 30 levels; it reads as 30"));
  EXPECT_EQ(game->GetNumCompletedLevels(*game->packInfosMain), 30);
  Rebuild();
  EXPECT_EQ(testing_support::ReadFileBytes(data_.Path() / "save.json.corrupt"), R"({"game":)" + section + "}");
}

}  // namespace
