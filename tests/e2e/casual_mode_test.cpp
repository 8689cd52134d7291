// The casual mode as a player meets it: from the home screen's Casual entry into level 1 with its
// tutorial, both pairs drawn with a finger (Skip and Hint idle then), the completion popup (its
// counters, its buttons ready only once they are in), Classic back home with the progress moved
// on; the back key out of a level; a hint and a skip paid by a rewarded video; and the casual level
// offered after the fifth classic level, with the board waiting behind it.

#include <gtest/gtest.h>

#include "casual/flow/game_manger_special.hpp"
#include "casual/flow/line_creator.hpp"
#include "casual/ui/fill_bar_controller.hpp"
#include "casual/world/casual_mode.hpp"
#include "e2e/game_session.hpp"
#include "engine/core/objects.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/button.hpp"
#include "engine/world2d/camera2d.hpp"
#include "game/flow/game_manager.hpp"
#include "game/services/ads_facade.hpp"
#include "robot/casual/casual_level_strategy.hpp"

namespace {

using Korb::Casual::GameMangerSpecial;

constexpr const char* kEntry = "Canvas/MainScreen/Column/Entries/Casual";
constexpr const char* kPanel = "Canvas/CasualLevelComplete";
constexpr const char* kClassic = "Canvas/CasualLevelComplete/Panel/Buttons/Classic";

GameMangerSpecial& Flow() {
  GameMangerSpecial* flow = engine::FindObjectOfType<GameMangerSpecial>();
  if (flow == nullptr) throw std::logic_error("the casual mode is not shown");
  return *flow;
}

bool CasualShown() { return engine::FindObjectOfType<Korb::Casual::CasualMode>() != nullptr; }

// Draws the solution stroke of `pair` on the level shown, as a finger would.
void DrawPair(e2e::GameSession& game, const std::string& pair) {
  const Korb::Casual::CasualStroke* stroke = Flow().CurrentLevelData()->SolutionFor(pair);
  ASSERT_NE(stroke, nullptr) << pair;
  game.DragThrough(robot::casual::FingerPath(stroke->points, *engine::world2d::Camera2D::Main()));
}

// A returning player on the home screen (the first start goes into level 1 of the board).
void ToHome(e2e::GameSession& game) {
  game.Wait(1.4);
  game.PressBack();
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "main");
}

