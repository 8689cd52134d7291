#include "engine/clock/clock.hpp"

#include <chrono>
#include <mutex>
#include <ratio>

#include "engine/log/log.hpp"

namespace engine {
namespace {

// The clock's whole state behind one mutex: it is read a few times a frame at most, and a lock
// keeps the frozen flag and the instants consistent with each other.
struct ClockState {
  std::mutex mutex;
  bool frozen = false;
  std::int64_t frozenUtcTicks = 0;
  TimeSpan offset;
};

ClockState& State() {
  static ClockState state;
  return state;
}

std::int64_t RealUtcTicks() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::UnixEpochTicks + sinceEpoch.count();
}

std::int64_t UtcTicksOf(DateTime instant) { return instant.ToUniversalTime().Ticks(); }

// A UTC instant from ticks since year 1, saturating silently: a huge offset from the command line
// pins the clock to the end of the range instead of logging on every read.
DateTime UtcAt(TimeSpan sinceYearOne) {
  return DateTime::SpecifyKind(DateTime::MinValue(), DateTimeKind::Utc) + sinceYearOne;
}

}  // namespace

DateTime Clock::UtcNow() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.frozen) return UtcAt(TimeSpan::FromTicks(s.frozenUtcTicks));
  return UtcAt(TimeSpan::FromTicks(RealUtcTicks()) + s.offset);
}

DateTime Clock::Now() { return UtcNow().ToLocalTime(); }

DateTime Clock::Today() { return Now().Date(); }

void Clock::UseSystemTime() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.frozen = false;
  s.offset = TimeSpan::Zero();
}

void Clock::StartAt(DateTime instant) {
  const std::int64_t target = UtcTicksOf(instant);
  TimeSpan offset;
  {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.frozen = false;
    s.offset = TimeSpan::FromTicks(target - RealUtcTicks());
    offset = s.offset;
  }
  Log::Info("Clock: running from {} (offset {})", instant.ToString(), offset.ToString());
}

void Clock::Freeze(DateTime instant) {
  const std::int64_t target = UtcTicksOf(instant);
  {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.frozen = true;
    s.frozenUtcTicks = target;
  }
  Log::Info("Clock: frozen at {}", instant.ToString());
}

void Clock::Advance(TimeSpan span) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.frozen) {
    s.frozenUtcTicks = (UtcAt(TimeSpan::FromTicks(s.frozenUtcTicks)) + span).Ticks();
  } else {
    s.offset += span;
  }
}

void Clock::SetOffset(TimeSpan offset) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.frozen = false;
  s.offset = offset;
}

TimeSpan Clock::Offset() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.frozen) return TimeSpan::FromTicks(s.frozenUtcTicks - RealUtcTicks());
  return s.offset;
}

bool Clock::IsFrozen() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  return s.frozen;
}

}  // namespace engine
