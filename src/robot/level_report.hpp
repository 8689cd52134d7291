#pragma once
// One solved level as autoplay prints it: a JSON line on standard output. The strategy that played
// the level gives its own fields, in the order they print (the classic game's: pack, index, level,
// moves, star, hints; a later mode leads with its "mode"); the run ends every line with the frame of
// the solve and the process's peak memory so far:
//
//   {"pack":"main","index":0,"level":"main_0001","moves":5,"star":true,"hints":5,"frame":73,"peak_kb":24908}

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace robot {

struct LevelReport {
  /// The level's id, for the robot's own messages.
  std::string level;
  /// The fields of the line, in order (an object).
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
};

/// The line for `report`: its fields, then "frame" and "peak_kb" (null when `peakKb` is negative).
[[nodiscard]] std::string ReportLine(const LevelReport& report, std::uint64_t frame, long peakKb);

/// The process's peak resident memory in kB (VmHWM of /proc/self/status); -1 when unknown.
[[nodiscard]] long PeakMemoryKb();

}  // namespace robot
