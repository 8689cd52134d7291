// The jigsaw as a player meets it, with the game's clock set: from its entry on the home screen,
// nine levels solved through real taps and drags take the nine pieces off the first picture one by
// one (each flies off and the bar fills), a restart in the middle keeps the pieces already off, the
// finished picture gives one hint, the next picture waits a day (the count-down reads 23:59:5x right
// after) and starts once the day is over.

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

#include "analytics/orvo_session_analytics_manager.hpp"
#include "e2e/game_session.hpp"
#include "engine/clock/clock.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/screens/top_bar.hpp"
#include "jigsaw/canvas_points.hpp"
#include "jigsaw/jigsaw_puzzle.hpp"
#include "jigsaw/jigsaw_puzzle_manager.hpp"

namespace {

using Korb::Pintara::JigsawPuzzle;

constexpr const char* kEntry = "Canvas/MainScreen/Column/Entries/Jigsaw";
constexpr const char* kNext = "Canvas/LevelCompletePopup/Panel/Buttons/Next";
constexpr const char* kHeader = "Canvas/TopBar/Bar/Header";
constexpr const char* kTitle = "Canvas/JigsawScreen/Jigsaw/Column/Title";
constexpr const char* kArea = "Canvas/JigsawScreen/Jigsaw/Column/PictureRow/PictureArea";
constexpr const char* kDotPanel = "Canvas/JigsawLevelPopup/Panel";
constexpr const char* kPicturePanel = "Canvas/JigsawPicturePopup/Panel";
constexpr const char* kWaitPanel = "Canvas/JigsawWaitPopup/Panel";
const std::string kPuzzle = std::string(kArea) + "/LevelContainer/Puzzle";

const engine::DateTime kStart{2027, 3, 1, 9, 30, 0, engine::DateTimeKind::Local};

class JigsawTest : public ::testing::Test {
 protected:
  // The clock runs from a set moment, as with --clock, so a second of the test is a second of it.
  void SetUp() override { engine::Clock::StartAt(kStart); }
  void TearDown() override { engine::Clock::UseSystemTime(); }

  // A player past the first level, back on the home screen.
  static void ToHome(e2e::GameSession& game) {
    game.Wait(1.4);
    game.SolveLevel();
    game.Wait(0.2);
    ASSERT_TRUE(game.TapWhenReady(kNext));
    game.Wait(0.4);
    game.PressBack();
    game.Wait(0.6);
    ASSERT_EQ(game.Screen(), "main");
  }

  static JigsawPuzzle& Puzzle() {
    JigsawPuzzle* puzzle = JigsawPuzzle::Instance();
    if (puzzle == nullptr) throw std::runtime_error("no puzzle");
    return *puzzle;
  }
  static engine::SceneObject& Piece(int k) { return *Puzzle().jigsawPeices.at(static_cast<std::size_t>(k)).Get(); }

  static float Fill() { return Puzzle().fillBar->FillAmount(); }

  // What a player sees with `off` pieces off: those gone, the rest in place, the bar at its share,
  // the hand 80 units under the next piece.
  static void ExpectPiecesOff(e2e::GameSession& game, int off) {
    SCOPED_TRACE(off);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(Piece(k).ActiveInHierarchy(), k >= off) << "piece " << k;
    EXPECT_NEAR(Fill(), off / 9.0f, 1e-4f);
    EXPECT_EQ(game.Text(kPuzzle + "/FillBar/Count"), std::to_string(off) + " / 9");
    if (off < 9) {
      auto& hand = *engine::FindObject(std::string(kArea) + "/Hand")->GetComponent<engine::ui::LayoutRect>();
      const auto fingertip = Korb::Pintara::canvas_points::PivotOf(hand);
      const auto centre = Korb::Pintara::canvas_points::PivotOf(engine::ui::RectOf(Piece(off)));
      EXPECT_NEAR(fingertip.x, centre.x, 0.01f);
      EXPECT_NEAR(fingertip.y, centre.y - 80.0f, 0.01f);
    }
  }

