// The 64-bit binary date form and local/UTC conversion under fixed time zones, across both DST
// changes of 2027. Values must decode exactly as the runtime the game was written for decodes them,
// including after the player's zone changes, and garbage must never crash or leave the range.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "engine/clock/date_text.hpp"
#include "engine/clock/date_time.hpp"
#include "engine/log/log.hpp"
#include "support/log_capture.hpp"

namespace {

using engine::DateText;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

constexpr std::uint64_t kUtcFlag = 0x4000'0000'0000'0000;
constexpr std::uint64_t kLocalFlag = 0x8000'0000'0000'0000;
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr std::int64_t kHour = TimeSpan::TicksPerHour;

// Sets TZ for one test and puts the previous value back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> saved_;
};

// Keeps expected warnings off the terminal; the log capture still sees them.
struct QuietStderr {
  QuietStderr() { engine::Log::SetStderrEnabled(false); }
  ~QuietStderr() { engine::Log::SetStderrEnabled(true); }
};

DateTime Utc(int y, int mo, int d, int h, int mi) { return DateTime(y, mo, d, h, mi, 0, DateTimeKind::Utc); }
DateTime Local(int y, int mo, int d, int h, int mi) { return DateTime(y, mo, d, h, mi, 0, DateTimeKind::Local); }

std::int64_t StoredTicks(std::int64_t binary) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & kTicksMask);
}

TEST(DateTimeBinaryTest, UtcAndUnspecifiedKeepTheirTicksAndKindFlag) {
  const DateTime dates[] = {DateTime::MinValue(), DateTime(2000, 1, 1), DateTime(2027, 1, 4, 9, 30, 0),
                            DateTime::MaxValue()};
  for (const DateTime& date : dates) {
    SCOPED_TRACE(date.Ticks());
    const DateTime utc = DateTime::SpecifyKind(date, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToBinary(), static_cast<std::int64_t>(static_cast<std::uint64_t>(date.Ticks()) | kUtcFlag));
    EXPECT_EQ(date.ToBinary(), date.Ticks());
    for (const DateTime& value : {utc, date}) {
      const auto back = DateTime::TryFromBinary(value.ToBinary());
      ASSERT_TRUE(back.has_value());
      EXPECT_EQ(back->Ticks(), value.Ticks());
      EXPECT_EQ(back->Kind(), value.Kind());
    }
  }
  EXPECT_EQ(Utc(2027, 1, 4, 9, 30).ToBinary(), 639'346'518'000'000'000 | 0x4000'0000'0000'0000);
}

// A local value written in New York and read in Berlin is the same instant, on Berlin's clock.
TEST(DateTimeBinaryTest, LocalValuesSurviveAChangeOfZone) {
  std::int64_t binary = 0;
  {
    ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    binary = Local(2027, 1, 4, 9, 30).ToBinary();
  }
  EXPECT_EQ(binary, -8'584'025'338'854'775'808);  // UTC 14:30 | local flag, as the runtime writes it
  ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  const auto read = DateText::ParseBinary(" -8584025338854775808\n");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Kind(), DateTimeKind::Local);
  EXPECT_EQ(read->Ticks(), Local(2027, 1, 4, 15, 30).Ticks());
  EXPECT_EQ(DateText::FormatBinary(*read), "-8584025338854775808");
}

// Near the ends of the range the stored UTC ticks leave 0 .. MaxTicks: east of UTC they go
// negative and wrap to the top of the 62-bit field; both ends must read back unchanged.
TEST(DateTimeBinaryTest, LocalValuesAtTheEndsOfTheRangeRoundTrip) {
  {
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const DateTime early = Local(1, 1, 1, 0, 30);
    const std::int64_t binary = early.ToBinary();
    EXPECT_EQ(StoredTicks(binary), 0x4000'0000'0000'0000 - kHour / 2);
    const auto back = DateTime::TryFromBinary(binary);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Ticks(), early.Ticks());
    EXPECT_EQ(early.ToUniversalTime(), DateTime::MinValue());  // conversion clamps
  }
  {
    ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    const DateTime late = DateTime::SpecifyKind(DateTime::MaxValue(), DateTimeKind::Local);
    const std::int64_t binary = late.ToBinary();
    EXPECT_EQ(StoredTicks(binary), DateTime::MaxTicks + 5 * kHour);
    const auto back = DateTime::TryFromBinary(binary);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(late.ToUniversalTime(), DateTime::MaxValue());
  }
}

