/*
 * Builds a solved level's JSON line from a copy of its fields, with the frame and peak memory set
 * last, and reads that peak from the process's status file.
 */
#include "robot/level_report.hpp"

#include <fstream>
#include <sstream>

namespace robot {

std::string ReportLine(const LevelReport& report, std::uint64_t frame, long peakKb) {
  nlohmann::ordered_json line = report.fields.is_object() ? report.fields : nlohmann::ordered_json::object();
  line["frame"] = frame;
  line["peak_kb"] = peakKb >= 0 ? nlohmann::ordered_json(peakKb) : nlohmann::ordered_json();
  return line.dump();
}

long PeakMemoryKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // Searching from position 0 only makes this a prefix test.
    if (line.rfind("VmHWM:", 0) != 0) continue;
    std::istringstream fields(line.substr(6));
    long kb = -1;
    fields >> kb;
    return kb;
  }
  return -1;
}

}  // namespace robot
