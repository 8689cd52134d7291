// Starting levels and moving between them: the records a start makes, next and previous, the
// main-pack position, the named starts with their bounds, the first-start flow, the balances and
// their labels, the mode gates, and the count of distinct levels played.

#include <gtest/gtest.h>

#include "engine/prefs/preferences.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/flow/game_event_manager.hpp"
#include "game/flow/game_flow_fixture.hpp"
#include "game/flow/total_level_manager.hpp"
#include "support/log_capture.hpp"

namespace {

using game_testing::GameFlowTest;
using Korb::Pintara::TotalLevelManager;

using LevelFlowTest = GameFlowTest;

TEST_F(LevelFlowTest, AStartHandsTheBoardItsOneSavedRecordAndTellsTheOthers) {
  Build();
  int started = 0;
  auto* bus = Korb::Pintara::GameEventManager::Instance();
  bus->RegisterEventHandler(
      Korb::Pintara::GameEventManager::EventId_LevelStarted,
      Korb::EventHandler(bus->Object(), [&](const std::string&, const Korb::EventPayload&) { ++started; }));
  ASSERT_TRUE(game->StartLevelAt(game->packInfosMain, 2));
  const auto record = *game->levelSaveDatas.Find("main_3");
  EXPECT_EQ(grid->currentLevelSaveData, record);
  EXPECT_EQ(grid->currentLevelData, game->ActiveLevelData);
  game->StartLevelAt(game->packInfosMain, 2);
  EXPECT_EQ(*game->levelSaveDatas.Find("main_3"), record);  // the same record object again
  EXPECT_EQ(game->levelSaveDatas.Size(), 1u);
  EXPECT_EQ(started, 2);
  EXPECT_EQ(services.screens, (std::vector<std::string>{"show game", "show game"}));
  EXPECT_EQ(services.analytics, (std::vector<std::string>{"start 3 main", "start 3 main"}));
}

TEST_F(LevelFlowTest, ALevelTheBoardCannotPlayIsNotStarted) {
  Build([](auto& g) {
    g.packInfosMain->levelFiles[1] = std::make_shared<const std::string>("broken\n{\"rows\":\"5\"}");
    g.packInfosMain->levelFiles[2] = std::make_shared<const std::string>("no id line");
  });
  testing_support::LogCapture log;
  game->StartLevelAt(game->packInfosMain, 0);
  EXPECT_FALSE(game->StartLevelAt(game->packInfosMain, 1));
  EXPECT_FALSE(game->StartLevelAt(game->packInfosMain, 2));
  EXPECT_EQ(ActiveLevelId(), "main_1");
  EXPECT_EQ(log.CountContaining("is not played"), 2u);
  EXPECT_EQ(game->levelSaveDatas.Size(), 1u);  // no record under a missing id
}

// Out of range is one warning and no start; the game goes on where it was.
TEST_F(LevelFlowTest, EveryNamedStartChecksItsIndex) {
  Build([](auto& g) {
    g.packInfosTesting = MakePack("testing", 3);
    g.packInfosJigsawLvls = MakePack("jigsaw", 3);
  });
  game->StartLevelAt(game->packInfosMain, 0);
  testing_support::LogCapture log;
  game->Testing(-1);
  game->Testing(3);
  game->JigsawPuzzleLevel(99);
  game->TutorialLevel();  // no tutorial pack in this scene
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4u);
  EXPECT_TRUE(log.Contains("pack testing has no level 4 (it has 3)"));
  EXPECT_EQ(ActiveLevelId(), "main_1");
  game->Testing(2);
  EXPECT_EQ(ActiveLevelId(), "testing_3");
}

TEST_F(LevelFlowTest, AJigsawLevelAlwaysBeginsOnAClearedBoard) {
  Build([](auto& g) { g.packInfosJigsawLvls = MakePack("jigsaw", 2); });
  auto saved = std::make_shared<Korb::Pintara::LevelSaveData>();
  saved->placedLineSegments = std::vector<std::vector<Korb::Pintara::CellPos>>{
      {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}, {{2, 0}, {2, 1}}, {{3, 0}, {3, 1}}, {{4, 0}, {4, 1}}};
  saved->numMoves = 4;
  game->levelSaveDatas.Add("jigsaw_1", saved);
  game->JigsawPuzzleLevel(0);
  EXPECT_EQ(grid->MovesText(), "0");
  EXPECT_EQ(grid->LinesText(), "0/5");
}