TEST(DateTimeBinaryTest, GarbageIsRejectedByTryAndClampedByFromBinary) {
  ScopedTimeZone zone("UTC0");
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  struct Case {
    const char* name;
    std::int64_t binary;
    std::optional<std::int64_t> exactTicks;  // nullopt: rejected by TryFromBinary
    std::int64_t clampedTicks;
    DateTimeKind kind;
  };
  const Case cases[] = {
      {"unspecified past max", DateTime::MaxTicks + 1, std::nullopt, DateTime::MaxTicks, DateTimeKind::Unspecified},
      {"all low bits", static_cast<std::int64_t>(kTicksMask), std::nullopt, DateTime::MaxTicks,
       DateTimeKind::Unspecified},
      {"utc past max", static_cast<std::int64_t>(kUtcFlag | (DateTime::MaxTicks + 1)), std::nullopt, DateTime::MaxTicks,
       DateTimeKind::Utc},
      {"int64 max", kMax, std::nullopt, DateTime::MaxTicks, DateTimeKind::Utc},
      {"local far past max", static_cast<std::int64_t>(kLocalFlag | 0x3000'0000'0000'0000), std::nullopt,
       DateTime::MaxTicks, DateTimeKind::Local},
      {"local zero (int64 min)", kMin, 0, 0, DateTimeKind::Local},
      // A stored instant just below zero wraps into the first day, as the runtime does.
      {"all bits (-1)", -1, TimeSpan::TicksPerDay - 1, TimeSpan::TicksPerDay - 1, DateTimeKind::Local},
      {"zero", 0, 0, 0, DateTimeKind::Unspecified},
  };
  testing_support::LogCapture log;
  const QuietStderr quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto exact = DateTime::TryFromBinary(c.binary);
    EXPECT_EQ(exact.has_value(), c.exactTicks.has_value());
    if (exact && c.exactTicks) {
      EXPECT_EQ(exact->Ticks(), *c.exactTicks);
    }
    const DateTime clamped = DateTime::FromBinary(c.binary);
    EXPECT_EQ(clamped.Ticks(), c.clampedTicks);
    EXPECT_EQ(clamped.Kind(), c.kind);
  }
  EXPECT_EQ(log.CountContaining("not a valid binary date"), 5u);

  // Any 64-bit pattern: no crash, no undefined behaviour (the sanitizer build), always in range.
  ScopedTimeZone berlin("CET-1CEST,M3.5.0,M10.5.0/3");
  std::uint64_t state = 0x9E37'79B9'7F4A'7C15;
  for (int i = 0; i < 20'000; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    const auto binary = static_cast<std::int64_t>(state);
    const DateTime read = DateTime::FromBinary(binary);
    ASSERT_GE(read.Ticks(), DateTime::MinTicks);
    ASSERT_LE(read.Ticks(), DateTime::MaxTicks);
    if (const auto exact = DateTime::TryFromBinary(binary)) {
      ASSERT_EQ(exact->Ticks(), read.Ticks());
    }
  }
  EXPECT_EQ(DateText::ParseBinary("12abc"), std::nullopt);
  EXPECT_EQ(DateText::ParseBinary("99999999999999999999"), std::nullopt);
  EXPECT_EQ(DateText::ParseBinary(""), std::nullopt);
}

// One zone with its 2027 DST changes. The rule strings need no zone database; the named zones
// read the system's database and are skipped where it is not installed.
struct Zone {
  const char* name;
  const char* tz;
  std::int64_t standardOffset, summerOffset;
  DateTime springUtc, fallUtc;         // the instants the clocks change
  DateTime repeatedWall, skippedWall;  // a wall time in the repeated / skipped hour
  bool fromDatabase = false;
};

void PrintTo(const Zone& zone, std::ostream* os) { *os << zone.name; }

class DateTimeZoneTest : public testing::TestWithParam<Zone> {
 protected:
  void SetUp() override {
    const Zone& z = GetParam();
    if (z.fromDatabase && !std::filesystem::exists(std::filesystem::path("/usr/share/zoneinfo") / z.tz)) {
      GTEST_SKIP() << "no zone database entry for " << z.tz;
    }
    zone_.emplace(GetParam().tz);
  }
  std::optional<ScopedTimeZone> zone_;
};

