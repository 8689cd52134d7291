// The jigsaw's stored state read as a damaged or older store may hold it: the count of pieces off
// kept within the nine, the current picture wrapping past the last, "EndTime" in the form written
// now and the ticks the game wrote before (anything else counts as none), an end pushed far ahead
// by a clock set back brought to a day from now, and the wait's zero-padded text.

#include <gtest/gtest.h>

#include <string>

#include "engine/clock/date_text.hpp"
#include "engine/prefs/preferences.hpp"
#include "jigsaw/jigsaw_cycle.hpp"
#include "jigsaw/jigsaw_prefs.hpp"
#include "support/log_capture.hpp"
#include "support/temp_preferences.hpp"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using Korb::Pintara::JigsawCycle;
namespace JigsawPrefs = Korb::Pintara::JigsawPrefs;

const DateTime kNow{2027, 3, 1, 9, 30, 0, DateTimeKind::Local};

TEST(JigsawCycleTest, TheCountOfPiecesOffStaysWithinTheNine) {
  testing_support::TempPreferences prefs;
  const struct {
    int stored;
    int read;
    bool warned;
  } cases[] = {{0, 0, false}, {4, 4, false}, {9, 9, false}, {12, 9, true}, {-3, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    testing_support::LogCapture log;
    engine::Preferences::SetInt(JigsawPrefs::BrokenPeicesCount, c.stored);
    EXPECT_EQ(JigsawCycle::BrokenPieces(), c.read);
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "BrokenPeicesCount"), c.warned);
  }
}

TEST(JigsawCycleTest, ACountAtOrPastThePicturesOrBelowThemWrapsToTheFirst) {
  const struct {
    int stored;
    int played;
  } cases[] = {{0, 0}, {5, 5}, {11, 11}, {12, 0}, {40, 0}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(JigsawCycle::PictureIndex(c.stored, 12), c.played) << c.stored;
  EXPECT_EQ(JigsawCycle::PictureIndex(3, 0), 0);
}

TEST(JigsawCycleTest, EndTimeIsWrittenLocaleFreeAndReadInThatFormAndTheOldTicks) {
  testing_support::TempPreferences prefs;
  const DateTime end = kNow + TimeSpan::FromHours(20);
  JigsawCycle::SetEndTime(end);
  EXPECT_EQ(engine::Preferences::GetString(JigsawPrefs::EndTime), "2027-03-02 05:30:00");
  EXPECT_EQ(JigsawCycle::EndTime(kNow), end);

  const struct {
    const char* name;
    std::string stored;
    std::optional<DateTime> read;
  } cases[] = {
      {"ticks, as the game stored them before", engine::DateText::FormatTicks(end), end},
      {"ticks with white space", " " + engine::DateText::FormatTicks(end) + "\n", end},
      {"the invariant text form", "03/02/2027 05:30:00", end},
      {"no time at all", "tomorrow", std::nullopt},
      {"empty", "", std::nullopt},
      {"a month that is not there", "2027-13-02 05:30:00", std::nullopt},
      {"ticks past the calendar", "99999999999999999999", std::nullopt},
      {"negative ticks", "-5", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    engine::Preferences::SetString(JigsawPrefs::EndTime, c.stored);
    EXPECT_EQ(JigsawCycle::EndTime(kNow), c.read);
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "EndTime"), !c.read.has_value());
  }
  engine::Preferences::DeleteKey(JigsawPrefs::EndTime);
  EXPECT_EQ(JigsawCycle::EndTime(kNow), std::nullopt);
}

TEST(JigsawCycleTest, AClockSetBackWaitsNoMoreThanADayFromNow) {
  testing_support::TempPreferences prefs;
  // Written three days "ahead" by a clock that has since been set back.
  JigsawCycle::SetEndTime(kNow + TimeSpan::FromDays(3));
  EXPECT_EQ(JigsawCycle::EndTime(kNow), kNow + TimeSpan::FromHours(24));
  EXPECT_EQ(engine::Preferences::GetString(JigsawPrefs::EndTime), "2027-03-02 09:30:00") << "the cap is kept";
  // A day exactly is the wait itself.
  JigsawCycle::SetEndTime(kNow + TimeSpan::FromHours(24));
  testing_support::LogCapture log;
  EXPECT_EQ(JigsawCycle::EndTime(kNow), kNow + TimeSpan::FromHours(24));
  EXPECT_FALSE(log.Contains("more than a day"));
}

TEST(JigsawCycleTest, TheWaitReadsDaysHoursMinutesAndSecondsTwoDigitsEach) {
  const struct {
    TimeSpan wait;
    const char* text;
  } cases[] = {
      {TimeSpan::FromSeconds(5 * 60 + 7), "00:00:05:07"},
      {TimeSpan::FromSeconds(5 * 3600 + 7 * 60 + 9), "00:05:07:09"},
      {TimeSpan::FromHours(24) - TimeSpan::FromSeconds(1), "00:23:59:59"},
      {TimeSpan::FromSeconds(26 * 3600 + 3 * 60 + 4), "01:02:03:04"},
      {TimeSpan::FromMilliseconds(999), "00:00:00:00"},
      {TimeSpan::Zero(), "00:00:00:00"},
      {-TimeSpan::FromMinutes(3), "00:00:00:00"},  // a wait that is over
  };
  for (const auto& c : cases) EXPECT_EQ(JigsawCycle::WaitText(c.wait), c.text);
}

}  // namespace
