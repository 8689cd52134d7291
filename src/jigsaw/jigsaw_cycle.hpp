#pragma once
// The jigsaw's stored state and its 24-hour cycle: how many pieces are off the current picture,
// which picture is current, and when the next one may start. Every read copes with what a store
// may hold after a crash, an old version or a hand edit:
//
// - "BrokenPeicesCount" outside 0..9 reads as the nearest of them (one warning);
// - "JigsawLevelCount" before the first picture or past the last wraps to the first;
// - "EndTime" is written as local "yyyy-MM-dd HH:mm:ss" and read in that form or as the decimal
//   100-ns ticks the game stored before; anything else counts as no end time (one warning). An end
//   more than 24 hours ahead (the clock was moved back) is brought back to 24 hours from now, so the
//   wait shown never exceeds a day.

#include <optional>
#include <string>
#include <string_view>

#include "engine/clock/date_time.hpp"
#include "engine/clock/time_span.hpp"

namespace Korb::Pintara {

class JigsawCycle {
 public:
  static constexpr int kTotalPieces = 9;

  /// The wait between the starts of two pictures.
  [[nodiscard]] static engine::TimeSpan Wait() { return engine::TimeSpan::FromHours(24); }

  /// "BrokenPeicesCount", within 0..kTotalPieces.
  [[nodiscard]] static int BrokenPieces();
  static void SetBrokenPieces(int count);

  /// The picture to play for a stored "JigsawLevelCount" among `pictureCount`: the stored index
  /// when it names a picture, else the first.
  [[nodiscard]] static int PictureIndex(int stored, int pictureCount);

  /// "EndTime" as a moment, capped at 24 hours after `now` (the cap is stored); none when it is
  /// absent or unreadable.
  [[nodiscard]] static std::optional<engine::DateTime> EndTime(engine::DateTime now);
  /// Stores `end` and flushes the store, so a power cut keeps the cycle.
  static void SetEndTime(engine::DateTime end);
  [[nodiscard]] static std::string FormatEndTime(engine::DateTime end);
  [[nodiscard]] static std::optional<engine::DateTime> ParseEndTime(std::string_view text);

  /// "dd:hh:mm:ss" of a wait, each part two digits or more; a wait that is over reads 00:00:00:00.
  [[nodiscard]] static std::string WaitText(engine::TimeSpan remaining);
};

}  // namespace Korb::Pintara