  // Taps piece `k`, solves its level and takes the piece off as the panels offer.
  static void EarnPiece(e2e::GameSession& game, int k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(game.TapAt(Piece(k)));
    game.Wait(0.5);
    ASSERT_EQ(game.Screen(), "game");
    char level[16];
    std::snprintf(level, sizeof level, "jig_%03d", k + 1);
    EXPECT_EQ(game.LevelId(), level);
    EXPECT_EQ(game.Text(kHeader), "Mountain Dawn");
    const int played = game.PrefInt("TotalLevels");
    game.SolveLevel();
    game.Wait(0.6);
    ASSERT_EQ(game.Screen(), "jigsaw");
    ASSERT_TRUE(game.IsShown(kDotPanel));
    EXPECT_EQ(game.Text(std::string(kDotPanel) + "/Counters/Total"), "TOTAL LEVELS " + std::to_string(played + 1));
    EXPECT_EQ(game.Text(std::string(kDotPanel) + "/Counters/Completed"), "COMPLETED LEVELS " + std::to_string(k + 1));
    EXPECT_FALSE(game.IsShown("Canvas/LevelCompletePopup/Panel"));  // no "ActiveLevelCompleted" for it
    ASSERT_TRUE(game.TapWhenReady(std::string(kDotPanel) + "/Continue"));
    EXPECT_EQ(game.PrefInt("TotalLevels"), played + 1);
    // Half a second later the piece flies off, and the bar fills by a ninth.
    const engine::ui::Vec2 before = engine::ui::RectOf(Piece(k)).AnchoredPosition();
    game.Wait(0.75);
    const engine::ui::Vec2 flying = engine::ui::RectOf(Piece(k)).AnchoredPosition();
    EXPECT_GT(std::abs(flying.x - before.x) + std::abs(flying.y - before.y), 50.0f) << "the piece does not fly";
    EXPECT_GT(Fill(), k / 9.0f + 0.01f);
    EXPECT_EQ(game.PrefInt("BrokenPeicesCount"), k + 1);
    game.Wait(1.0);
    EXPECT_FALSE(Piece(k).ActiveInHierarchy());
    EXPECT_NEAR(Fill(), (k + 1) / 9.0f, 1e-4f);
  }
};

TEST_F(JigsawTest, NineSolvedLevelsUncoverThePictureForAHintAndTheNextPictureComesADayLater) {
  e2e::GameSession game;
  ToHome(game);
  ASSERT_TRUE(game.Tap(kEntry));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "jigsaw");
  EXPECT_EQ(game.Text(kTitle), "Mountain Dawn");
  EXPECT_EQ(game.Text(kHeader), "JIGSAW");
  ExpectPiecesOff(game, 0);
  const std::string hints = game.Text("Canvas/GameScreen/HINTSValue");

  for (int k = 0; k < 4; ++k) EarnPiece(game, k);
  ExpectPiecesOff(game, 4);

  // A restart in the middle: the four pieces stay off.
  game.Restart();
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "main");
  ASSERT_TRUE(game.Tap(kEntry));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "jigsaw");
  ExpectPiecesOff(game, 4);

  for (int k = 4; k < 9; ++k) EarnPiece(game, k);
  ASSERT_TRUE(game.IsShown(kPicturePanel));
  EXPECT_EQ(game.Text(std::string(kPicturePanel) + "/Title"), "Mountain Dawn");
  EXPECT_EQ(game.Text("Canvas/GameScreen/HINTSValue"), std::to_string(std::stoi(hints) + 1));
  EXPECT_EQ(game.PrefInt("JigsawLevelCount"), 1);
  EXPECT_EQ(game.PrefInt("BrokenPeicesCount"), 9);
  ASSERT_TRUE(game.TapWhenReady(std::string(kPicturePanel) + "/Continue"));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "main");

  // Right after, the next picture is a day away.
  ASSERT_TRUE(game.Tap(kEntry));
  game.Wait(0.6);
  ASSERT_TRUE(game.IsShown(kWaitPanel));
  EXPECT_EQ(game.Screen(), "main");
  const std::string countDown = std::string(kWaitPanel) + "/CountDown/";
  EXPECT_EQ(game.Text(countDown + "DAYS/Value"), "00");
  EXPECT_EQ(game.Text(countDown + "HOURS/Value"), "23");
  EXPECT_EQ(game.Text(countDown + "MINUTES/Value"), "59");
  EXPECT_EQ(game.Text(countDown + "SECONDS/Value").substr(0, 1), "5");
  EXPECT_EQ(game.Text(std::string(kWaitPanel) + "/Message").substr(0, 27), "Come Back After!\n00:23:59:5");
  ASSERT_TRUE(game.TapWhenReady(std::string(kWaitPanel) + "/Ok"));
  game.Wait(0.6);

  // An hour before the day is over it still waits.
  engine::Clock::Advance(engine::TimeSpan::FromHours(23));
  ASSERT_TRUE(game.Tap(kEntry));
  game.Wait(0.6);
  ASSERT_TRUE(game.IsShown(kWaitPanel));
  EXPECT_EQ(game.Text(countDown + "HOURS/Value"), "00");
  EXPECT_EQ(game.Text(countDown + "MINUTES/Value"), "59");
  ASSERT_TRUE(game.TapWhenReady(std::string(kWaitPanel) + "/Ok"));
  game.Wait(0.6);

  // A day after: the second picture, from its first piece.
  engine::Clock::Advance(engine::TimeSpan::FromHours(1) + engine::TimeSpan::FromSeconds(1));
  ASSERT_TRUE(game.Tap(kEntry));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "jigsaw");
  EXPECT_FALSE(game.IsShown(kWaitPanel));
  EXPECT_EQ(game.Text(kTitle), "Red Fox");
  EXPECT_EQ(game.PrefInt("BrokenPeicesCount"), 0);
  ExpectPiecesOff(game, 0);
  ASSERT_TRUE(game.TapAt(Piece(0)));
  game.Wait(0.5);
  EXPECT_EQ(game.LevelId(), "jig_010");
  EXPECT_EQ(game.Text(kHeader), "Red Fox");
}