TEST(CasualModeTest, LevelOneWithItsTutorialFromTheHomeScreenToThePanelAndBack) {
  e2e::GameSession game;
  ToHome(game);
  ASSERT_TRUE(game.Tap(kEntry));
  game.Wait(0.5);
  ASSERT_EQ(game.Screen(), "casual");
  EXPECT_EQ(game.Text("Canvas/CasualScreen/Title"), "Level 1");
  EXPECT_EQ(game.Text("Canvas/TopBar/Bar/Header"), "CASUAL");
  ASSERT_TRUE(CasualShown());
  EXPECT_FALSE(game.IsShown("Canvas/Background"));  // the world draws where the backdrop was
  engine::SceneObject* tutorial = Flow().tutorial.Get();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_TRUE(tutorial->ActiveInHierarchy());

  DrawPair(game, "Cyan");
  EXPECT_FALSE(tutorial->ActiveInHierarchy());  // its pair is joined: the tutorial goes
  EXPECT_FALSE(game.IsShown(kPanel));
  DrawPair(game, "Red");
  // Solved, the level waits for its popup: Skip and Hint would cost a video for level 2, unseen.
  ASSERT_TRUE(game.Tap("Canvas/CasualScreen/Skip"));
  ASSERT_TRUE(game.Tap("Canvas/CasualScreen/Hint"));
  EXPECT_FALSE(Korb::Pintara::RewardedAds::Get().IsShowingRewardedAd());
  game.Wait(0.8);
  ASSERT_TRUE(game.IsShown(kPanel));
  EXPECT_EQ(game.Text("Canvas/CasualLevelComplete/Panel/Counters/Completed"), "COMPLETED LEVELS 1");
  EXPECT_EQ(game.Text("Canvas/CasualLevelComplete/Panel/Counters/Total"), "TOTAL LEVELS 1");
  EXPECT_EQ(game.Text("Canvas/CasualLevelComplete/Panel/Progress/Count"), "2 / 90");
  // The buttons are growing in: a tap now goes nowhere.
  const auto* classic = engine::FindObject(kClassic)->GetComponent<engine::ui::Button>();
  EXPECT_FALSE(classic->IsInteractable());
  game.Tap(kClassic);
  EXPECT_TRUE(game.IsShown(kPanel));
  ASSERT_TRUE(game.TapWhenReady(kClassic));
  game.Wait(0.6);

  EXPECT_EQ(game.Screen(), "main");
  EXPECT_FALSE(CasualShown());
  EXPECT_TRUE(game.IsShown("Canvas/Background"));
  EXPECT_EQ(game.PrefInt("SpecialLevelCount"), 1);
  EXPECT_EQ(game.PrefInt("Level0isPlayed"), 1);
  EXPECT_EQ(game.PrefInt("Level1isPlayed"), 0);
  EXPECT_EQ(game.PrefInt("TotalLevels"), 1);
  const auto* progress = engine::FindObject(kEntry)->GetComponent<Korb::Casual::FillBarController>();
  EXPECT_FLOAT_EQ(progress->Fill(), 2.0f / 90.0f);

  // Level 2 next; the back key leaves it half drawn, and nothing of it stays.
  ASSERT_TRUE(game.Tap(kEntry));
  game.Wait(0.5);
  EXPECT_EQ(game.Text("Canvas/CasualScreen/Title"), "Level 2");
  EXPECT_EQ(Flow().tutorial.Get(), nullptr);
  DrawPair(game, "Cyan");
  game.PressBack();
  game.Wait(0.5);
  EXPECT_EQ(game.Screen(), "main");
  EXPECT_FALSE(CasualShown());
  EXPECT_EQ(engine::FindObject("CasualMode"), nullptr);
  EXPECT_EQ(game.PrefInt("SpecialLevelCount"), 1);
}

TEST(CasualModeTest, AHintAndASkipArePaidByARewardedVideo) {
  // The simulated ad mediation always has a rewarded video, and shows no interstitial in the way.
  e2e::GameSession game(
      {}, {.ads = true,
           .services = {"ads.rewarded.fill_rate=1", "ads.interstitial.fill_rate=0", "ads.app_open.fill_rate=0"}});
  ToHome(game);
  ASSERT_TRUE(game.Tap(kEntry));
  game.Wait(0.5);
  ASSERT_TRUE(game.Tap("Canvas/CasualScreen/Hint"));
  game.Wait(1.0);
  EXPECT_FALSE(Flow().isHintShow);  // the video plays first
  ASSERT_TRUE(game.IsShown("SimulatedAds/Rewarded"));
  ASSERT_TRUE(game.TapWhenReady("SimulatedAds/Rewarded/Panel/Close", 10.0));
  game.Wait(0.5);
  ASSERT_TRUE(Flow().isHintShow);
  EXPECT_NE(Flow().currentHint.Get(), nullptr);
  EXPECT_FALSE(engine::FindObject("Canvas/CasualScreen/Hint")->GetComponent<engine::ui::Button>()->IsInteractable());

  game.Wait(3.0);  // the facade's three seconds between two requests
  ASSERT_TRUE(game.Tap("Canvas/CasualScreen/Skip"));
  game.Wait(1.0);
  ASSERT_TRUE(game.TapWhenReady("SimulatedAds/Rewarded/Panel/Close", 10.0));
  game.Wait(1.5);
  EXPECT_EQ(game.PrefInt("SpecialLevelCount"), 1);
  EXPECT_EQ(game.PrefInt("Level0isPlayed"), 1);
  EXPECT_EQ(game.Screen(), "main");
  EXPECT_FALSE(CasualShown());
}