// Every 10 minutes across both changes: ToLocalTime applies the right offset, the binary form
// stores exactly the UTC ticks, and reading it back gives the same wall time that converts back to
// the same instant, in the repeated hour too (first and second pass).
TEST_P(DateTimeZoneTest, LocalBinaryRoundTripsAcrossDaylightSavingChanges) {
  const Zone& z = GetParam();
  for (const DateTime change : {z.springUtc, z.fallUtc}) {
    for (std::int64_t step = -18; step <= 18; ++step) {
      const DateTime utc = change + TimeSpan::FromMinutes(10.0 * static_cast<double>(step));
      SCOPED_TRACE(utc.Format("yyyy-MM-dd HH:mm UTC"));
      const bool summer = utc >= z.springUtc && utc < z.fallUtc;
      const DateTime local = utc.ToLocalTime();
      EXPECT_EQ(local.Kind(), DateTimeKind::Local);
      EXPECT_EQ(local.Ticks() - utc.Ticks(), summer ? z.summerOffset : z.standardOffset);
      EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks());

      const std::int64_t binary = local.ToBinary();
      EXPECT_LT(binary, 0);
      EXPECT_EQ(StoredTicks(binary), utc.Ticks());
      const auto back = DateTime::TryFromBinary(binary);
      ASSERT_TRUE(back.has_value());
      EXPECT_EQ(back->Kind(), DateTimeKind::Local);
      EXPECT_EQ(back->Ticks(), local.Ticks());
      EXPECT_EQ(back->ToUniversalTime().Ticks(), utc.Ticks());
      EXPECT_EQ(back->ToBinary(), binary);
    }
  }
}

// Wall times typed in (not made from an instant): a repeated one reads as standard time, a skipped
// one as summer time, and an unspecified value converts as local.
TEST_P(DateTimeZoneTest, WallTimesInTheChangedHours) {
  const Zone& z = GetParam();
  EXPECT_EQ(z.repeatedWall.ToUniversalTime().Ticks(), z.repeatedWall.Ticks() - z.standardOffset);
  EXPECT_EQ(StoredTicks(z.repeatedWall.ToBinary()), z.repeatedWall.Ticks() - z.standardOffset);
  EXPECT_EQ(z.skippedWall.ToUniversalTime().Ticks(), z.skippedWall.Ticks() - z.summerOffset);
  EXPECT_EQ(StoredTicks(z.skippedWall.ToBinary()), z.skippedWall.Ticks() - z.summerOffset);

  const DateTime winter = Local(2027, 1, 4, 9, 30);
  const DateTime summer = Local(2027, 7, 1, 12, 0);
  EXPECT_EQ(winter.ToUniversalTime().Ticks(), winter.Ticks() - z.standardOffset);
  EXPECT_EQ(summer.ToUniversalTime().Ticks(), summer.Ticks() - z.summerOffset);
  EXPECT_EQ(DateTime::SpecifyKind(summer, DateTimeKind::Unspecified).ToUniversalTime(), summer.ToUniversalTime());
  EXPECT_EQ(DateTime::SpecifyKind(summer, DateTimeKind::Unspecified).ToLocalTime().Ticks(),
            summer.Ticks() + z.summerOffset);
  EXPECT_EQ(summer.ToLocalTime().Ticks(), summer.Ticks());
}

const Zone kBerlin{"BerlinRules",
                   "CET-1CEST,M3.5.0,M10.5.0/3",
                   kHour,
                   2 * kHour,
                   Utc(2027, 3, 28, 1, 0),
                   Utc(2027, 10, 31, 1, 0),
                   Local(2027, 10, 31, 2, 30),
                   Local(2027, 3, 28, 2, 30)};
const Zone kNewYork{"NewYorkRules",
                    "EST5EDT,M3.2.0,M11.1.0",
                    -5 * kHour,
                    -4 * kHour,
                    Utc(2027, 3, 14, 7, 0),
                    Utc(2027, 11, 7, 6, 0),
                    Local(2027, 11, 7, 1, 30),
                    Local(2027, 3, 14, 2, 30)};

Zone Named(Zone zone, const char* name, const char* tz) {
  zone.name = name;
  zone.tz = tz;
  zone.fromDatabase = true;
  return zone;
}

INSTANTIATE_TEST_SUITE_P(Zones, DateTimeZoneTest,
                         testing::Values(kBerlin, kNewYork, Named(kBerlin, "BerlinDatabase", "Europe/Berlin"),
                                         Named(kNewYork, "NewYorkDatabase", "America/New_York")),
                         [](const testing::TestParamInfo<Zone>& param) { return param.param.name; });

}  // namespace
