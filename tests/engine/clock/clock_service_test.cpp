// The clock service: system time, a fixed instant, a running offset, and that the local view follows
// the machine's time zone while the clock itself runs on UTC (so DST changes move the wall time).

#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/clock/clock.hpp"

namespace {

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

DateTime RealUtcNow() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  const auto since = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime(DateTime::UnixEpochTicks + since.count(), DateTimeKind::Utc);
}

// Slack for "now" read at two slightly different moments; generous for slow sanitizer builds.
const TimeSpan kSlack = TimeSpan::FromSeconds(5);

void ExpectNear(DateTime actual, DateTime expected) {
  EXPECT_GE(actual, expected - kSlack) << actual.Format("yyyy-MM-dd HH:mm:ss.fff");
  EXPECT_LE(actual, expected + kSlack) << actual.Format("yyyy-MM-dd HH:mm:ss.fff");
}

class ClockTest : public testing::Test {
 protected:
  ClockTest() {
    if (const char* old = std::getenv("TZ")) savedTz_ = old;
    SetZone("CET-1CEST,M3.5.0,M10.5.0/3");  // Berlin's rules, so local differs from UTC
    Clock::UseSystemTime();
  }
  ~ClockTest() override {
    Clock::UseSystemTime();
    if (savedTz_) {
      setenv("TZ", savedTz_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  static void SetZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

 private:
  std::optional<std::string> savedTz_;
};

TEST_F(ClockTest, SystemTimeFollowsTheSystemClock) {
  const DateTime utc = Clock::UtcNow();
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  ExpectNear(utc, RealUtcNow());
  const DateTime local = Clock::Now();
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  ExpectNear(local.ToUniversalTime(), RealUtcNow());
  const DateTime today = Clock::Today();
  EXPECT_EQ(today.TimeOfDay(), TimeSpan::Zero());
  EXPECT_EQ(today.Kind(), DateTimeKind::Local);
  EXPECT_TRUE(today == local.Date() || today == Clock::Now().Date());  // midnight may pass
  EXPECT_FALSE(Clock::IsFrozen());
}

TEST_F(ClockTest, FreezeStandsStillAndAdvanceMovesIt) {
  const DateTime start(2027, 1, 4, 23, 30, 0, DateTimeKind::Local);
  Clock::Freeze(start);
  EXPECT_TRUE(Clock::IsFrozen());
  EXPECT_EQ(Clock::Now().Ticks(), start.Ticks());
  EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(Clock::UtcNow().Ticks(), DateTime(2027, 1, 4, 22, 30, 0).Ticks());
  EXPECT_EQ(Clock::Today().Ticks(), DateTime(2027, 1, 4).Ticks());
  Clock::Advance(TimeSpan::FromMinutes(45));
  EXPECT_EQ(Clock::Now().Ticks(), DateTime(2027, 1, 5, 0, 15, 0).Ticks());
  EXPECT_EQ(Clock::Today().Ticks(), DateTime(2027, 1, 5).Ticks());
  Clock::Advance(TimeSpan::FromDays(-7));
  EXPECT_EQ(Clock::Now().Ticks(), DateTime(2026, 12, 29, 0, 15, 0).Ticks());
  Clock::UseSystemTime();
  ExpectNear(Clock::UtcNow(), RealUtcNow());
}

TEST_F(ClockTest, StartAtAndOffsetsRunFromTheGivenInstant) {
  const DateTime start(2027, 1, 4, 9, 30, 0, DateTimeKind::Local);
  Clock::StartAt(start);
  EXPECT_FALSE(Clock::IsFrozen());
  ExpectNear(Clock::Now(), start);
  EXPECT_GE(Clock::Now(), start);
  Clock::Advance(TimeSpan::FromDays(1));
  ExpectNear(Clock::Now(), start.AddDays(1));

  // A UTC instant is taken as UTC, not as a local wall time.
  Clock::StartAt(DateTime(2027, 1, 4, 9, 30, 0, DateTimeKind::Utc));
  ExpectNear(Clock::Now(), DateTime(2027, 1, 4, 10, 30, 0, DateTimeKind::Local));

  Clock::SetOffset(TimeSpan::FromHours(-3));
  ExpectNear(Clock::UtcNow(), RealUtcNow() - TimeSpan::FromHours(3));

  // An absurd offset pins the clock to the end of the range instead of overflowing.
  Clock::SetOffset(TimeSpan::MaxValue());
  EXPECT_EQ(Clock::UtcNow().Ticks(), DateTime::MaxTicks);
}

void ExpectSpanNear(TimeSpan actual, TimeSpan expected) {
  EXPECT_LE((actual - expected).Duration(), kSlack) << actual.ToString() << " vs " << expected.ToString();
}

// Offset() says how far the game's clock is from the system's in every state: what StartAt worked
// out, what Advance added, and for a frozen clock the frozen instant less real now (growing more
// negative as real time runs on), never a stale offset of the running clock.
TEST_F(ClockTest, OffsetIsTheDistanceFromSystemTimeInEveryState) {
  EXPECT_EQ(Clock::Offset(), TimeSpan::Zero());
  Clock::StartAt(RealUtcNow().AddDays(2));
  ExpectSpanNear(Clock::Offset(), TimeSpan::FromDays(2));
  Clock::Advance(TimeSpan::FromHours(5));
  ExpectSpanNear(Clock::Offset(), TimeSpan::FromDays(2) + TimeSpan::FromHours(5));

  // Frozen ten hours behind real time, after running two days ahead of it.
  Clock::Freeze(RealUtcNow() - TimeSpan::FromHours(10));
  EXPECT_TRUE(Clock::IsFrozen());
  ExpectSpanNear(Clock::Offset(), TimeSpan::FromHours(-10));
  Clock::Advance(TimeSpan::FromHours(4));  // moves the frozen instant, not a hidden offset
  ExpectSpanNear(Clock::Offset(), TimeSpan::FromHours(-6));
  const TimeSpan before = Clock::Offset();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_LT(Clock::Offset(), before) << "a frozen clock falls behind real time";

  // SetOffset runs the clock again at exactly that offset; UseSystemTime leaves none.
  Clock::SetOffset(TimeSpan::FromMinutes(30));
  EXPECT_FALSE(Clock::IsFrozen());
  EXPECT_EQ(Clock::Offset(), TimeSpan::FromMinutes(30));
  ExpectNear(Clock::UtcNow(), RealUtcNow() + TimeSpan::FromMinutes(30));
  Clock::Freeze(DateTime(2027, 1, 4, 12, 0, 0, DateTimeKind::Utc));
  Clock::UseSystemTime();
  EXPECT_FALSE(Clock::IsFrozen());
  EXPECT_EQ(Clock::Offset(), TimeSpan::Zero());
}

// The clock keeps UTC: advancing an hour over the spring-forward gap moves the wall clock by two,
// and the local view follows TZ as it changes.
TEST_F(ClockTest, LocalViewFollowsTheZoneAndDaylightSaving) {
  Clock::Freeze(DateTime(2027, 3, 28, 1, 30, 0, DateTimeKind::Local));
  Clock::Advance(TimeSpan::FromHours(1));
  EXPECT_EQ(Clock::Now().Ticks(), DateTime(2027, 3, 28, 3, 30, 0).Ticks());

  Clock::Freeze(DateTime(2027, 1, 4, 12, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(Clock::Now().Hour(), 13);
  SetZone("EST5EDT,M3.2.0,M11.1.0");
  EXPECT_EQ(Clock::Now().Hour(), 7);
  EXPECT_EQ(Clock::UtcNow().Hour(), 12);
}

// Readers on other threads see whole states: with a frozen clock moved forward by one writer, no
// reader ever sees time go backwards or leave the frozen range.
TEST_F(ClockTest, ReadersOnOtherThreadsSeeConsistentTime) {
  const DateTime start(2027, 1, 4, 0, 0, 0, DateTimeKind::Utc);
  Clock::Freeze(start);
  std::atomic<bool> done{false};
  std::atomic<int> failures{0};
  std::vector<std::thread> readers;
  readers.reserve(3);
  for (int i = 0; i < 3; ++i) {
    readers.emplace_back([&] {
      DateTime last = start;
      while (!done.load()) {
        const DateTime now = Clock::UtcNow();
        if (now < last || now > start.AddDays(1)) failures.fetch_add(1);
        last = now;
      }
    });
  }
  for (int i = 0; i < 2'000; ++i) Clock::Advance(TimeSpan::FromSeconds(1));
  done.store(true);
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(Clock::UtcNow(), start.AddSeconds(2'000));
}

}  // namespace
