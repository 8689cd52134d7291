// The time-trial clock: the time choices and their labels, counting on game time with a frame only
// when the label changes, reset / pause / resume / stop, the settings' pause and resume, and the
// time-up offer (more time for a video, or giving up).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "challenges/timetrial/time_counter.hpp"
#include "engine/core/engine.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui_builder.hpp"
#include "support/engine_fixture.hpp"
#include "support/sleeping_backend.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/screens/screen_navigation.hpp"
#include "ui/theme/theme_builders.hpp"

namespace {

using Korb::Pintara::TimeCounter;
namespace ui = engine::ui;

// The popups and screens the clock asks for.
class Recorder final : public Korb::IPopupOpener, public Korb::IScreenNavigation {
 public:
  // From here on the clock's popup and screen requests land in this object, until the
  // registrations are destroyed with it.
  Recorder() {
    popups_.Provide(*this);
    screens_.Provide(*this);
  }
  using IPopupOpener::ShowPopup;
  // Nothing is opened. The callback is kept so that a test can call `closed` itself and play the
  // player's answer; a later popup replaces the earlier callback.
  void ShowPopup(std::string_view id, const Korb::EventPayload& /*inData*/, Korb::PopupClosed onClosed) override {
    shown.emplace_back(id);
    closed = std::move(onClosed);
  }
  void Show(std::string_view id) override { screens.push_back("show " + std::string(id)); }
  void Back() override { screens.emplace_back("back"); }
  void BackTo(std::string_view id) override { screens.push_back("back to " + std::string(id)); }
  void Home() override { screens.emplace_back("home"); }
  [[nodiscard]] std::optional<std::string> CurrentScreenId() const override { return std::nullopt; }

  std::vector<std::string> shown;
  std::vector<std::string> screens;
  Korb::PopupClosed closed;

 private:
  // Declared after the lists, so the registrations are destroyed before the lists the callbacks
  // write to.
  Korb::PopupOpenerRegistration popups_;
  Korb::ScreenNavigationRegistration screens_;
};

// The clock panel as the board screen has it: the label, and the subtitle it covers.
TimeCounter& AddClock(engine::Scene& scene, engine::SceneObject*& covered) {
  auto root = ui::MakeCanvas("Canvas");
  covered = root->AddChild(ui::MakeRect("Subtitle"));
  engine::SceneObject* panel = root->AddChild(ui::MakeRect("TimeCounter"));
  auto& clock = panel->AddComponent<TimeCounter>();
  clock.timerText =
      panel->AddChild(Korb::Theme::MakeText("Time", "", Korb::Theme::TextStyle::Heading))->GetComponent<ui::Label>();
  clock.coveredWhileShown = covered;
  // The panel is hidden before the scene gets it, so the clock begins hidden and the tests see
  // TimerStart show it.
  panel->SetActive(false);
  scene.AddRoot(std::move(root));
  return clock;
}

class TimeCounterTest : public testing_support::EngineFixture {
 protected:
  // `subtitle` is declared before `clock`, so it is set to null first and then filled in by
  // AddClock. In the other order its null initialiser would wipe the pointer.
  TimeCounterTest() : clock(AddClock(ActiveScene(), subtitle)) { RunFrames(1); }
  [[nodiscard]] std::string Shown() const { return clock.timerText->Text(); }

