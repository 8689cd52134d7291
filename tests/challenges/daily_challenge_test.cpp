// The daily challenge screen: the week's count of daily levels starts again when a new week (from
// Monday) has begun since the screen's previous start, counted in calendar days; the open levels
// and the badge; the days of the week so far.

#include <gtest/gtest.h>

#include "challenge_fixture.hpp"
#include "challenges/challenge_prefs.hpp"
#include "challenges/daily/daily_challenge.hpp"
#include "engine/clock/date_text.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/flow/game_prefs.hpp"
#include "support/log_capture.hpp"
#include "ui/theme/theme_builders.hpp"

namespace {

using engine::DateTime;
using engine::Preferences;
using Korb::Pintara::DailyChallenge;
namespace Keys = Korb::Pintara::ChallengePrefs;
namespace GameKeys = Korb::Pintara::GamePrefs;
namespace ui = engine::ui;

// Builds a challenges screen by hand under a stopped clock, with the preferences a previous start
// would have left, and reads the result from the preferences and the screen's own widgets. StartAt
// writes the stored state first, wires the widgets next, and only then adds the canvas to the
// scene and runs a frame. After that a test can move the clock or the count and call OnShowing,
// which works them out again without a new start.
class DailyChallengeTest : public challenge_testing::ChallengeTest {
 protected:
  // The screen started at `now`, the previous start having been at `previous` (none when null).
  DailyChallenge& StartAt(const DateTime& now, const DateTime* previous, int counted) {
    // With null nothing is written or cleared, so a date and flag left by an earlier start or set
    // by the test itself stay in force.
    if (previous != nullptr) {
      Preferences::SetString(
          Keys::OldDate, engine::DateText::FormatBinary(DateTime::SpecifyKind(*previous, engine::DateTimeKind::Local)));
      Preferences::SetString(Keys::IsFirstTimeGamePlayed, "YES");
    }
    Preferences::SetInt(GameKeys::DailyCompletedLevel, counted);
    On(now);
    auto root = ui::MakeCanvas("Canvas");
    engine::SceneObject* object = root->AddChild(ui::MakeRect("Challenges"));
    auto& screen = object->AddComponent<DailyChallenge>();
    for (int i = 0; i < 7; ++i) {
      screen.weekDays.emplace_back(object->AddChild(ui::MakeRect("Lit" + std::to_string(i))));
      screen.todayRings.emplace_back(object->AddChild(ui::MakeRect("Ring" + std::to_string(i))));
    }
    screen.infoText = object->AddChild(Korb::Theme::MakeText("Count", "", Korb::Theme::TextStyle::Display))
                          ->GetComponent<ui::Label>();
    screen.notificationIcon = &ui::RectOf(*object->AddChild(ui::MakeRect("Badge")));
    // The screen joins the scene only once its lists, label and badge are filled, so its start
    // finds them all. started_ is not set here, so Stop() does not remove this canvas and a
    // further StartAt adds another beside it.
    ActiveScene().AddRoot(std::move(root));
    RunFrames(1);
    return screen;
  }
  // The default of -1 tells a missing key from a count that was reset to 0.
  static int Counted() { return Preferences::GetInt(GameKeys::DailyCompletedLevel, -1); }
};

// The count is reset exactly when a Monday falls after the previous start's day and no later than
// today. Weekdays alone cannot decide it: Wednesday 6 to Thursday 14 January looks like one day on
// but passes Monday 11, and 2 December to 6 January is Wednesday to Wednesday. Elapsed hours
// cannot either, since Sunday 23:00 to Monday 08:00 is only nine.
TEST_F(DailyChallengeTest, ANewWeekSinceThePreviousStartStartsTheCountAgain) {
  struct Case {
    const char* what;
    DateTime previous;
    DateTime now;
    bool reset;
  };
  // 2027-01-04 is a Monday.
  const Case cases[] = {
      {"Tuesday 10:00, then Monday 09:00 six days later", {2027, 1, 5, 10, 0, 0}, {2027, 1, 11, 9, 0, 0}, true},
      {"Saturday 23:00, then Sunday 08:00", {2027, 1, 9, 23, 0, 0}, {2027, 1, 10, 8, 0, 0}, false},
      {"Wednesday, then Thursday of the week after", {2027, 1, 6, 12, 0, 0}, {2027, 1, 14, 12, 0, 0}, true},
      {"Wednesday, then Sunday of the same week", {2027, 1, 6, 12, 0, 0}, {2027, 1, 10, 12, 0, 0}, false},
      {"Sunday, then Tuesday", {2027, 1, 10, 12, 0, 0}, {2027, 1, 12, 12, 0, 0}, true},
      {"Monday, then Sunday of the same week", {2027, 1, 4, 8, 0, 0}, {2027, 1, 10, 22, 0, 0}, false},
      // Less than a day apart, but across Monday's midnight.
      {"Sunday 23:00, then Monday 08:00", {2027, 1, 10, 23, 0, 0}, {2027, 1, 11, 8, 0, 0}, true},
      {"Saturday 23:00, then Tuesday 08:00", {2027, 1, 9, 23, 0, 0}, {2027, 1, 12, 8, 0, 0}, true},
      {"Monday twice", {2027, 1, 11, 8, 0, 0}, {2027, 1, 11, 20, 0, 0}, false},
      {"a clock set back: Tuesday, then the Monday before", {2027, 1, 12, 8, 0, 0}, {2027, 1, 11, 8, 0, 0}, false},
      {"a month away", {2026, 12, 2, 8, 0, 0}, {2027, 1, 6, 8, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set again for each case, because a case that resets leaves 0 behind. The 3 shows that the
    // week total is cleared together with the count, and kept with it.
    Preferences::SetInt(Keys::TotalWeek, 3);
    StartAt(c.now, &c.previous, 5);
    EXPECT_EQ(Counted(), c.reset ? 0 : 5);
    EXPECT_EQ(Preferences::GetInt(Keys::TotalWeek), c.reset ? 0 : 3);
    // The start is kept for the next one.
    const auto kept = engine::DateText::ParseBinary(Preferences::GetString(Keys::OldDate));
    ASSERT_TRUE(kept.has_value());
    // The new moment replaces the old one in every case, also when no reset happened or the clock
    // was set back.
    EXPECT_EQ(*kept, c.now);
  }
}

TEST_F(DailyChallengeTest, AFirstStartOrAnUnreadablePreviousStartKeepsTheCount) {
  StartAt({2027, 1, 11, 8, 0, 0}, nullptr, 4);
  EXPECT_EQ(Counted(), 4);
  EXPECT_EQ(Preferences::GetString(Keys::IsFirstTimeGamePlayed), "YES");
  // The first start left its own date and flag, so overwriting the date makes the next start read
  // text it cannot parse. With no day to compare, the count stays.
  Preferences::SetString(Keys::OldDate, "yesterday");
  // Capturing begins before the start, which is when the warning is logged.
  testing_support::LogCapture log;
  StartAt({2027, 1, 12, 8, 0, 0}, nullptr, 4);
  EXPECT_EQ(Counted(), 4);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not a date"));
}

TEST_F(DailyChallengeTest, OpenLevelsAreThreeADaySinceMondayLessThoseSolvedAndTheBadgeShakesWhileShown) {
  const DateTime wednesday{2027, 1, 6, 12, 0, 0};
  DailyChallenge& screen = StartAt(wednesday, nullptr, 5);
  // Monday counts as day 1, so Wednesday is 3: 3 x 3 = 9 levels are open, less 5 solved leaves 4.
  EXPECT_EQ(screen.dayCounter, 3);
  EXPECT_EQ(screen.infoText->Text(), "4");
  // Starting the screen does not set the badge going, even with levels open; OnShowing does.
  EXPECT_FALSE(screen.IsShaking()) << "out of view";
  screen.OnShowing();
  EXPECT_TRUE(screen.IsShaking());
  ui::LayoutRect& badge = *screen.notificationIcon;
  RunGameSeconds(0.5);
  EXPECT_NE(badge.AnchoredPosition().x, 0.0f) << "shaking";
  // 1.1 s after showing, the badge is back at exactly zero while IsShaking still covers the pause,
  // so a position of zero does not mean the shaking has ended.
  RunGameSeconds(0.6);
  EXPECT_EQ(badge.AnchoredPosition(), ui::Vec2{}) << "at rest between shakes";
  screen.OnHiding();
  EXPECT_FALSE(screen.IsShaking());

  // 9 solved uses up Wednesday's 9. 14 would give -5, which is shown as 0. With nothing open the
  // badge stays still even when shown.
  for (const auto& [counted, shown] : {std::pair{9, "0"}, std::pair{14, "0"}}) {
    Preferences::SetInt(GameKeys::DailyCompletedLevel, counted);
    screen.OnShowing();
    EXPECT_EQ(screen.infoText->Text(), shown) << counted;
    EXPECT_FALSE(screen.IsShaking()) << counted;
    screen.OnHiding();
  }
  for (int day = 0; day < 7; ++day) {
    // Index 0 is Monday: on Wednesday entries 0 to 2 are lit, and only entry 2 has the ring.
    EXPECT_EQ(screen.weekDays[static_cast<std::size_t>(day)]->ActiveSelf(), day < 3) << day;
    EXPECT_EQ(screen.todayRings[static_cast<std::size_t>(day)]->ActiveSelf(), day == 2) << day;
  }
}

TEST_F(DailyChallengeTest, ShownOnALaterDayItStartsAgain) {
  DailyChallenge& screen = StartAt({2027, 1, 10, 23, 30, 0}, nullptr, 12);  // a Sunday night
  // Sunday is day 7, so 7 x 3 - 12 = 9.
  EXPECT_EQ(screen.infoText->Text(), "9");
  On({2027, 1, 11, 0, 30, 0});  // the game left running into Monday
  // Only an hour has passed and no new start has run, so the week check must also happen on
  // showing. It clears the 12, and Monday gives 1 x 3 - 0 = 3.
  screen.OnShowing();
  EXPECT_EQ(Counted(), 0);
  EXPECT_EQ(screen.dayCounter, 1);
  EXPECT_EQ(screen.infoText->Text(), "3");
}

}  // namespace
