/*
 * Renders a finished report as plain text for a terminal. FormatReport passes one growing string
 * through a helper per section, each appending its own block, so the order of the calls is the
 * order of the output. The report is only read: sums, percentages and the median are worked out
 * while printing.
 */
#include "report_text.hpp"

#include <algorithm>
#include <array>
#include <numeric>

#include <fmt/format.h>

namespace analytics_report {
namespace {

// Up to this many levels a funnel is printed whole; beyond it FormatFunnel thins the rows unless
// allLevels is set.
constexpr std::size_t kShortFunnel = 30;
// The milestones printed, in this order. One that no session reached prints 0, and one recorded in
// the report but absent here is not shown.
constexpr std::array<int, 12> kMilestones{1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 35, 40};

std::string Plural(int count, const char* one, const char* many) {
  return fmt::format("{} {}", count, count == 1 ? one : many);
}

// The dash covers a whole of zero, which cannot be divided by. The 100.0 makes the division a
// floating one: 1 of 3 gives "33.3 %".
std::string Percent(int part, int whole) {
  return whole > 0 ? fmt::format("{:.1f} %", 100.0 * part / whole) : std::string("-");
}

// Rows that thinning must keep, because players stopped, left the level unfinished or used help
// there.
bool Notable(const LevelRow& row) {
  return row.stops > 0 || row.Unfinished() > 0 || row.hints > 0 || row.rewardedVideos > 0;
}

void FormatFunnel(const Funnel& funnel, const TextOptions& options, std::string& out) {
  out += fmt::format("{}: {}, {}, {} ({} completed), {}, {}\n", funnel.Title(),
                     Plural(funnel.players, "player", "players"), Plural(funnel.Starts(), "start", "starts"),
                     Plural(funnel.Ends(), "end", "ends"), Percent(funnel.Ends(), funnel.Starts()),
                     Plural(funnel.Hints(), "hint", "hints"),
                     Plural(funnel.RewardedVideos(), "rewarded video", "rewarded videos"));
  out += "   level  started  ended  completed  stopped here  hints  rewarded\n";
  const bool all = options.allLevels || funnel.levels.size() <= kShortFunnel;
  bool skipped = false;
  for (std::size_t i = 0; i < funnel.levels.size(); ++i) {
    const LevelRow& row = funnel.levels[i];
    // The first ten and the last go by position, the round ones by level number. Levels 1 to 50
    // with nothing notable print 1 to 10, then 20, 30, 40 and 50.
    const bool shown = all || i < 10 || row.level % 10 == 0 || i + 1 == funnel.levels.size() || Notable(row);
    if (!shown) {
      skipped = true;
      continue;
    }
    // One marker stands for a gap of any length, written when the next shown row comes. The last
    // row is always shown, so no gap goes unmarked.
    if (skipped) out += "     ...\n";
    skipped = false;
    out += fmt::format("  {:>6}  {:>7}  {:>5}  {:>9}  {:>12}  {:>5}  {:>8}\n", row.level, row.starts, row.ends,
                       Percent(row.ends, row.starts), row.stops, row.hints, row.rewardedVideos);
  }
  const std::vector<LevelRow> stops = funnel.WhereTheyStop(5);
  if (!stops.empty()) {
    out += "  where players stop:";
    for (std::size_t i = 0; i < stops.size(); ++i) {
      const LevelRow& row = stops[i];
      // The unsolved figure counts everyone who started the level without ending it, whether or
      // not they stopped here.
      out += fmt::format("{}level {} ({} of {} who reached it{})", i == 0 ? " " : ", ", row.level, row.stops,
                         row.starts, row.Unfinished() > 0 ? fmt::format(", {} unsolved", row.Unfinished()) : "");
    }
    out += "\n";
  }
  out += "\n";
}

void FormatSessions(const Sessions& sessions, std::string& out) {
  out += "SESSIONS\n";
  // Leaving here protects the code below, which divides by the count and reads the last element of
  // the sorted list.
  if (sessions.count == 0) {
    out += "  none\n\n";
    return;
  }
  // Sorted as a copy, since the median and the maximum need ascending order while the report keeps
  // log order.
  std::vector<int> ads = sessions.interstitials;
  std::sort(ads.begin(), ads.end());
  const int total = std::accumulate(ads.begin(), ads.end(), 0);
  // An even count averages the middle two: 0, 1, 3, 8 gives (1 + 3) / 2.0 = 2. An odd count takes
  // the middle one.
  const double median =
      ads.size() % 2 == 1 ? ads[ads.size() / 2] : (ads[ads.size() / 2 - 1] + ads[ads.size() / 2]) / 2.0;
  out += fmt::format("  {}; interstitials per session: mean {:.2f}, median {}, most {} ({} in all)\n",
                     Plural(sessions.count, "session", "sessions"), static_cast<double>(total) / sessions.count, median,
                     ads.back(), total);
  out += "  session length, sessions that reached each milestone:\n   ";
  for (const int minutes : kMilestones) {
    const auto found = sessions.reachedMinutes.find(minutes);
    const int reached = found == sessions.reachedMinutes.end() ? 0 : found->second;
    out += fmt::format(" {} min {} ({})", minutes, reached, Percent(reached, sessions.count));
    if (minutes == 5) out += "\n   ";
  }
  out += "\n";
  // A longest milestone of 0 means the session logged none, which is what gets printed as shorter
  // than a minute.
  const int under = static_cast<int>(std::count(sessions.longestMinutes.begin(), sessions.longestMinutes.end(), 0));
  out += fmt::format("  sessions shorter than a minute: {}\n\n", under);
}

void FormatRevenue(const Revenue& revenue, std::string& out) {
  // Several currencies are joined, as in "USD/EUR"; USD is printed when no impression named one.
  const std::string currency =
      revenue.currencies.empty() ? std::string("USD") : fmt::format("{}", fmt::join(revenue.currencies, "/"));
  out += "AD REVENUE\n";
  out += fmt::format("  analytics: {:.4f} {} from {}\n", revenue.analyticsTotal, currency,
                     Plural(revenue.impressions, "impression", "impressions"));
  for (const auto& [source, value] : revenue.bySource) {
    // at() finds its key in a report from BuildReport, because CountRevenue writes both maps under
    // the same source.
    out += fmt::format("    {}: {:.4f} ({})\n", source, value,
                       Plural(revenue.impressionsBySource.at(source), "impression", "impressions"));
  }
  out += fmt::format("  attribution: {:.4f} in {}\n\n", revenue.attributionTotal,
                     Plural(revenue.attributionReports, "report", "reports"));
}

}  // namespace

std::string FormatReport(const Report& report, const TextOptions& options) {
  std::string out =
      fmt::format("Lumora analytics: {}, {}, {} ({} unreadable)\n\n", Plural(report.players, "player", "players"),
                  Plural(report.sessions.count, "session", "sessions"),
                  Plural(static_cast<int>(report.events), "record", "records"), report.unreadableLines);
  out += "LEVEL FUNNELS\n";
  if (report.funnels.empty()) out += "  no level was reported\n\n";
  for (const Funnel& funnel : report.funnels) FormatFunnel(funnel, options, out);
  FormatSessions(report.sessions, out);
  FormatRevenue(report.revenue, out);
  out += "REWARDS, SHARES AND ADS SHOWN\n";
  // The sum over all kinds is printed first, then each kind in the map's key order.
  int rewards = 0;
  for (const auto& entry : report.rewards) rewards += entry.second;
  out += fmt::format("  rewards: {}", rewards);
  for (const auto& [type, count] : report.rewards) out += fmt::format(", {} {}", type, count);
  out += fmt::format("\n  shares: {}\n  ads shown:", report.shares);
  if (report.adsShown.empty()) out += " none";
  for (const auto& [event, count] : report.adsShown) out += fmt::format(" {} {}", event, count);
  out += "\n";
  return out;
}

}  // namespace analytics_report
