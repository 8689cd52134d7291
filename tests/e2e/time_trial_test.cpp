// The time trial as a player meets it, by real taps: 1.51 minutes picked, its pack's first level
// starts with the clock at 01:30 and counting; the settings (a tap on the clock) pause it and
// closing them lets it go on; a solve pauses it under the result, replay and Next start it again
// from the chosen time; run out, it offers more time, and a watched video adds a minute; leaving
// the mode hides the clock and clears the flag, so a classic level has none.

#include <gtest/gtest.h>

#include <string>

#include "e2e/game_session.hpp"
#include "engine/core/objects.hpp"
#include "game/services/challenge_services.hpp"
#include "simulated/simulated_rewarded_ads.hpp"

namespace {

constexpr const char* kClock = "Canvas/GameScreen/TimeCounter";
constexpr const char* kClockText = "Canvas/GameScreen/TimeCounter/Pill/Time";
constexpr const char* kNext = "Canvas/LevelCompletePopup/Panel/Buttons/Next";
constexpr const char* kReplay = "Canvas/LevelCompletePopup/Panel/Buttons/Replay";
constexpr const char* kTimeUp = "Canvas/Popup_not_enough_time";

bool TimeTrialOn() { return Korb::Pintara::TimeTrials::Get().isTimeTrialContainerActive(); }

TEST(TimeTrialTest, APlayerPicksNinetySecondsAndPlaysAgainstTheClock) {
  e2e::GameSession game;
  game.Wait(1.4);  // a first start: level 1 of the classic pack, solved, and home
  game.SolveLevel();
  ASSERT_TRUE(game.TapWhenReady(kNext));
  game.PressBack();
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "main");

  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/Entries/TimeTrial"));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "timetrial");
  EXPECT_EQ(game.Text("Canvas/TopBar/Bar/Header"), "BEAT The CLOCK");
  EXPECT_EQ(game.Text("Canvas/TimeTrialScreen/Column/Time2/Well/Time"), "01:30");
  ASSERT_TRUE(game.Tap("Canvas/TimeTrialScreen/Column/Time2"));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "pack_levels");
  EXPECT_EQ(game.Text("Canvas/LevelListScreen/PackName"), "Ninety Seconds");
  EXPECT_FALSE(game.IsShown(kClock)) << "the clock waits for a level";
  engine::SceneObject* first = game.FindText("Canvas/LevelListScreen/LevelList", "1");
  ASSERT_NE(first, nullptr);
  game.TapAt(*first);
  game.Frames(1);
  ASSERT_EQ(game.Screen(), "game");
  EXPECT_EQ(game.LevelId(), "t2_001");
  ASSERT_TRUE(game.IsShown(kClock));
  EXPECT_EQ(game.Text(kClockText), "01:30");
  EXPECT_FALSE(game.IsShown("Canvas/GameScreen/Title")) << "the clock sits over the subtitle";
  game.Wait(1.0);
  EXPECT_EQ(game.Text(kClockText), "01:29");

  // The settings pause it; closed, it counts on.
  ASSERT_TRUE(game.Tap(kClock));
  game.Wait(0.4);
  ASSERT_TRUE(game.IsShown("Canvas/Popup_settings"));
  const std::string paused = game.Text(kClockText);
  game.Wait(3.0);
  EXPECT_EQ(game.Text(kClockText), paused);
  ASSERT_TRUE(game.Tap("Canvas/Popup_settings/Panel/Close"));
  game.Wait(2.5);
  EXPECT_NE(game.Text(kClockText), paused);

  // A solve pauses it under the result; replay starts the level and the clock again.
  game.SolveLevel();
  game.Wait(0.3);
  ASSERT_TRUE(game.IsShown("Canvas/LevelCompletePopup"));
  const std::string solvedAt = game.Text(kClockText);
  game.Wait(2.5);
  EXPECT_EQ(game.Text(kClockText), solvedAt) << "paused while the result shows";
  ASSERT_TRUE(game.TapWhenReady(kReplay));
  EXPECT_EQ(game.Text(kClockText), "01:30");
  game.Wait(1.0);
  EXPECT_EQ(game.Text(kClockText), "01:29");
  game.SolveLevel();
  game.Wait(0.3);
  ASSERT_TRUE(game.TapWhenReady(kNext));
  EXPECT_EQ(game.LevelId(), "t2_002");
  EXPECT_EQ(game.Text(kClockText), "01:30") << "Next starts the clock from the chosen time";

  // Left to run out: more time is offered, and a video watched to the end adds a minute.
  game.Wait(90.0);
  EXPECT_FALSE(game.IsShown(kTimeUp));
  EXPECT_EQ(game.Text(kClockText), "00:00");
  game.Wait(0.7);
  ASSERT_TRUE(game.IsShown(kTimeUp));
  auto* video = engine::FindObjectOfType<simulated::SimulatedRewardedAds>();
  ASSERT_NE(video, nullptr);
  video->fillRate = 1.0f;
  ASSERT_TRUE(game.TapWhenReady(std::string(kTimeUp) + "/Panel/MoreTime"));
  game.Wait(3.0);
  EXPECT_TRUE(game.IsShown(kTimeUp)) << "the video is still playing";
  EXPECT_EQ(game.Text(kClockText), "00:00");
  for (int i = 0; i < 600 && game.IsShown("Canvas/SimulatedVideo"); ++i) game.Frames(1);
  EXPECT_EQ(game.Text(kClockText), "00:59");
  game.Wait(2.0);
  EXPECT_EQ(game.Text(kClockText), "00:57") << "counting again";
  game.Wait(0.5);
  EXPECT_FALSE(game.IsShown(kTimeUp));

  // Back to the level list the clock waits; back to the time choices the mode is left.
  game.PressBack();
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "pack_levels");
  EXPECT_TRUE(TimeTrialOn());
  game.PressBack();
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "timetrial");
  EXPECT_FALSE(TimeTrialOn());
  EXPECT_FALSE(game.IsShown(kClock));

  // A classic level afterwards has no clock.
  game.PressBack();
  game.Wait(0.6);
  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/LevelCard/Play"));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "game");
  EXPECT_FALSE(game.IsShown(kClock));
  EXPECT_TRUE(game.IsShown("Canvas/GameScreen/Title"));
  game.Wait(100.0);
  EXPECT_FALSE(game.IsShown(kTimeUp));
}

}  // namespace
