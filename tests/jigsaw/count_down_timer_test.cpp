// The waiting popup's count-down and the screen manager's 24-hour test, on a set clock: the wait in
// days, hours, minutes and seconds of two digits each, a tick once a second and no frame asked for
// between ticks, the next wait started when one runs out (and no piece off), a clock set back
// bringing the wait to a day at most, and the message "Come Back After!" with the time left.

#include <gtest/gtest.h>

#include <string>

#include "engine/clock/clock.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_builder.hpp"
#include "jigsaw/count_down_timer.hpp"
#include "jigsaw/jigsaw_cycle.hpp"
#include "jigsaw/jigsaw_fixture.hpp"
#include "jigsaw/jigsaw_prefs.hpp"
#include "jigsaw/jigsaw_screen_operations.hpp"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using Korb::Pintara::CountDownTimer;
using Korb::Pintara::JigsawCycle;
namespace JigsawPrefs = Korb::Pintara::JigsawPrefs;

// Drives the count-down and the waiting test with two separate clocks: the frozen date, which
// decides how much of the wait is left, and the game's running time, which brings the next tick.
// Most steps therefore store an end time, open the timer, advance the date and then run game
// seconds before reading the labels. The stored end time and count of pieces off are checked as
// well, since a wait that runs out changes both.
const DateTime kNow{2027, 3, 1, 9, 30, 0, engine::DateTimeKind::Local};

// The date clock is static and outlives a test, so the destructor hands it back to the system time
// for whatever runs next in the process.
class CountDownTimerTest : public jigsaw_testing::JigsawFixture {
 protected:
  CountDownTimerTest() { engine::Clock::Freeze(kNow); }
  ~CountDownTimerTest() override { engine::Clock::UseSystemTime(); }

  // The count-down, switched on as its popup opens.
  CountDownTimer& Open() {
    engine::SceneObject* row = canvas_->AddChild(engine::ui::MakeRect("CountDown"));
    // Kept off while the four labels are made and wired, so that the count-down is switched on
    // with its text fields already set.
    row->SetActive(false);
    auto& timer = row->AddComponent<CountDownTimer>();
    for (auto [name, text] : {std::pair{"Days", &timer.daysText}, std::pair{"Hours", &timer.hoursText},
                              std::pair{"Minutes", &timer.minutesText}, std::pair{"Seconds", &timer.secondsText}}) {
      *text = row->AddChild(engine::ui::MakeLabel(name, ""))->GetComponent<engine::ui::Label>();
    }
    row->SetActive(true);
    return timer;
  }
  static std::string Shown(const CountDownTimer& timer) {
    return timer.daysText->Text() + ":" + timer.hoursText->Text() + ":" + timer.minutesText->Text() + ":" +
           timer.secondsText->Text();
  }
  // Real seconds until the engine next wants to wake, which shows whether the timer asks for
  // frames between ticks.
  double DueIn() { return engine_->IdleUntil() - backend_->RealSeconds(); }
};

TEST_F(CountDownTimerTest, ItShowsTheWaitOnceASecondAndAsksForNoFrameBetween) {
  JigsawCycle::SetEndTime(kNow + TimeSpan::FromSeconds(5 * 3600 + 7 * 60 + 9));
  CountDownTimer& timer = Open();
  // No frame has run yet: the text is written as the row is switched on, not at the first tick.
  EXPECT_EQ(Shown(timer), "00:05:07:09");
  RunFrames(2);
  EXPECT_GT(DueIn(), 0.9);
  EXPECT_LE(DueIn(), 1.0 + 1e-6) << "the next tick, and nothing before it";
  // Both clocks have to move: the date alone brings no tick, and game time alone leaves the wait
  // unchanged.
  engine::Clock::Advance(TimeSpan::FromSeconds(1));
  RunGameSeconds(1.0);
  EXPECT_EQ(Shown(timer), "00:05:07:08");
  EXPECT_GT(DueIn(), 0.9);
}