  Recorder recorder;
  engine::SceneObject* subtitle = nullptr;
  TimeCounter& clock;
};

TEST_F(TimeCounterTest, TheTimeChoicesAndTheirLabels) {
  struct Case {
    int index;
    float seconds;
    const char* label;
  };
  // The label drops the fraction, so 30.6 s shows 00:30. Indices 0 and 1 give the same time, and
  // index 7, past the listed choices, gives the same four minutes as 4.
  const Case cases[] = {{0, 30.6f, "00:30"},  {1, 30.6f, "00:30"},  {2, 90.6f, "01:30"},
                        {3, 180.0f, "03:00"}, {4, 240.0f, "04:00"}, {7, 240.0f, "04:00"}};
  for (const Case& c : cases) {
    clock.SelectDesiredTime(c.index);
    EXPECT_NEAR(clock.currentTime, c.seconds, 1e-3f) << c.index;
    EXPECT_EQ(Shown(), c.label) << c.index;
  }
  // An index of -1 leaves startMinutes alone, so the time is 3.0 * 60 = 180 s.
  clock.startMinutes = 3.0f;
  clock.SelectDesiredTime(-1);
  EXPECT_FLOAT_EQ(clock.currentTime, 180.0f) << "another index keeps the minutes";
}

TEST_F(TimeCounterTest, ItCountsOnGameTimeWhileShownAndResetsPausesAndStops) {
  clock.SelectDesiredTime(1);
  clock.ResetTimer();
  EXPECT_FALSE(clock.IsShown()) << "a reset while hidden changes nothing";
  clock.TimerStart();
  EXPECT_TRUE(clock.IsShown());
  EXPECT_FALSE(subtitle->ActiveSelf()) << "the clock sits over the subtitle";
  EXPECT_EQ(Shown(), "00:30");
  // 30.6 - 0.7 leaves about 29.9 s, which shows as 00:29.
  RunGameSeconds(0.7);
  EXPECT_EQ(Shown(), "00:29");
  // Frames go on running at time scale 0, so a clock that counted frames or real time would move
  // on here.
  engine::Time::SetTimeScale(0.0f);
  RunFrames(120);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(Shown(), "00:29") << "a frozen game freezes the clock";

  clock.TimerPause();
  const float kept = clock.currentTime;
  RunGameSeconds(3.0);
  EXPECT_FLOAT_EQ(clock.currentTime, kept);
  clock.TimerResume();
  // About 29.9 - 2.0 = 27.9 s are left; the three paused seconds are not taken off.
  RunGameSeconds(2.0);
  EXPECT_EQ(Shown(), "00:27");

  clock.ResetTimer();
  EXPECT_EQ(Shown(), "00:30");
  EXPECT_TRUE(clock.IsCounting()) << "a running clock counts on from the chosen time";
  // Counting on from the restored 30.6 s leaves 29.6 s.
  RunGameSeconds(1.0);
  EXPECT_EQ(Shown(), "00:29");

  clock.TimerStop();
  EXPECT_FALSE(clock.IsShown());
  EXPECT_TRUE(subtitle->ActiveSelf());
  // Stopping also puts the chosen time back, ready for the next start.
  EXPECT_NEAR(clock.currentTime, 30.6f, 1e-3f);
  clock.TimerResume();
  EXPECT_FALSE(clock.IsCounting()) << "a hidden clock does not resume";
}

TEST_F(TimeCounterTest, TheSettingsResumeOnlyAClockTheyPaused) {
  clock.SelectDesiredTime(2);
  clock.TimerStart();
  clock.PauseForPopup();  // the settings open
  clock.ResumeAfterSettings();
  EXPECT_TRUE(clock.IsCounting());

  // Two popup pauses in a row leave a pause that the settings could undo. The start and the plain
  // pause after them must cancel that, or ResumeAfterSettings would set a clock running for a
  // board the player has left.
  clock.PauseForPopup();  // a solved level's popup
  clock.PauseForPopup();  // and the settings over it
  clock.TimerStart();     // the next level
  clock.TimerPause();     // the board left
  clock.ResumeAfterSettings();
  EXPECT_FALSE(clock.IsCounting()) << "paused for the list, not by the settings";
}

TEST_F(TimeCounterTest, RunningOutOffersMoreTimeAndAWatchedVideoAddsAMinute) {
  clock.SelectDesiredTime(0);
  clock.TimerStart();
  // About 0.1 s is left: the label already reads 00:00, but the offer waits for the time itself to
  // reach zero.
  RunGameSeconds(30.5);
  EXPECT_TRUE(recorder.shown.empty());
  EXPECT_EQ(Shown(), "00:00");
  RunGameSeconds(0.2);
  ASSERT_EQ(recorder.shown, std::vector<std::string>{"not_enough_time"});
  EXPECT_FALSE(clock.IsCounting());
  EXPECT_LE(clock.currentTime, 0.0f);
  EXPECT_GT(clock.currentTime, -0.1f) << "a frame past zero at most";

  // The popup's answer travels as the first payload item, a string holding the action's id.
  const Korb::EventPayload moreTime{std::string(TimeCounter::kMoreTimeAction)};
  // The minute is added to the slightly negative time and not set outright: -0.01 + 60 = 59.99 s,
  // which shows as 00:59.
  recorder.closed(false, &moreTime);
  EXPECT_EQ(Shown(), "00:59") << "a minute, less the moment past zero";
  EXPECT_TRUE(clock.IsCounting());
  // A little less than 60 s was left, so a full minute runs the clock out again and opens the
  // second popup.
  RunGameSeconds(60.0);
  ASSERT_EQ(recorder.shown.size(), 2u) << "the added minute runs out too";

  recorder.closed(true, nullptr);  // the back key: give up
  EXPECT_EQ(recorder.screens, std::vector<std::string>{"back"});
  EXPECT_EQ(Shown(), "00:30") << "the next level starts with the whole time";
}

TEST(TimeCounterSleepTest, ARunningClockAsksForAFrameOnlyWhenItsLabelChanges) {
  // The backend is declared before the engine that is built on it, so it is destroyed after it.
  testing_support::SleepingBackend backend;
  engine::Engine engine(backend);
  engine::SceneObject* subtitle = nullptr;
  TimeCounter& clock = AddClock(engine.Runtime().ActiveScene(), subtitle);
  engine.RunFrame();
  clock.SelectDesiredTime(2);  // 90.6 s
  clock.TimerStart();
  engine.RunFrame();
  // 01:30 lasts until the time falls below 90.0 s, which is 0.6 s from 90.6. The frame just run
  // has used 1/60 s of that, leaving about 0.583 s.
  const double now = backend.RealSeconds();
  EXPECT_NEAR(engine.IdleUntil() - now, 0.6 - 1.0 / 60, 0.02) << "the next change of 01:30";
  // Waiting out the idle time and running one frame must be enough to show the new label; a
  // wake-up set too early would still show 01:30.
  engine.WaitWhileIdle();
  engine.RunFrame();
  EXPECT_EQ(clock.timerText->Text(), "01:29");
  EXPECT_NEAR(engine.IdleUntil() - backend.RealSeconds(), 1.0, 0.02) << "then once a second";
}

}  // namespace
