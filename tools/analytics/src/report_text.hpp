#pragma once
// The report as text, for a terminal: one block per level funnel, then the sessions, the ad revenue,
// the rewards and the ads shown.

#include <string>

#include "report.hpp"

namespace analytics_report {

struct TextOptions {
  /// Every level of a funnel; otherwise a long funnel shows its first ten levels, every tenth, its
  /// last and each level where players stopped or used hints or rewarded videos.
  bool allLevels = false;
};

[[nodiscard]] std::string FormatReport(const Report& report, const TextOptions& options = {});

}  // namespace analytics_report
