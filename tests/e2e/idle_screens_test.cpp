// A still game stays still: a returning player's walk through the home screen, the settings, the
// daily reward calendar, the free-play bundles, a pack's level list, a board with the out-of-hints
// and the fill-every-cell popups over it, and the level-complete popup, each left at rest
// the way a window's loop leaves it (a frame only when the engine says one is due, the time
// between slept). Where nothing moves no frame is due at all; on the home screen (and behind the
// settings, which open over it) the rank badge's endless bob is due once for each whole pixel it
// moves, and it still moves. The first level's guiding hand, which moves, keeps frames coming. The
// challenge modes ask only for their clock's seconds and their badge's shakes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "analytics/orvo_session_analytics_manager.hpp"
#include "e2e/game_session.hpp"
#include "game/flow/game_manager.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/ui_ids.hpp"

namespace {

constexpr const char* kNext = "Canvas/LevelCompletePopup/Panel/Buttons/Next";
constexpr const char* kBadge = "Canvas/MainScreen/Column/RankSlot/RankView/BadgeSlot/Badge";
constexpr double kFrame = 1.0 / 60.0;
// The badge bobs 10 canvas units up and back down in 2.5 s; on a 1080-pixel-wide phone a unit is
// a pixel, so one bob is 20 whole-pixel moves.
constexpr double kBob = 2.5;
constexpr int kBobPixels = 20;

// How long until the engine wants a frame, in seconds; infinity for never.
double DueIn(const e2e::GameSession& game) { return game.Engine().IdleUntil() - game.Backend().RealSeconds(); }

// A player who has solved the first level, so a new start shows the home screen.
std::filesystem::path ReturningPlayer(e2e::GameSession& game) {
  game.Wait(2.0);  // level 1, its transition over
  EXPECT_LE(DueIn(game), 0.0) << "the first level's guiding hand moves: it needs every frame";
  game.SolveLevel();
  EXPECT_TRUE(game.TapWhenReady(kNext));
  game.Quit();
  return game.DataFolder();
}

// The session clock wakes the game at each of its minute milestones and at nothing else (its own
// test holds that); it is held so that each screen's rest is measured alone.
void HoldTheSessionClock() { analytics::OrvoSessionAnalyticsManager::Instance()->Object().SetActive(false); }

struct Rest {
  int frames = 0;
  float badgeLowest = std::numeric_limits<float>::infinity();  // screen y of the badge's top edge
  float badgeHighest = -std::numeric_limits<float>::infinity();
};

// `seconds` pass as they do in a window with nothing happening: a frame runs only when one is due
// (as the browser's host asks at each animation frame), the rest is slept.
Rest RestFor(e2e::GameSession& game, double seconds) {
  Rest rest;
  const double end = game.Backend().RealSeconds() + seconds;
  while (game.Backend().RealSeconds() < end) {
    if (!game.Engine().RunFrameIfDue()) {
      game.Backend().AdvanceRealTime(kFrame);
      continue;
    }
    ++rest.frames;
    if (const auto badge = game.ScreenRect(kBadge); badge && game.Opacity(kBadge) > 0.0f) {
      rest.badgeLowest = std::min(rest.badgeLowest, badge->y);
      rest.badgeHighest = std::max(rest.badgeHighest, badge->y);
    }
  }
  return rest;
}

void ExpectStill(e2e::GameSession& game, const char* where) {
  SCOPED_TRACE(where);
  game.Wait(1.0);  // what a tap set going has settled
  EXPECT_EQ(DueIn(game), std::numeric_limits<double>::infinity()) << "something keeps frames coming";
  EXPECT_EQ(RestFor(game, 3.0).frames, 0);
}

// Over two whole bobs: a frame for each pixel the badge moves, not the 300 of the cap, and the
// badge goes its whole way.
void ExpectOnlyTheBob(e2e::GameSession& game, const char* where) {
  SCOPED_TRACE(where);
  game.Wait(1.0);
  EXPECT_LE(DueIn(game), kBob / kBobPixels + 1e-3) << "the badge's next pixel is all that is due";
  const Rest rest = RestFor(game, 2 * kBob);
  EXPECT_GE(rest.frames, 2 * kBobPixels - 1);
  EXPECT_LE(rest.frames, 2 * kBobPixels + 1);
  EXPECT_NEAR(rest.badgeHighest - rest.badgeLowest, 10.0f, 0.5f) << "the bob no longer shows whole";
}

TEST(IdleScreensTest, EveryScreenAndPopupAtRestAsksForNoFramesButTheRankBadgesWholePixelSteps) {
  e2e::GameSession first;
  e2e::GameSession game(ReturningPlayer(first));
  HoldTheSessionClock();
  game.Frames(2);
  ASSERT_EQ(game.Screen(), "main");
  ExpectOnlyTheBob(game, "home");

  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Settings"));
  game.Wait(0.5);
  ASSERT_TRUE(game.IsShown("Canvas/Popup_settings"));
  ExpectOnlyTheBob(game, "settings over home");
  game.PressBack();
  game.Wait(0.5);
  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/Entries/DailyReward"));
  game.Wait(0.5);
  ASSERT_TRUE(game.IsShown("Canvas/Popup_login_calendar"));
  ExpectOnlyTheBob(game, "calendar over home");
  game.PressBack();
  game.Wait(0.5);

  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/Entries/FreePlay"));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "bundles");
  ExpectStill(game, "bundles (the home screen and its badge out of view)");

  engine::SceneObject* pack = game.FindText("Canvas/BundlesScreen/PackList", "First Steps");
  ASSERT_NE(pack, nullptr);
  ASSERT_TRUE(game.TapAt(*pack));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "pack_levels");
  ExpectStill(game, "level list");

