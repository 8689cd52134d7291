/*
 * Draws the report's funnels as one SVG text, stacked under a shared legend. FunnelChartSvg picks
 * the funnels that have levels, sizes the page for them and has DrawFunnel append each one at its
 * own top offset. DrawFunnel takes the first and last rows as the ends of the level axis, so it
 * needs at least one row and rows in ascending level order. SVG paints in the order of the text,
 * so what is appended later lies on top.
 */
#include "funnel_chart.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace analytics_report {
namespace {

constexpr double kLeft = 56.0;
constexpr double kRight = 24.0;
constexpr double kTitle = 34.0;
constexpr double kPlot = 160.0;
constexpr double kBelow = 46.0;
// The height one funnel takes on the page: 34 + 160 + 46 = 240.
constexpr double kChart = kTitle + kPlot + kBelow;
constexpr double kPlotWidth = 960.0;

constexpr const char* kStarted = "#9ec5fe";
constexpr const char* kEnded = "#1f6feb";
constexpr const char* kStop = "#d62728";
constexpr const char* kInk = "#24292f";
constexpr const char* kGrid = "#d0d7de";

// Works character by character, so the ampersands it writes are not escaped again. The funnel's
// title passes through it; the other values put into the chart are numbers and fixed colours.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A tick every 1, 5, 10, 50, 100 ... levels, so that ticks stay some 40 pixels apart.
int TickStep(double pixelsPerLevel) {
  for (const int step : {1, 5, 10, 25, 50, 100, 250, 500, 1000}) {
    // The first step wide enough wins: 100 levels over 960 pixels are 9.6 pixels each, so 1 gives
    // 9.6 and 5 gives 48, and the step is 5.
    if (step * pixelsPerLevel >= 40.0) return step;
  }
  return 5000;
}

void DrawFunnel(const Funnel& funnel, double top, std::string& svg) {
  const int first = funnel.levels.front().level;
  const int last = funnel.levels.back().level;
  // Counts level numbers, not rows, so a level without a row leaves an empty slot and the axis
  // stays to scale. Levels 1 to 100 give a span of 100, slots of 9.6 and bars of 7.68.
  const double span = static_cast<double>(last) - first + 1;
  const double slot = kPlotWidth / span;
  // At least a pixel wide, so bars stay visible when slots get narrower than that: 2000 levels
  // have slots of 0.48.
  const double bar = std::max(1.0, slot * 0.8);
  // Starts at 1 so that the division in `height` holds even when no row has a start.
  int most = 1;
  for (const LevelRow& row : funnel.levels) most = std::max(most, row.starts);
  const double base = top + kTitle + kPlot;
  // Both started and ended bars use this scale, set by the largest number of starts. With `most`
  // at 50, 40 players are 160 * 40 / 50 = 128 high.
  const auto height = [most](int players) { return kPlot * players / most; };
  const auto x = [first, slot](int level) { return kLeft + (level - first) * slot; };

  svg += fmt::format(R"(<text x="{}" y="{}" font-size="15" font-weight="bold" fill="{}">{}</text>)", kLeft, top + 20,
                     kInk, Escaped(funnel.Title()));
  svg += fmt::format(
      R"(<text x="{}" y="{}" font-size="12" fill="{}" text-anchor="end">{} started, {} ended; {} player{}</text>)",
      kLeft + kPlotWidth, top + 20, kInk, funnel.Starts(), funnel.Ends(), funnel.players,
      funnel.players == 1 ? "" : "s");
  // The axes, and the players at the top of the scale.
  svg += fmt::format(R"(<line x1="{}" y1="{}" x2="{}" y2="{}" stroke="{}"/>)", kLeft, top + kTitle, kLeft + kPlotWidth,
                     top + kTitle, kGrid);
  svg += fmt::format(R"(<line x1="{}" y1="{}" x2="{}" y2="{}" stroke="{}"/>)", kLeft, base, kLeft + kPlotWidth, base,
                     kInk);
  svg += fmt::format(R"(<text x="{}" y="{}" font-size="11" fill="{}" text-anchor="end">{}</text>)", kLeft - 6,
                     top + kTitle + 4, kInk, most);
  svg += fmt::format(R"(<text x="{}" y="{}" font-size="11" fill="{}" text-anchor="end">0</text>)", kLeft - 6, base + 4,
                     kInk);
  for (const LevelRow& row : funnel.levels) {
    const double left = x(row.level) + (slot - bar) / 2;
    // SVG's y grows downwards, so a bar's top is the base line less its height. The nested title
    // is what viewers show as a tooltip.
    svg += fmt::format(
        R"(<rect x="{:.2f}" y="{:.2f}" width="{:.2f}" height="{:.2f}" fill="{}"><title>level {}: {} started, {} ended</title></rect>)",
        left, base - height(row.starts), bar, height(row.starts), kStarted, row.level, row.starts, row.ends);
    // Painted over the started bar from the same base line, so the pale part left above it is the
    // players who started and did not end.
    if (row.ends > 0) {
      svg += fmt::format(R"(<rect x="{:.2f}" y="{:.2f}" width="{:.2f}" height="{:.2f}" fill="{}"/>)", left,
                         base - height(row.ends), bar, height(row.ends), kEnded);
    }
    if (row.stops > 0) {
      const double middle = x(row.level) + slot / 2;
      // The tip is 2 below the base line and the mark widens downwards, clear of the bars and
      // above the level numbers.
      svg += fmt::format(R"(<path d="M {:.2f} {:.2f} l -4 8 h 8 z" fill="{}"/>)", middle, base + 2, kStop);
    }
  }
  // A separate pass after all the bars, so that no neighbouring bar is painted over a label.
  for (const LevelRow& row : funnel.WhereTheyStop(5)) {
    // Kept inside the plot: a label is some 60 pixels wide.
    const double middle = std::clamp(x(row.level) + slot / 2, kLeft + 30.0, kLeft + kPlotWidth - 30.0);
    svg += fmt::format(R"(<text x="{:.2f}" y="{:.2f}" font-size="11" fill="{}" text-anchor="middle">{} stopped</text>)",
                       middle, base - height(row.starts) - 4, kStop, row.stops);
  }
  const int step = TickStep(slot);
  // The first level, then each multiple of the step (a first level just short of one leaves it out).
  for (long long level = first; level <= last; level = (level / step + 1) * step) {
    // With a step of 5 and a first level of 4, level 5 is only 1 away, less than 5 / 2 = 2, and is
    // skipped; the next number is 10. From level 1, level 5 is 4 away and is drawn.
    if (level != first && level - first < step / 2) continue;
    svg += fmt::format(R"(<text x="{:.2f}" y="{}" font-size="11" fill="{}" text-anchor="middle">{}</text>)",
                       x(static_cast<int>(level)) + slot / 2, base + 24, kInk, level);
  }
  svg += fmt::format(R"(<text x="{}" y="{}" font-size="11" fill="{}">level</text>)", kLeft, base + 40, kInk);
}

}  // namespace

