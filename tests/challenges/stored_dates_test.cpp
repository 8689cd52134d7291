// Dates in the preferences: what is written reads back, every form the game ever wrote is read,
// and anything else counts as missing with one warning, never as a date.

#include <gtest/gtest.h>

#include "challenges/stored_dates.hpp"
#include "engine/prefs/preferences.hpp"
#include "support/log_capture.hpp"
#include "support/temp_preferences.hpp"

namespace {

using engine::DateTime;
using Korb::Pintara::StoredDates::CalendarDaysBetween;
using Korb::Pintara::StoredDates::EuclideanRemainder;
namespace StoredDates = Korb::Pintara::StoredDates;

// Each case plants a value in the preferences, through WriteDay, WriteMoment or the plain setters,
// and asks StoredDates::Read for it, which answers with an optional DateTime. The second test
// needs no stored value, since CalendarDaysBetween and EuclideanRemainder work on their arguments
// alone.
TEST(StoredDatesTest, WritesOneLocaleFreeFormAndReadsEveryFormTheGameWrote) {
  testing_support::TempPreferences prefs;
  StoredDates::WriteDay("Day", DateTime(2027, 1, 4, 21, 30, 5));
  StoredDates::WriteMoment("Moment", DateTime(2027, 1, 4, 21, 30, 5));
  EXPECT_EQ(engine::Preferences::GetString("Day"), "2027-01-04");
  EXPECT_EQ(engine::Preferences::GetString("Moment"), "2027-01-04 21:30:05");
  // WriteDay drops the time of day, so 21:30:05 comes back as midnight of the same date.
  EXPECT_EQ(StoredDates::Read("Day"), DateTime(2027, 1, 4));
  EXPECT_EQ(StoredDates::Read("Moment"), DateTime(2027, 1, 4, 21, 30, 5));

  struct Case {
    const char* stored;
    std::optional<DateTime> read;
  };
  const Case cases[] = {
      {"01/04/2027 21:30:05", DateTime(2027, 1, 4, 21, 30, 5)},  // the old default form
      {"1/4/2027 9:30:00", DateTime(2027, 1, 4, 9, 30, 0)},
      {"2027-01-04T21:30:05", DateTime(2027, 1, 4, 21, 30, 5)},
      {"0001-01-01", DateTime()},
      {"04.01.2027 21:30", std::nullopt},  // a culture's own form
      {"2027-02-30", std::nullopt},
      {"yesterday", std::nullopt},
  };
  // The "0001-01-01" case equals a default DateTime, yet it must come back as a value without a
  // warning, so that date cannot double as a mark for missing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::Preferences::SetString("Stored", c.stored);
    testing_support::LogCapture log;
    EXPECT_EQ(StoredDates::Read("Stored"), c.read);
    // Comparing the two booleans checks both directions: a refused text must warn, and an accepted
    // one must not.
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "is not a date: read as missing"), !c.read.has_value());
  }
  engine::Preferences::SetString("Empty", "");
  EXPECT_EQ(StoredDates::Read("Empty"), std::nullopt);
  EXPECT_EQ(StoredDates::Read("Missing"), std::nullopt);
  engine::Preferences::SetInt("NotText", 7);
  EXPECT_EQ(StoredDates::Read("NotText"), std::nullopt);
}

TEST(StoredDatesTest, DaysAreCalendarDaysAndTheRemainderIsNeverNegative) {
  // Two minutes across midnight make 1 day, while almost 24 hours within one date make 0.
  EXPECT_EQ(CalendarDaysBetween(DateTime(2027, 1, 3, 23, 59, 0), DateTime(2027, 1, 4, 0, 1, 0)), 1);
  EXPECT_EQ(CalendarDaysBetween(DateTime(2027, 1, 4, 0, 1, 0), DateTime(2027, 1, 4, 23, 59, 0)), 0);
  EXPECT_EQ(CalendarDaysBetween(DateTime(2027, 1, 4), DateTime(2027, 1, 3)), -1);
  // 2024 is a leap year, so 28 February to 1 March passes the 29th and gives 2.
  EXPECT_EQ(CalendarDaysBetween(DateTime(2024, 2, 28), DateTime(2024, 3, 1)), 2);
  // The built-in % keeps the sign of the dividend, so -13 % 10 is -3; the Euclidean remainder is
  // 7.
  for (const auto& [value, remainder] : {std::pair{0, 0}, {13, 3}, {-1, 9}, {-10, 0}, {-13, 7}}) {
    EXPECT_EQ(EuclideanRemainder(value, 10), remainder) << value;
  }
}

}  // namespace