  engine::SceneObject* row = game.FindText("Canvas/LevelListScreen/LevelList", "1");
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(game.TapAt(*row));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "game");
  ASSERT_EQ(game.LevelId(), "s1_001");
  ExpectStill(game, "board");
  auto* manager = Korb::Pintara::GameManager::Instance();
  manager->HintAmount = 0;
  manager->UpdateHintAmountText();
  ASSERT_TRUE(game.Tap("Canvas/GameScreen/Hint"));
  game.Wait(0.5);
  ASSERT_TRUE(game.IsShown("Canvas/Popup_not_enough_hints"));
  ExpectStill(game, "out of hints");
  game.PressBack();
  game.Wait(0.5);
  Korb::PopupOpeners::Get().ShowPopup(Korb::PopupIds::kFillCell);  // (the hint e2e test draws a board that opens it)
  game.Wait(0.5);
  ExpectStill(game, "fill every cell");
  game.PressBack();
  game.Wait(0.5);

  game.SolveLevel();
  game.Wait(2.5);  // every staged button in
  ASSERT_TRUE(game.IsShown(kNext));
  ExpectStill(game, "level-complete popup");

  // Back home, the bob takes up where it was.
  ASSERT_TRUE(game.TapWhenReady(kNext));
  game.Wait(0.5);
  game.PressBack();
  game.Wait(0.6);
  game.PressBack();
  game.Wait(0.6);
  game.PressBack();
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "main");
  ExpectOnlyTheBob(game, "home again");
}

// The challenge modes at rest: the time choices and the popups still; a timed board asks for a frame
// once a second, when its clock's label changes; the daily challenge's badge shakes for a second in
// every three while daily puzzles are open, and asks for nothing in between.
TEST(IdleScreensTest, TheChallengeModesAskOnlyForTheClocksSecondsAndTheBadgesShakes) {
  e2e::GameSession first;
  e2e::GameSession game(ReturningPlayer(first));
  HoldTheSessionClock();
  game.Frames(2);
  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/Entries/TimeTrial"));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "timetrial");
  ExpectStill(game, "time choices");
  for (std::string_view id : {Korb::PopupIds::kDailyLevelReward, Korb::PopupIds::kWeeklyLevelReward}) {
    Korb::PopupOpeners::Get().ShowPopup(id);
    game.Wait(0.5);
    ExpectStill(game, "a reward popup");
    game.PressBack();
    game.Wait(0.5);
  }

  ASSERT_TRUE(game.Tap("Canvas/TimeTrialScreen/Column/Time0"));
  game.Wait(0.6);
  engine::SceneObject* row = game.FindText("Canvas/LevelListScreen/LevelList", "1");
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(game.TapAt(*row));
  game.Wait(1.0);
  ASSERT_EQ(game.Screen(), "game");
  EXPECT_LE(DueIn(game), 1.0 + 1e-3);
  EXPECT_GT(DueIn(game), 0.0) << "nothing is due before the clock's next second";
  const int counting = RestFor(game, 3.0).frames;
  EXPECT_GE(counting, 2);
  EXPECT_LE(counting, 4) << "a frame a second";
  game.Wait(28.0);
  ASSERT_TRUE(game.IsShown("Canvas/Popup_not_enough_time"));
  ExpectStill(game, "time's up");
  game.PressBack();  // giving up: back to the list
  game.Wait(0.6);
  game.PressBack();
  game.Wait(0.6);
  game.PressBack();
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "main");

  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/Entries/Daily"));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "challenges");
  int shaking = 0;
  int stillHalves = 0;
  for (int half = 0; half < 12; ++half) {
    const int inHalf = RestFor(game, 0.5).frames;
    shaking += inHalf;
    stillHalves += inHalf == 0 ? 1 : 0;
  }
  EXPECT_GE(shaking, 100) << "two seconds of shaking in six, a frame each";
  EXPECT_LE(shaking, 140);
  EXPECT_GE(stillHalves, 6) << "and nothing between the shakes";
}

}  // namespace
