#pragma once
// The level funnels as one SVG picture, a chart per funnel stacked top to bottom: a bar per level
// whose full height is the players who started it and whose dark part those who ended it, a red
// mark under every level where players stopped, and the levels most of them stopped at named.

#include <string>

#include "report.hpp"

namespace analytics_report {

[[nodiscard]] std::string FunnelChartSvg(const Report& report);

}  // namespace analytics_report
