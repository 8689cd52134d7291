// The level-complete sequence: the star and gift rules, the records that only rise, the payload of
// the popup and what each answer does, the daily and weekly rewards, and the progress queries the
// records feed.

#include <gtest/gtest.h>

#include <fstream>

#include "core/util/utilities_json.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/flow/game_event_manager.hpp"
#include "game/flow/game_flow_fixture.hpp"
#include "support/log_capture.hpp"

namespace {

using game_testing::GameFlowTest;
using Korb::Pintara::GameManager;
using Korb::Pintara::PackUnlockType;

template <typename T>
T Item(const Korb::EventPayload& data, std::size_t index) {
  const T* value = data.at(index).Get<T>();
  EXPECT_NE(value, nullptr) << "item " << index << " has another type";
  return value != nullptr ? *value : T{};
}

void Answer(const game_testing::ShownPopup& popup, const char* action) {
  const Korb::EventPayload out{action};
  popup.onClosed(false, &out);
}

using LevelCompletionTest = GameFlowTest;

TEST_F(LevelCompletionTest, ThePayloadHoldsTheTenResultsInOrderWithTheirTypes) {
  Build();
  ASSERT_TRUE(game->StartLevelAt(game->packInfosMain, 3));
  Complete(5);
  ASSERT_EQ(services.PopupIds(), std::vector<std::string>{"level_complete"});
  const Korb::EventPayload& data = services.popups[0].data;
  ASSERT_EQ(data.size(), 10u);
  EXPECT_FALSE(Item<bool>(data, 0));  // not the last level of the pack
  EXPECT_EQ(Item<int>(data, 1), 5);   // moves
  EXPECT_EQ(Item<int>(data, 2), 5);   // lines
  EXPECT_TRUE(Item<bool>(data, 3));   // the star, now
  EXPECT_FALSE(Item<bool>(data, 4));  // the star, before
  EXPECT_TRUE(Item<bool>(data, 5));   // newly completed
  EXPECT_FALSE(Item<bool>(data, 6));  // no gift
  EXPECT_EQ(Item<int>(data, 7), 0);   // nothing was completed before
  EXPECT_EQ(Item<int>(data, 8), 4);   // the level's number
  EXPECT_EQ(Item<int>(data, 9), 25);
  EXPECT_EQ(services.ads, (std::vector<std::string>{"interstitial"}));
  EXPECT_EQ(services.analytics, (std::vector<std::string>{"start 4 main", "end 4 main"}));
}

struct Solves {
  const char* name;
  std::vector<int> moves;  // successive solves of one level with five lines
  int status;              // its status afterwards
  bool hadStarOnLast;      // payload item 4 of the last solve
};

class StarRuleTest : public GameFlowTest, public ::testing::WithParamInterface<Solves> {};

// The star is earned at most as many moves as lines; a status only ever rises.
TEST_P(StarRuleTest, TheStatusRisesAndNeverFalls) {
  Build();
  const auto level = game->packInfosMain->LevelDatas()[0];
  for (const int moves : GetParam().moves) {
    game->StartLevel(game->packInfosMain, level);
    Complete(moves);
  }
  EXPECT_TRUE(game->IsLevelCompleted(*level));
  EXPECT_EQ(game->HasEarnedStar(*level), GetParam().status == 1);
  EXPECT_EQ(*game->packLevelStatuses.Find("main")->Find(0), GetParam().status);
  EXPECT_EQ(Item<bool>(services.popups.back().data, 4), GetParam().hadStarOnLast);
}

INSTANTIATE_TEST_SUITE_P(Solves, StarRuleTest,
                         ::testing::Values(Solves{"AsManyMovesAsLines", {5}, 1, false},
                                           Solves{"OneMoveMore", {6}, 0, false},
                                           Solves{"WorseAfterBetter", {5, 9}, 1, true},
                                           Solves{"BetterAfterWorse", {9, 5}, 1, false},
                                           Solves{"WorseTwice", {9, 7}, 0, false}),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(LevelCompletionTest, TheFirstCompletionOfEveryTwentyFifthLevelGivesOneHint) {
  Build();
  const int hints = game->HintAmount;
  for (const int index : {23, 24, 25}) {
    game->StartLevelAt(game->packInfosMain, index);
    Complete(5);
  }
  EXPECT_EQ(game->HintAmount, hints + 1);
  EXPECT_EQ((std::vector<bool>{Item<bool>(services.popups[0].data, 6), Item<bool>(services.popups[1].data, 6),
                               Item<bool>(services.popups[2].data, 6)}),
            (std::vector<bool>{false, true, false}));
  game->StartLevelAt(game->packInfosMain, 24);  // again: not newly completed
  Complete(5);
  EXPECT_EQ(game->HintAmount, hints + 1);
  EXPECT_FALSE(Item<bool>(services.popups.back().data, 5));
  EXPECT_EQ(Item<int>(services.popups.back().data, 7), 26);  // the furthest completed (index 25) plus one
}

TEST_F(LevelCompletionTest, WithoutAGiftIntervalNoLevelGivesAGiftAndTheSequenceGoesOn) {
  Build([](auto& g) { g.numLevelsForGift = 0; });
  game->StartLevelAt(game->packInfosMain, 24);
  Complete(5);
  ASSERT_EQ(services.popups.size(), 1u);
  EXPECT_FALSE(Item<bool>(services.popups[0].data, 6));
  EXPECT_TRUE(game->IsLevelCompleted(*game->ActiveLevelData));
}

TEST_F(LevelCompletionTest, ASolvedLevelsBoardIsDroppedSoItStartsAfreshNextTime) {
  Build();
  game->StartLevelAt(game->packInfosMain, 0);
  game->levelSaveDatas.Find("main_1")->get()->numMoves = 3;
  Complete(5);
  EXPECT_FALSE(game->levelSaveDatas.Contains("main_1"));
  game->StartLevelAt(game->packInfosMain, 0);
  EXPECT_EQ((*game->levelSaveDatas.Find("main_1"))->numMoves, 0);
}

TEST_F(LevelCompletionTest, AMalformedReportRecordsNothing) {
  Build();
  game->StartLevelAt(game->packInfosMain, 0);
  testing_support::LogCapture log;
  game->OnActiveLevelComplete("ActiveLevelCompleted", {std::string("5")});
  game->OnActiveLevelComplete("ActiveLevelCompleted", {});
  EXPECT_EQ(log.CountContaining("[GameManager] The level-complete sequence stopped: the event's first item"), 2u);
  EXPECT_FALSE(game->IsLevelCompleted(*game->ActiveLevelData));
  EXPECT_TRUE(services.popups.empty());
}

TEST_F(LevelCompletionTest, EachAnswerOfThePopupDoesItsPart) {
  Build();
  game->StartLevelAt(game->packInfosMain, 0);
  Complete(5);
  Answer(services.popups.back(), "next_level");
  EXPECT_EQ(ActiveLevelId(), "main_2");
  EXPECT_EQ(game->GetLevelCount(), 1);

  // Replay: the same level from an empty board.
  grid->SetNumMoves(0);
  Complete(7);
  const auto replayed = game->ActiveLevelData;
  Answer(services.popups.back(), "replay");
  EXPECT_EQ(game->ActiveLevelData, replayed);
  EXPECT_EQ(grid->MovesText(), "0");

  services.screens.clear();
  Complete(5);
  Answer(services.popups.back(), "back_to_level_list");
  Complete(5);
  Answer(services.popups.back(), "back_to_bundle_list");
  Complete(5);
  services.popups.back().onClosed(true, nullptr);  // dismissed without a choice
  Complete(5);
  Answer(services.popups.back(), "something_else");
  EXPECT_EQ(services.screens, (std::vector<std::string>{"back", "back to bundles", "back to main"}));
  EXPECT_EQ(ActiveLevelId(), "main_2");
}

TEST_F(LevelCompletionTest, TheLastMainLevelSendsTheNextMainStartBackToTheFirst) {
  Build();
  engine::Preferences::SetInt("ProgressionCount", 29);
  game->StartLevelAt(game->packInfosMain, 29);
  Complete(5);
  EXPECT_TRUE(Item<bool>(services.popups.back().data, 0));
  EXPECT_EQ(game->GetLevelCount(), 0);
}

class ChallengeRewardTest : public GameFlowTest, public ::testing::WithParamInterface<bool> {};

// The last level of the pack of the day (or week), finished without its star before: the reward
// popup, two hints and no level-complete popup; with the star already earned, the usual popup.
TEST_P(ChallengeRewardTest, TheLastLevelOfThePackOfTheDayOrWeekGivesTwoHintsOnce) {
  const bool weekly = GetParam();
  Build([&](auto& g) {
    for (int i = 0; i < 11; ++i) {
      (weekly ? g.packInfosWeeklyPuzzles : g.packInfosDailyPuzzles).push_back(MakePack("c" + std::to_string(i), 3));
    }
  });
  if (weekly) {
    services.ProvideWeek(4);
  } else {
    services.ProvideDay(5);
  }
  const auto pack = weekly ? game->packInfosWeeklyPuzzles[4] : game->packInfosDailyPuzzles[4];
  const int hints = game->HintAmount;
  game->StartLevelAt(pack, 2);
  services.screens.clear();
  Complete(9);
  const char* reward = weekly ? "weekly_level_reward" : "daily_level_reward";
  EXPECT_EQ(services.PopupIds(), std::vector<std::string>{reward});
  EXPECT_EQ(game->HintAmount, hints + 2);
  EXPECT_EQ(engine::Preferences::GetInt(weekly ? "WeeklyStreak" : "DailyStreak"), 1);
  EXPECT_EQ(services.streakTexts, 1);
  EXPECT_EQ(services.screens, std::vector<std::string>{"back"});
  EXPECT_TRUE(services.ads.empty());  // no interstitial after the reward

  game->StartLevelAt(pack, 2);
  Complete(5);  // now with the star
  game->StartLevelAt(pack, 2);
  Complete(5);  // the star was there before: the usual popup
  EXPECT_EQ(services.PopupIds(), (std::vector<std::string>{reward, reward, "level_complete"}));
  EXPECT_EQ(game->HintAmount, hints + 4);
}

INSTANTIATE_TEST_SUITE_P(Packs, ChallengeRewardTest, ::testing::Bool(),
                         [](const auto& tested) { return std::string(tested.param ? "Weekly" : "Daily"); });

// A day or week without a pack is one warning, and the level is finished like any other.
TEST_F(LevelCompletionTest, ADayWithoutAPackIsLoggedAndTheSequenceGoesOn) {
  Build([](auto& g) { g.packInfosDailyPuzzles = {MakePack("d", 3)}; });
  services.ProvideDay(7);
  testing_support::LogCapture log;
  game->StartLevelAt(game->packInfosDailyPuzzles[0], 2);
  Complete(9);
  game->NextLevel();
  EXPECT_EQ(log.CountContaining("[GameManager] Day 7 has no daily pack (there are 1)"), 2u);
  EXPECT_EQ(services.PopupIds(), std::vector<std::string>{"level_complete"});
  EXPECT_TRUE(services.dailyStreaks.empty());
}

TEST_F(LevelCompletionTest, SkippingCountsTheLevelWithoutItsStarAndGoesOn) {
  Build();
  game->StartLevelAt(game->packInfosMain, 4);
  game->levelSaveDatas.Find("main_5")->get()->numMoves = 2;
  services.screens.clear();
  game->SkipLevel();
  EXPECT_EQ(*game->packLevelStatuses.Find("main")->Find(4), 0);
  EXPECT_EQ(ActiveLevelId(), "main_6");
  EXPECT_TRUE(game->levelSaveDatas.Contains("main_5"));  // the skipped board stays
  EXPECT_EQ(services.screens, std::vector<std::string>{"show game"});

  services.screens.clear();
  game->StartLevelAt(game->packInfosMain, 29);
  services.screens.clear();
  game->SkipLevel();
  EXPECT_EQ(services.screens, std::vector<std::string>{"show bundles"});
  EXPECT_EQ(ActiveLevelId(), "main_30");  // nothing new started
  EXPECT_TRUE(game->IsLevelCompleted(*game->ActiveLevelData));
}

// ---------------------------------------------------------------------------------------------
// Progress queries

TEST_F(LevelCompletionTest, LevelsOpenUpToTheOneAfterTheFurthestCompleted) {
  Build();
  const auto& levels = game->packInfosMain->LevelDatas();
  EXPECT_FALSE(game->IsLevelLocked(*levels[0]));
  EXPECT_TRUE(game->IsLevelLocked(*levels[1]));
  for (int i = 0; i <= 3; ++i) game->SetLevelComplete(*levels[static_cast<std::size_t>(i)], 0);
  EXPECT_FALSE(game->IsLevelLocked(*levels[4]));
  EXPECT_TRUE(game->IsLevelLocked(*levels[5]));
  game->unlockAllLevels = true;
  EXPECT_FALSE(game->IsLevelLocked(*levels[29]));
}

TEST_F(LevelCompletionTest, CompletedLevelsCountUpToTheFurthestOne) {
  Build();
  const auto pack = game->packInfosMain;
  EXPECT_EQ(game->GetNumCompletedLevels(*pack), 0);
  game->SetLevelComplete(*pack->LevelDatas()[7], 1);
  EXPECT_EQ(game->GetNumCompletedLevels(*pack), 8);
  EXPECT_FLOAT_EQ(game->GetPackProgress(*pack), 8.0f / 30.0f);
  game->SetLevelComplete(*pack->LevelDatas()[2], 0);  // lower: the furthest stays
  EXPECT_EQ(*game->packLastCompletedLevel.Find("main"), 7);
  EXPECT_FLOAT_EQ(game->GetPackProgress(*MakePack("empty", 0)), 0.0f);
}

TEST_F(LevelCompletionTest, AStarPricedPackOpensAtItsPrice) {
  Build();
  auto pack = MakePack("priced", 1);
  pack->unlockType = PackUnlockType::Stars;
  pack->unlockStarsAmount = 30;
  game->StarAmount = 29;
  EXPECT_TRUE(game->IsPackLocked(*pack));
  game->IncreaseStarAmount(1);
  EXPECT_FALSE(game->IsPackLocked(*pack));
  game->StarAmount = 0;
  game->unlockAllPacks = true;
  EXPECT_FALSE(game->IsPackLocked(*pack));
  EXPECT_FALSE(game->IsPackLocked(*MakePack("free", 1)));
}

struct StarSolves {
  const char* name;
  std::vector<std::pair<int, int>> solves;  // (level index in the main pack, moves); five lines each
  int stars;                                // the balance afterwards
  int starEvents;                           // "StarsIncreased" sent
};

class StarBalanceTest : public GameFlowTest, public ::testing::WithParamInterface<StarSolves> {};

// The balance is the number of starred levels: a level's star counts once, when first earned,
// whatever came before or after it.
TEST_P(StarBalanceTest, EachLevelsFirstStarRaisesTheBalanceOnce) {
  Build();
  int events = 0;
  auto* bus = Korb::Pintara::GameEventManager::Instance();
  bus->RegisterEventHandler("StarsIncreased",
                            {bus, [&events](const std::string&, const Korb::EventPayload&) { ++events; }});
  for (const auto& [index, moves] : GetParam().solves) {
    ASSERT_TRUE(game->StartLevelAt(game->packInfosMain, index));
    Complete(moves);
  }
  EXPECT_EQ(game->StarAmount, GetParam().stars);
  EXPECT_EQ(events, GetParam().starEvents);
  const int* inPack = game->packNumStarsEarned.Find("main");
  EXPECT_EQ(inPack != nullptr ? *inPack : 0, GetParam().stars);
}

INSTANTIATE_TEST_SUITE_P(Solves, StarBalanceTest,
                         ::testing::Values(StarSolves{"OneStar", {{0, 5}}, 1, 1}, StarSolves{"NoStar", {{0, 6}}, 0, 0},
                                           StarSolves{"StarAfterAMiss", {{0, 9}, {0, 5}}, 1, 1},
                                           StarSolves{"StarredTwice", {{0, 5}, {0, 4}}, 1, 1},
                                           StarSolves{"ThreeLevels", {{0, 5}, {1, 7}, {2, 5}, {1, 3}}, 3, 3}),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(LevelCompletionTest, StarsAreCountedPerPack) {
  Build([](auto& g) { g.packInfosTesting = MakePack("testing", 3); });
  for (const int index : {0, 1}) {
    game->Testing(index);
    Complete(5);
  }
  game->StartLevelAt(game->packInfosMain, 0);
  Complete(5);
  EXPECT_EQ(game->StarAmount, 3);
  EXPECT_EQ(*game->packNumStarsEarned.Find("testing"), 2);
  EXPECT_EQ(*game->packNumStarsEarned.Find("main"), 1);
}

struct OldSave {
  const char* name;
  const char* section;
  int stars;        // the balance after loading
  int mainStars;    // packNumStarsEarned["main"] after loading
  bool raisedLine;  // the load says it raised the balance
};

class OldSaveStarsTest : public GameFlowTest, public ::testing::WithParamInterface<OldSave> {};

// A save written before stars were counted holds starred levels and a balance of 0: the balance is
// raised to them at load. A balance above them (given stars) is kept, and a second load changes nothing.
TEST_P(OldSaveStarsTest, TheBalanceIsRaisedToTheStarredLevelsAtLoad) {
  std::ofstream(data_.Path() / "save.json") << R"({"game":)" << GetParam().section << "}";
  testing_support::LogCapture log;
  Build();
  EXPECT_EQ(game->StarAmount, GetParam().stars);
  const int* mainStars = game->packNumStarsEarned.Find("main");
  EXPECT_EQ(mainStars != nullptr ? *mainStars : 0, GetParam().mainStars);
  EXPECT_EQ(log.Contains("[GameManager] The star balance"), GetParam().raisedLine);
  const std::string written = Korb::Utilities::ConvertToJsonString(game->Save(), false);
  Rebuild();
  EXPECT_EQ(Korb::Utilities::ConvertToJsonString(game->Save(), false), written);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, OldSaveStarsTest,
    ::testing::Values(
        OldSave{
            "StarsNeverCounted",
            R"({"level_statuses":[{"pack_id":"main","level_statuses":"0_1_1_0_2_1"},{"pack_id":"s1","level_statuses":"4_1"}],"star_amount":0})",
            3, 2, true},
        OldSave{"GivenStarsKept", R"({"level_statuses":[{"pack_id":"main","level_statuses":"0_1"}],"star_amount":40})",
                40, 1, false},
        OldSave{"NoStarredLevel", R"({"level_statuses":[{"pack_id":"main","level_statuses":"0_0"}],"star_amount":0})",
                0, 0, false}),
    [](const auto& tested) { return tested.param.name; });

// The main-pack position follows a solve at it at once, so a player who leaves from the popup finds
// PLAY (and the home card) on the next level; a solve elsewhere leaves it where it is.
TEST_F(LevelCompletionTest, ASolveAtTheMainPositionMovesItOnAtOnce) {
  Build();
  struct Step {
    int position;  // stored before the solve
    int solved;    // the main level solved
    int after;     // the position after it
  };
  for (const Step step : {Step{0, 0, 1}, Step{3, 3, 4}, Step{5, 2, 5}, Step{29, 29, 0}, Step{7, 29, 0}}) {
    SCOPED_TRACE(testing::Message() << "position " << step.position << ", level " << step.solved);
    game->SetLevelCount(step.position);
    ASSERT_TRUE(game->StartLevelAt(game->packInfosMain, step.solved));
    Complete(5);
    EXPECT_EQ(GameManager::GetLevelCount(), step.after);
  }
}

TEST_F(LevelCompletionTest, AStoredPositionOutsideTheMainPackReadsAsItsFirstLevel) {
  Build([](auto& g) { g.packInfosTesting = MakePack("testing", 1); });
  for (const int stored : {-1, 30, 5000, 29}) {
    engine::Preferences::SetInt("ProgressionCount", stored);
    EXPECT_EQ(GameManager::GetLevelCount(), stored == 29 ? 29 : 0) << stored;
    game->Testing(0);
    game->MainMode_Level_1();  // the first start, and PLAY, open the position
    EXPECT_EQ(ActiveLevelId(), stored == 29 ? "main_30" : "main_1") << stored;
  }
}

// The hint labels follow the balance at once, also after a gift hint or a challenge's reward.
TEST_F(LevelCompletionTest, TheHintLabelShowsTheBalanceRightAfterAGift) {
  auto canvas = engine::ui::MakeCanvas("Labels");
  auto* label = canvas->AddChild(engine::ui::MakeLabel("Hints", ""))->GetComponent<engine::ui::Label>();
  ActiveScene().AddRoot(std::move(canvas));
  Build([label](auto& g) {
    g.startingHints = 0;
    g.hintAmountText = label;
  });
  game->StartLevelAt(game->packInfosMain, 24);
  EXPECT_EQ(label->Text(), "+");
  Complete(5);  // level 25: the gift
  EXPECT_EQ(game->HintAmount, 1);
  EXPECT_EQ(label->Text(), "1");
}

}  // namespace