TEST_F(CountDownTimerTest, OpenedWithNoEndTimeItStartsTheDaysWaitNow) {
  CountDownTimer& timer = Open();
  EXPECT_EQ(JigsawCycle::EndTime(kNow), kNow + TimeSpan::FromHours(24));
  // The date jumps two seconds but only one second of game time runs. The text still drops by two,
  // because it comes from the end time and the date, not from a count of ticks.
  engine::Clock::Advance(TimeSpan::FromSeconds(2));
  RunGameSeconds(1.0);
  EXPECT_EQ(Shown(timer), "00:23:59:58");
}

TEST_F(CountDownTimerTest, WhenTheWaitRunsOutTheNextOneStartsAndNoPieceIsOff) {
  engine::Preferences::SetInt(JigsawPrefs::BrokenPeicesCount, 9);
  JigsawCycle::SetEndTime(kNow + TimeSpan::FromSeconds(1));
  CountDownTimer& timer = Open();
  EXPECT_EQ(Shown(timer), "00:00:00:01");
  engine::Clock::Advance(TimeSpan::FromSeconds(2));
  RunGameSeconds(1.0);
  EXPECT_EQ(engine::Preferences::GetInt(JigsawPrefs::BrokenPeicesCount), 0);
  // The next wait is measured from the moment the timer notices, one second after the old end.
  // Counted from the old end, it would show 00:23:59:59.
  const DateTime now = engine::Clock::Now();
  EXPECT_EQ(JigsawCycle::EndTime(now), now + TimeSpan::FromHours(24));
  EXPECT_EQ(Shown(timer), "01:00:00:00");
}

TEST_F(CountDownTimerTest, AClockSetBackWhileItCountsWaitsADayAtMost) {
  JigsawCycle::SetEndTime(kNow + TimeSpan::FromHours(2));
  CountDownTimer& timer = Open();
  // The date falls back to 26 February 09:30, which would leave three days and two hours to the
  // stored end. The cap makes it 27 February 09:30, and that is stored too, not just shown.
  engine::Clock::Advance(-TimeSpan::FromDays(3));
  RunGameSeconds(1.0);
  EXPECT_EQ(Shown(timer), "01:00:00:00");
  EXPECT_EQ(engine::Preferences::GetString(JigsawPrefs::EndTime), "2027-02-27 09:30:00");
}

TEST_F(CountDownTimerTest, TheWaitingTestSaysHowLongIsLeftAndStartsTheNextWaitWhenItIsOver) {
  auto& screens = canvas_->AddComponent<Korb::Pintara::JigsawScreenOperations>();
  screens.timeText = canvas_->AddChild(engine::ui::MakeLabel("Time", "before"))->GetComponent<engine::ui::Label>();
  engine::Preferences::SetInt(JigsawPrefs::BrokenPeicesCount, 9);

  EXPECT_FALSE(screens.IsTimePassed()) << "no end time: nothing has passed";
  EXPECT_EQ(screens.timeText->Text(), "before");

  JigsawCycle::SetEndTime(kNow + TimeSpan::FromSeconds(5 * 60 + 7));
  EXPECT_TRUE(screens.IsAllJigsawPuzzleCompleted());
  EXPECT_FALSE(screens.IsTimePassed());
  EXPECT_EQ(screens.timeText->Text(), "Come Back After!\n00:00:05:07");
  EXPECT_EQ(engine::Preferences::GetInt(JigsawPrefs::BrokenPeicesCount), 9);

  // One second past the stored end of five minutes and seven seconds.
  engine::Clock::Advance(TimeSpan::FromSeconds(5 * 60 + 8));
  // The call that finds the wait over also does the reset: it stores the next end and clears the
  // count, which is why the puzzle no longer reads as completed below.
  EXPECT_TRUE(screens.IsTimePassed());
  const DateTime now = engine::Clock::Now();
  EXPECT_EQ(JigsawCycle::EndTime(now), now + TimeSpan::FromHours(24));
  EXPECT_EQ(engine::Preferences::GetInt(JigsawPrefs::BrokenPeicesCount), 0);
  EXPECT_FALSE(screens.IsAllJigsawPuzzleCompleted());
}

}  // namespace
