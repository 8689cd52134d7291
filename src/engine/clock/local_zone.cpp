#include "engine/clock/local_zone.hpp"

#include <time.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "engine/clock/civil.hpp"
#include "engine/clock/time_span.hpp"

namespace engine {
namespace {

constexpr std::int64_t kUnixEpochTicks = civil::kDaysFromYearOneToUnixEpoch * TimeSpan::TicksPerDay;
constexpr std::int64_t kSecondsPerDay = 86'400;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Local minus UTC in seconds at a Unix second. Computes the difference from the broken-down local
// time with our own calendar arithmetic rather than tm_gmtoff or timegm, which not every C library
// has. A failed lookup reads as UTC.
std::int64_t OffsetSecondsAt(std::int64_t unixSeconds) {
  const auto t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return 0;
  const std::int64_t localSeconds =
      civil::DaysFromCivil(std::int64_t{local.tm_year} + 1900, local.tm_mon + 1, local.tm_mday) * kSecondsPerDay +
      local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  return localSeconds - unixSeconds;
}

// Every offset that maps the wall second `localSeconds` onto a real instant: one normally, two in
// a repeated hour, none in a skipped one. The offsets tried are those in force a day either side
// and at the wall time itself read as UTC; any instant for this wall time lies within 14 hours of
// that, so the samples straddle any transition that matters (zones never change twice a day).
struct Resolution {
  int validCount = 0;
  std::int64_t smallestValid = 0;  // the later instant: second pass of a repeated hour
  std::int64_t largestValid = 0;   // the earlier instant: first pass
  std::int64_t largestSampled = 0;
};

Resolution Resolve(std::int64_t localSeconds) {
  const std::array<std::int64_t, 3> samples = {OffsetSecondsAt(localSeconds - kSecondsPerDay),
                                               OffsetSecondsAt(localSeconds),
                                               OffsetSecondsAt(localSeconds + kSecondsPerDay)};
  Resolution result;
  result.largestSampled = std::max({samples[0], samples[1], samples[2]});
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const std::int64_t offset = samples[i];
    const bool tried = (i > 0 && samples[0] == offset) || (i > 1 && samples[1] == offset);
    if (tried || OffsetSecondsAt(localSeconds - offset) != offset) continue;
    if (result.validCount == 0 || offset < result.smallestValid) result.smallestValid = offset;
    if (result.validCount == 0 || offset > result.largestValid) result.largestValid = offset;
    ++result.validCount;
  }
  return result;
}

std::int64_t ToUnixSeconds(std::int64_t ticks) { return FloorDiv(ticks - kUnixEpochTicks, TimeSpan::TicksPerSecond); }

}  // namespace

LocalZone::UtcLookup LocalZone::OffsetFromUtc(std::int64_t utcTicks) {
  tzset();  // picks up a TZ changed since the last lookup; cheap when nothing changed
  const std::int64_t utcSeconds = ToUnixSeconds(utcTicks);
  const std::int64_t offset = OffsetSecondsAt(utcSeconds);
  // The first pass through a repeated hour is the one with the larger offset (earlier instant).
  const Resolution r = Resolve(utcSeconds + offset);
  const bool first = r.validCount >= 2 && offset == r.largestValid;
  return {offset * TimeSpan::TicksPerSecond, first};
}

std::int64_t LocalZone::OffsetFromLocal(std::int64_t localTicks, bool firstOfRepeated) {
  tzset();
  const Resolution r = Resolve(ToUnixSeconds(localTicks));
  std::int64_t offset = r.largestSampled;  // skipped wall time: the offset after the jump
  if (r.validCount > 0) offset = firstOfRepeated ? r.largestValid : r.smallestValid;
  return offset * TimeSpan::TicksPerSecond;
}

}  // namespace engine