// A level counts as played at its first solve, once per level and pack, however the player
// leaves it; Next counts nothing of its own.
TEST_F(LevelFlowTest, ALevelCountsAsPlayedAtItsFirstSolveOncePerLevelAndPack) {
  Build([](auto& g) { g.packInfosTesting = MakePack("testing", 2); });
  TotalLevelManager& total = *TotalLevelManager::Instance();
  game->StartLevelAt(game->packInfosMain, 0);
  Complete(5);
  EXPECT_EQ(total.Get_LevelCount(), 1);
  EXPECT_TRUE(game->LastSolveWasFirstPlay());
  EXPECT_EQ(engine::Preferences::GetInt("LevelNumber0PackIdmainPlayed"), 1);
  game->StartLevelAt(game->packInfosMain, 0);  // replayed: counted already
  Complete(9);
  EXPECT_FALSE(game->LastSolveWasFirstPlay());
  game->NextLevel();  // main_2, which is left unsolved
  game->NextLevel();
  EXPECT_EQ(total.Get_LevelCount(), 1);
  EXPECT_FALSE(total.GetIsPlayed(1, "main"));
  // (The board asks for the rating prompt at one level played; only the ads of the next level count here.)
  std::erase(services.ads, "rate us");
  std::erase(services.ads, "interstitial");
  EXPECT_EQ(services.ads, (std::vector<std::string>{"audio or banner 1", "audio or banner 2"}));

  game->Testing(1);  // the pack's last level: left by Menu, not Next
  Complete(5);
  EXPECT_EQ(total.Get_LevelCount(), 2);
  EXPECT_TRUE(total.GetIsPlayed(1, "testing"));
  game->NextLevel();  // after the last level nothing starts and the screen stays
  EXPECT_EQ(ActiveLevelId(), "testing_2");
  game->Testing(0);
  game->SkipLevel();  // a skipped level counts too
  EXPECT_EQ(total.Get_LevelCount(), 3);
  EXPECT_EQ(game->GetLevelCount(), 2);  // only the main pack moves the position
}

TEST_F(LevelFlowTest, TheMainPackPositionWrapsAfterTheLastLevel) {
  Build();
  game->SetLevelCount(29);
  EXPECT_EQ(game->GetLevelCount(), 29);
  game->SetLevelCount(30);
  EXPECT_EQ(game->GetLevelCount(), 0);
  game->SetLevelCount(31);
  EXPECT_EQ(game->GetLevelCount(), 0);
}

TEST_F(LevelFlowTest, TheShapesAreOfferedOnceAfterTheFourteenthDistinctLevel) {
  Build();
  services.timeTrialActive = true;
  game->StartLevelAt(game->packInfosMain, 0);
  for (int i = 0; i < 16; ++i) {
    Complete(5);
    services.screens.clear();
    game->NextLevel();
    const bool offered =
        std::find(services.screens.begin(), services.screens.end(), "show shapes") != services.screens.end();
    EXPECT_EQ(offered, i == 13) << "after level " << i + 1;
  }
  EXPECT_EQ(engine::Preferences::GetInt("ShapeScreenShown"), 1);
  EXPECT_EQ(std::count(services.timer.begin(), services.timer.end(), "stop"), 1);
  EXPECT_EQ(std::count(services.timer.begin(), services.timer.end(), "reset"), 16);
}

TEST_F(LevelFlowTest, PreviousStopsAtTheFirstLevelWhereItsButtonIsOff) {
  auto canvas = engine::ui::MakeCanvas("Buttons");
  auto* button = canvas->AddChild(engine::ui::MakeButton("Previous", "PREV"))->GetComponent<engine::ui::Button>();
  ActiveScene().AddRoot(std::move(canvas));
  Build([&](auto& g) { g.lastLevelButton = button; });
  game->StartLevelAt(game->packInfosMain, 1);
  EXPECT_TRUE(button->Interactable());
  game->LastLevel();
  EXPECT_EQ(ActiveLevelId(), "main_1");
  EXPECT_FALSE(button->Interactable());
  game->LastLevel();
  EXPECT_EQ(ActiveLevelId(), "main_1");
}

TEST_F(LevelFlowTest, TheFirstStartGoesIntoTheMainPackASecondLaterBehindTheLoadingCover) {
  engine::Preferences::SetInt("NewGameFlow", 1);
  engine::Preferences::SetInt("ProgressionCount", 4);
  auto cover = engine::SceneObject::Make("FakeLoading");
  cover->SetActive(false);
  engine::SceneObject* coverObject = ActiveScene().AddRoot(std::move(cover));
  Build([&](auto& g) { g.fakeLoading = coverObject; });
  EXPECT_TRUE(game->RunsFirstStartFlow());
  EXPECT_TRUE(coverObject->ActiveSelf());
  EXPECT_EQ(game->ActiveLevelData, nullptr);
  RunGameSeconds(0.9);
  EXPECT_EQ(game->ActiveLevelData, nullptr);
  RunGameSeconds(0.2);
  ASSERT_NE(game->ActiveLevelData, nullptr);
  EXPECT_EQ(ActiveLevelId(), "main_5");
  EXPECT_FALSE(coverObject->ActiveSelf());
  EXPECT_EQ(engine::Preferences::GetInt("IsFirstInstall"), 1);

  // The next start is no first start.
  Rebuild();
  EXPECT_FALSE(game->RunsFirstStartFlow());
  RunGameSeconds(1.5);
  EXPECT_EQ(game->ActiveLevelData, nullptr);
}

