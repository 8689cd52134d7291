// Date text forms: the default form the game stored, the accepted parse inputs (and the many that
// must be refused rather than misread), custom patterns, and the ticks text of stored end times.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/clock/date_text.hpp"
#include "engine/clock/date_time.hpp"

namespace {

using engine::DateText;
using engine::DateTime;
using engine::DateTimeKind;

// Checks writing and reading of date text with tables of input and expected result, each run
// through one loop that names the failing text. Parsed dates are compared by ticks, so a lost
// fraction or a shifted hour shows up, and refused text must give nullopt. The accepting and
// refusing tables belong together: many refused entries differ from an accepted one by a single
// detail, so a change to the parser should be weighed against both. The tests share no state and
// can run in any order.
TEST(DateTextTest, DefaultFormRoundTrips) {
  const std::pair<DateTime, const char*> cases[] = {
      {DateTime(2027, 1, 4, 9, 30, 0), "01/04/2027 09:30:00"},
      {DateTime(2024, 12, 31, 23, 59, 59), "12/31/2024 23:59:59"},
      {DateTime::MinValue(), "01/01/0001 00:00:00"},
      {DateTime(999, 7, 8, 1, 2, 3), "07/08/0999 01:02:03"},
  };
  for (const auto& [date, text] : cases) {
    EXPECT_EQ(date.ToString(), text);
    const auto parsed = DateTime::TryParse(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(parsed->Ticks(), date.Ticks()) << text;
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
  }
  // The fraction is not written, so the last second of the range reads back without it.
  EXPECT_EQ(DateTime::MaxValue().ToString(), "12/31/9999 23:59:59");
  // The maximum ends in .9999999, which is 9,999,999 ticks past the whole second, so exactly that
  // much is missing after the round trip.
  EXPECT_EQ(DateTime::TryParse(DateTime::MaxValue().ToString())->Ticks(),
            DateTime::MaxTicks - (engine::TimeSpan::TicksPerSecond - 1));
}

TEST(DateTextTest, ParseAcceptsTheListedForms) {
  const DateTime morning(2027, 1, 4, 9, 30, 0);
  // The slash form reads month first and allows single digits for month, day and hour, but needs a
  // time; the dashed form may stand alone and then means midnight. Digits after the point are a
  // fraction of a second: .25 is 250 ms, and the seventh digit is worth one tick, so .1234567 is
  // 1,234,567 ticks.
  const std::pair<const char*, DateTime> cases[] = {
      {"01/04/2027 09:30:00", morning},
      {"  01/04/2027 09:30:00\r\n", morning},
      {"1/4/2027 9:30:00", morning},
      {"01/04/2027 09:30:00.25", morning.AddMilliseconds(250)},
      {"2027-01-04", DateTime(2027, 1, 4)},
      {"\t2027-01-04 ", DateTime(2027, 1, 4)},
      {"2027-01-04T09:30:00", morning},
      {"2027-01-04 09:30:00", morning},
      {"2027-01-04T09:30:00.5", morning.AddMilliseconds(500)},
      {"2027-01-04T09:30:00.1234567", morning.AddTicks(1'234'567)},
      {"2024-02-29T23:59:59", DateTime(2024, 2, 29, 23, 59, 59)},
      {"02/29/2024 00:00:00", DateTime(2024, 2, 29)},
      {"9999-12-31T23:59:59.9999999", DateTime::MaxValue()},
  };
  for (const auto& [text, expected] : cases) {
    const auto parsed = DateTime::TryParse(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(parsed->Ticks(), expected.Ticks()) << text;
  }
}

TEST(DateTextTest, ParseRejectsEverythingElse) {
  // Views rather than C strings, because one entry ends in a NUL that must count as text: ten
  // characters of date plus the NUL make the length 11. Other entries sit just past a limit, such
  // as an eighth fraction digit, hour 24 or February 29 in 2023. A zone suffix is refused too, not
  // dropped.
  const std::string_view bad[] = {
      "",
      "   ",
      "abc",
      "2027",
      "2027-13-01",
      "2027-00-10",
      "2027-02-30",
      "2023-02-29",
      "0000-01-01",
      "10000-01-01",
      "2027-1-4",
      "27-01-04",
      "+2027-01-04",
      "-2027-01-04",
      "2027-01-04x",
      "2027-01-04T",
      "2027-01-04T09:30",
      "2027-01-04T9:30:00",
      "2027-01-04T24:00:00",
      "2027-01-04T09:60:00",
      "2027-01-04T09:30:60",
      "2027-01-04T09:30:00.",
      "2027-01-04T09:30:00.12345678",
      "2027-01-04T09:30:00Z",
      "2027-01-04T09:30:00+01:00",
      "2027-01-04  09:30:00",
      "2027/01/04",
      "01/04/2027",
      "01/04/27 09:30:00",
      "13/04/2027 09:30:00",
      "02/30/2024 10:00:00",
      "01/04/2027 09:30:00 PM",
      "01/04/2027 25:30:00",
      "001/04/2027 09:30:00",
      "01/04/2027T09:30:00",
      "01/04/2027 09:30",
      std::string_view("2027-01-04\0", 11),
      "2027-01-04 garbage",
  };
  for (const std::string_view text : bad) {
    EXPECT_EQ(DateTime::TryParse(text), std::nullopt) << "'" << text << "'";
  }
}

TEST(DateTextTest, CustomPatterns) {
  // The fields differ from one another, so a mix-up of month (01), minute (05) or day (04) shows
  // in the output. The 42 ms must come out padded as 042.
  const DateTime t = DateTime(2027, 1, 4, 9, 5, 7, 42);
  const std::pair<const char*, const char*> cases[] = {
      {"yyyy-MM-dd", "2027-01-04"},
      {"yyyy-MM-ddTHH:mm:ss.fff", "2027-01-04T09:05:07.042"},
      {"dd/MM/yyyy HH:mm", "04/01/2027 09:05"},
      {"yyyyMMdd_HHmmss", "20270104_090507"},
      {"Day dd", "Day 04"},  // lone letters are copied
      {"yyyyy", "2027y"},    // longest token first, the rest copied
      {"", ""},
  };
  for (const auto& [pattern, expected] : cases) EXPECT_EQ(t.Format(pattern), expected) << pattern;
  EXPECT_EQ(t.FormatIsoDate(), "2027-01-04");
  EXPECT_EQ(DateTime(12, 3, 4).FormatIsoDate(), "0012-03-04");
}

TEST(DateTextTest, TicksText) {
  // The text holds the wall-clock ticks of 09:30 without conversion to UTC. It doesn't carry the
  // kind, so the reader has to pass the same kind to ParseTicks to get the same value back.
  const DateTime end(2027, 1, 4, 9, 30, 0, DateTimeKind::Local);
  EXPECT_EQ(DateText::FormatTicks(end), "639346518000000000");
  const auto read = DateText::ParseTicks(" 639346518000000000 ", DateTimeKind::Local);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Ticks(), end.Ticks());
  EXPECT_EQ(read->Kind(), DateTimeKind::Local);
  // This is the largest accepted value; one tick more is refused in the list below, as is a number
  // too large for 64 bits. Spaces are allowed around the digits but not between them, and a sign
  // is refused even when it is a plus.
  EXPECT_EQ(DateText::ParseTicks("3155378975999999999")->Ticks(), DateTime::MaxTicks);
  for (const char* bad : {"", "-1", "3155378976000000000", "99999999999999999999", "12x", "0x10", "+5", "1 2", "1.5"}) {
    EXPECT_EQ(DateText::ParseTicks(bad), std::nullopt) << bad;
  }
}

}  // namespace
