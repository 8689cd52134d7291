#pragma once
// The one place the game asks what time it is. Daily and weekly puzzles, the jigsaw cycle and ad
// timers all read it, so tests and the command line can move the whole game to another date:
// run from a given instant, stand still, or be shifted by an offset. Safe to call from any thread.

#include "engine/clock/date_time.hpp"
#include "engine/clock/time_span.hpp"

namespace engine {

class Clock {
 public:
  /// Local time (kind Local), in the machine's time zone (TZ honoured).
  [[nodiscard]] static DateTime Now();
  [[nodiscard]] static DateTime UtcNow();
  /// Local midnight of Now().
  [[nodiscard]] static DateTime Today();

  /// Back to the system clock, with no offset.
  static void UseSystemTime();
  /// From now on the clock runs from `instant` (offset = instant - real now). A Local or
  /// Unspecified instant is read as local time, a Utc one as UTC.
  static void StartAt(DateTime instant);
  /// The clock stands still at `instant` (read as in StartAt) until told otherwise.
  static void Freeze(DateTime instant);
  /// Moves a frozen clock, or adds to the offset of a running one.
  static void Advance(TimeSpan span);
  /// Runs the clock at real time plus `offset` (unfreezes).
  static void SetOffset(TimeSpan offset);

  /// How the clock differs from the system's now: the offset, or for a frozen clock the frozen
  /// instant minus real now.
  [[nodiscard]] static TimeSpan Offset();
  [[nodiscard]] static bool IsFrozen();
};

}  // namespace engine