TEST_F(LevelFlowTest, ANewPlayerStartsWithTheStartingHintsAndTheLabelsShowThem) {
  auto canvas = engine::ui::MakeCanvas("Labels");
  auto* board = canvas->AddChild(engine::ui::MakeLabel("Hints", "?"))->GetComponent<engine::ui::Label>();
  auto* popup = canvas->AddChild(engine::ui::MakeLabel("PopupHints", "?"))->GetComponent<engine::ui::Label>();
  ActiveScene().AddRoot(std::move(canvas));
  Build([&](auto& g) {
    g.startingHints = 1;
    g.startingStars = 7;
    g.hintAmountText = board;
    g.hintAmountText_popup = popup;
  });
  EXPECT_EQ(game->HintAmount, 1);
  EXPECT_EQ(game->StarAmount, 7);
  game->StartLevelAt(game->packInfosMain, 0);
  EXPECT_EQ(board->Text(), "1");
  EXPECT_EQ(popup->Text(), "1");
  game->GiveHints(-1);
  EXPECT_EQ(board->Text(), "+");
  EXPECT_EQ(popup->Text(), "+");
  game->GiveHints(std::numeric_limits<int>::max());
  game->GiveHints(5);
  EXPECT_EQ(game->HintAmount, std::numeric_limits<int>::max());  // no wrap into the negative
}

TEST_F(LevelFlowTest, ModeGates) {
  Build();
  game->IsModeLock(15);
  game->IsModeLock(10);
  EXPECT_EQ(services.PopupIds(), std::vector<std::string>{"special_unlock"});
  engine::Preferences::SetInt("SpecialMode", 1);
  game->IsModeLock(10);
  EXPECT_EQ(services.popups.size(), 1u);
  game->ModesUnlock();
  EXPECT_EQ(engine::Preferences::GetInt("ShapeScreenShown"), 1);
  services.casualPlayed = {true, false};
  EXPECT_FALSE(game->CasualLevelAvailable(4));  // casual level 0 played
  EXPECT_TRUE(game->CasualLevelAvailable(9));
  EXPECT_FALSE(game->CasualLevelAvailable(8));
  EXPECT_TRUE(Korb::Pintara::GameManager::IsNthLevel(50, 25));
  EXPECT_FALSE(Korb::Pintara::GameManager::IsNthLevel(51, 25));
  EXPECT_FALSE(Korb::Pintara::GameManager::IsNthLevel(50, 0));  // no remainder by zero
  game->CompletedLevelsOfDailyChallenge();
  EXPECT_EQ(Korb::Pintara::GameManager::GetDailyCompletedLevel(), 1);
}

// Without a casual mode in the scene the classic board stays on the screen.
TEST_F(LevelFlowTest, NoCasualModeToShowLeavesTheClassicBoard) {
  auto classic = engine::SceneObject::Make("Classic");
  engine::SceneObject* classicObject = ActiveScene().AddRoot(std::move(classic));
  Build([&](auto& g) { g.classicCanvas = classicObject; });
  game->PlayCasualLevel();
  EXPECT_TRUE(classicObject->ActiveSelf());
  EXPECT_EQ(services.casualStarts, 0);
  game->BackToClassicMode();
  EXPECT_EQ(services.casualLineRemovals, 1);
}

TEST(TotalLevelManagerTest, ThePlayedKeySpellsTheLevelAndThePackAsStoredDataHasIt) {
  EXPECT_EQ(TotalLevelManager::PlayedKey(3, "p1"), "LevelNumber3PackIdp1Played");
}

TEST_F(LevelFlowTest, TheCountOfLevelsPlayedStartsAtOne) {
  Build();
  TotalLevelManager& total = *TotalLevelManager::Instance();
  EXPECT_EQ(total.Get_LevelCount(), 0);
  total.Set_LevelCount();
  EXPECT_EQ(engine::Preferences::GetInt("TotalLevels"), 1);
  total.SetIsPlayed(3, "p1");
  EXPECT_TRUE(total.GetIsPlayed(3, "p1"));
  EXPECT_FALSE(total.GetIsPlayed(3, "p2"));
  EXPECT_EQ(game->TotalLevelsPlayed(), 1);
}

}  // namespace
