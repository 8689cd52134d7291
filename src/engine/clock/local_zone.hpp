#pragma once
// The machine's time zone, read through the C library so the TZ environment variable and the
// system zone database decide it (DST included). Offsets are local minus UTC, in 100-ns ticks.

#include <cstdint>

namespace engine {

class LocalZone {
 public:
  struct UtcLookup {
    std::int64_t offsetTicks;
    /// The resulting wall time comes round twice (the hour repeated when clocks go back) and this
    /// instant is the first pass. Lets a local time made from a UTC instant convert back exactly.
    bool firstOfRepeated;
  };

  /// The offset in force at a UTC instant (ticks since 0001-01-01).
  [[nodiscard]] static UtcLookup OffsetFromUtc(std::int64_t utcTicks);

  /// The offset for a wall-clock time. A repeated wall time reads as its second pass (standard
  /// time) unless `firstOfRepeated`; a skipped wall time (clocks going forward) takes the offset
  /// after the jump, so 02:30 on the spring-forward night reads as summer time, as .NET does.
  [[nodiscard]] static std::int64_t OffsetFromLocal(std::int64_t localTicks, bool firstOfRepeated);
};

}  // namespace engine