std::string FunnelChartSvg(const Report& report) {
  // The pointers refer into `report`, which outlives them. Funnels without levels are left out
  // because DrawFunnel reads the first and last row.
  std::vector<const Funnel*> drawn;
  for (const Funnel& funnel : report.funnels) {
    if (!funnel.levels.empty()) drawn.push_back(&funnel);
  }
  const double width = kLeft + kPlotWidth + kRight;
  const double legend = 30.0;
  // Room for one funnel is kept even when there is none, for the message below: 30 + 240 = 270
  // high, and 510 for two funnels.
  const double height = legend + kChart * static_cast<double>(std::max<std::size_t>(drawn.size(), 1));
  // The view box equals the size, so one unit in the coordinates is one pixel at natural size.
  std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" font-family="DejaVu Sans, sans-serif">)",
      width, height);
  svg += fmt::format(R"(<rect width="{}" height="{}" fill="#ffffff"/>)", width, height);
  svg += fmt::format(R"(<rect x="{}" y="10" width="12" height="12" fill="{}"/>)", kLeft, kStarted);
  svg += fmt::format(R"(<text x="{}" y="21" font-size="12" fill="{}">started</text>)", kLeft + 16, kInk);
  svg += fmt::format(R"(<rect x="{}" y="10" width="12" height="12" fill="{}"/>)", kLeft + 80, kEnded);
  svg += fmt::format(R"(<text x="{}" y="21" font-size="12" fill="{}">ended</text>)", kLeft + 96, kInk);
  svg += fmt::format(R"(<path d="M {} 10 l -5 10 h 10 z" fill="{}"/>)", kLeft + 166, kStop);
  svg += fmt::format(R"(<text x="{}" y="21" font-size="12" fill="{}">players stopped here</text>)", kLeft + 176, kInk);
  // Reached both when the report has no funnel and when none of its funnels has a level.
  if (drawn.empty()) {
    svg += fmt::format(R"(<text x="{}" y="{}" font-size="14" fill="{}">No level was reported.</text>)", kLeft,
                       legend + 60, kInk);
  }
  // The funnels start at 30, 270, 510 and so on, in the report's order.
  for (std::size_t i = 0; i < drawn.size(); ++i) DrawFunnel(*drawn[i], legend + kChart * static_cast<double>(i), svg);
  svg += "</svg>\n";
  return svg;
}

}  // namespace analytics_report