// The fifth classic level's Next plays casual level 1 over level 6, which waits on the board; back
// from the casual mode, the board is there and its header says so.
TEST(CasualModeTest, TheFifthClassicLevelOffersTheCasualLevel) {
  e2e::GameSession game;
  game.Wait(1.4);
  for (int level = 1; level <= 5; ++level) {
    game.SolveLevel();
    ASSERT_TRUE(game.TapWhenReady("Canvas/LevelCompletePopup/Panel/Buttons/Next")) << level;
    game.Wait(0.6);
    if (level < 5) {
      ASSERT_EQ(game.Screen(), "game");
    }
  }
  ASSERT_EQ(game.Screen(), "casual");
  EXPECT_EQ(game.LevelId(), "main_0006");
  EXPECT_EQ(game.Text("Canvas/CasualScreen/Title"), "Level 1");
  game.PressBack();
  game.Wait(0.6);
  EXPECT_EQ(game.Screen(), "game");
  EXPECT_EQ(game.Text("Canvas/TopBar/Bar/Header"), "LEVEL 6");
  EXPECT_FALSE(CasualShown());
}

// A casual level that is the fortieth level played raises the rank: the casual popup's own rank-up
// layer opens over it (not the classic popup), with the milestone and its hint.
TEST(CasualModeTest, AMilestoneOnACasualLevelOpensTheCasualRankUp) {
  e2e::GameSession game;
  ToHome(game);
  engine::Preferences::SetInt("TotalLevels", 39);
  const int hints = Korb::Pintara::GameManager::Instance()->HintAmount;
  ASSERT_TRUE(game.Tap(kEntry));
  game.Wait(0.5);
  DrawPair(game, "Cyan");
  DrawPair(game, "Red");
  game.Wait(1.2);
  ASSERT_TRUE(game.IsShown(kPanel));
  EXPECT_TRUE(game.IsShown("Canvas/CasualLevelComplete/RankUp"));
  EXPECT_FALSE(game.IsShown("Canvas/RankUpPopup"));
  EXPECT_EQ(game.Text("Canvas/CasualLevelComplete/RankUp/Panel/Beaten"), "You have beaten 40 levels!");
  EXPECT_EQ(game.Text("Canvas/CasualLevelComplete/RankUp/Panel/Name"), "Brain Beginner");
  EXPECT_EQ(Korb::Pintara::GameManager::Instance()->HintAmount, hints + 1);
  EXPECT_EQ(game.PrefInt("TotalLevels"), 40);
  ASSERT_TRUE(game.TapWhenReady("Canvas/CasualLevelComplete/RankUp/Panel/Continue"));
  EXPECT_FALSE(game.IsShown("Canvas/CasualLevelComplete/RankUp"));
  EXPECT_TRUE(game.IsShown(kPanel));
}

// Left alone, a casual level without moving parts and its completion popup ask for no frames; the
// first level's tutorial hand keeps them coming while it walks.
TEST(CasualModeTest, AStillCasualLevelAndItsPopupAskForNoFrames) {
  e2e::GameSession game;
  // A player past the classic first level, whose guiding hand would keep frames coming too.
  game.Wait(1.4);
  game.SolveLevel();
  ASSERT_TRUE(game.TapWhenReady("Canvas/LevelCompletePopup/Panel/Buttons/Next"));
  game.Wait(0.6);
  game.PressBack();
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "main");
  const auto restingFrames = [&game] {
    game.Wait(1.0);
    int frames = 0;
    const double end = game.Backend().RealSeconds() + 2.0;
    while (game.Backend().RealSeconds() < end) {
      if (game.Engine().RunFrameIfDue()) {
        ++frames;
      } else {
        game.Backend().AdvanceRealTime(1.0 / 60.0);
      }
    }
    return frames;
  };
  ASSERT_TRUE(game.Tap(kEntry));
  EXPECT_GT(restingFrames(), 100) << "the tutorial's hand walks";
  game.PressBack();
  game.Wait(0.5);

  engine::Preferences::SetInt("SpecialLevelCount", 1);  // level 2: no tutorial, nothing spinning
  ASSERT_TRUE(game.Tap(kEntry));
  EXPECT_EQ(restingFrames(), 0);
  DrawPair(game, "Cyan");
  DrawPair(game, "Red");
  game.Wait(1.5);
  ASSERT_TRUE(game.IsShown(kPanel));
  EXPECT_EQ(restingFrames(), 0);
}

}  // namespace