// A picture whose title the header bar does not have: its levels keep the header the jigsaw had,
// rather than an empty one.
TEST_F(JigsawTest, AJigsawLevelWithoutATitleKeepsTheHeaderAsItWas) {
  e2e::GameSession game;
  ToHome(game);
  engine::FindObject("Canvas/TopBar")->GetComponent<Korb::Pintara::TopBar>()->jigsawText.clear();
  ASSERT_TRUE(game.Tap(kEntry));
  game.Wait(0.8);
  ASSERT_EQ(game.Text(kHeader), "JIGSAW");
  ASSERT_TRUE(game.TapAt(Piece(0)));
  game.Wait(0.8);
  ASSERT_EQ(game.Screen(), "game");
  EXPECT_EQ(game.LevelId(), "jig_001");
  EXPECT_EQ(game.Text(kHeader), "JIGSAW");
}

// At rest the jigsaw asks for no frame (the hand stands still); the waiting popup asks for one a
// second, for its count-down, beside the home screen's badge that bobs under it.
TEST_F(JigsawTest, TheJigsawAtRestAsksForNoFramesAndItsCountDownForOneASecond) {
  e2e::GameSession game;
  ToHome(game);
  // The session clock wakes the game at its minute milestones (its own test holds that): held, so
  // the jigsaw's rest is measured alone.
  analytics::OrvoSessionAnalyticsManager::Instance()->Object().SetActive(false);
  const auto dueIn = [&game] { return game.Engine().IdleUntil() - game.Backend().RealSeconds(); };
  ASSERT_TRUE(game.Tap(kEntry));
  game.Wait(1.5);
  ASSERT_EQ(game.Screen(), "jigsaw");
  EXPECT_EQ(dueIn(), std::numeric_limits<double>::infinity()) << "something keeps frames coming";

  game.PressBack();  // the back key leaves the jigsaw for home
  game.Wait(0.8);
  ASSERT_EQ(game.Screen(), "main");
  engine::Preferences::SetInt("BrokenPeicesCount", 9);
  ASSERT_TRUE(game.Tap(kEntry));
  game.Wait(1.5);
  ASSERT_TRUE(game.IsShown(kWaitPanel));
  EXPECT_LE(dueIn(), 1.0 + 1e-6);
  // Five seconds left alone, a frame only when one is due (the game's clock going with them): the
  // badge's 40 whole-pixel steps (see the idle test) and the count-down's five ticks.
  int frames = 0;
  const std::string seconds = std::string(kWaitPanel) + "/CountDown/SECONDS/Value";
  const std::string before = game.Text(seconds);
  const double end = game.Backend().RealSeconds() + 5.0;
  while (game.Backend().RealSeconds() < end) {
    if (game.Engine().RunFrameIfDue()) {
      ++frames;
    } else {
      game.Backend().AdvanceRealTime(1.0 / 60.0);
      engine::Clock::Advance(engine::TimeSpan::FromTicks(engine::TimeSpan::TicksPerSecond / 60));
    }
  }
  EXPECT_LE(frames, 40 + 5 + 2);
  EXPECT_NE(game.Text(seconds), before) << "the count-down stood still";
}

}  // namespace
