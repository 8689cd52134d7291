/*
 * Folds the event logs of a set of players into one report of level funnels, sessions, revenue and
 * counts. BuildReport walks each log once, in log order, and hands every event to the session and
 * revenue counters before its own branches tally levels, hints, rewards, shares and ads. The level
 * tallies gather in one map shared by all players and become funnel rows only after the last log.
 * A player is known by the index in the input vector, so sets of indices count people and not
 * attempts. Order within a log matters: session gaps and the level credited with a rewarded video
 * depend on earlier events.
 */
#include "report.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>
#include <utility>

namespace analytics_report {
namespace {

// The level events of the modes, in the order the report lists them, with the names designers use.
constexpr std::array<std::pair<const char*, const char*>, 11> kModes{{
    {"Mode_0", "Progression"},
    {"Mode_1", "Beginners"},
    {"Mode_2", "Intermediate"},
    {"Mode_3", "Hard"},
    {"Mode_4", "Extreme"},
    {"Mode_5", "Insane"},
    {"Daily_Puzzle", "Daily puzzle"},
    {"Weekly_Puzzle", "Weekly puzzle"},
    {"Time_Trial", "Time trial"},
    {"Jigsaw_Puzzle", "Jigsaw"},
    {"Casual_Mode", "Casual mode"},
}};

// The index is both the sort key of a funnel and the way back to its names in kModes. -1 means the
// event is no mode, so test for it before indexing.
int ModeOrder(const std::string& event) {
  for (std::size_t i = 0; i < kModes.size(); ++i) {
    if (event == kModes[i].first) return static_cast<int>(i);
  }
  return -1;
}

// Sorts by mode and then by pack, so walking the map gives the funnels in kModes order, an empty
// pack before named ones.
struct FunnelKey {
  int order = 0;
  std::string pack;
  friend bool operator<(const FunnelKey& a, const FunnelKey& b) {
    return std::tie(a.order, a.pack) < std::tie(b.order, b.pack);
  }
};

// The sets hold player indices, so five attempts by one player count once. Hints and rewarded
// videos are plain counters and grow with each use.
struct LevelTally {
  std::set<int> starters;
  std::set<int> enders;
  int hints = 0;
  int rewardedVideos = 0;
};

struct FunnelTally {
  std::map<int, LevelTally> levels;
  // Filled by starts alone: a player with nothing but end events is in furthest and not here.
  std::set<int> players;
  /// Each player's furthest level.
  std::map<int, int> furthest;
};

bool IsInterstitial(const std::string& event) {
  return event == "ad_interstitial" || event == "ad_limited_interstitial";
}

// "Session_10_Minutes" -> 10.
std::optional<int> SessionMinutes(const std::string& event) {
  constexpr std::string_view kPrefix = "Session_";
  constexpr std::string_view kSuffix = "_Minutes";
  // The size test keeps prefix and suffix from overlapping and the subtraction below from
  // wrapping; "Session__Minutes" fails it because nothing stands between them.
  if (event.size() <= kPrefix.size() + kSuffix.size() || event.rfind(kPrefix, 0) != 0 ||
      event.compare(event.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) {
    return std::nullopt;
  }
  const std::string digits = event.substr(kPrefix.size(), event.size() - kPrefix.size() - kSuffix.size());
  // At most four digits, so std::stoi stays far inside int and cannot throw.
  if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::stoi(digits);
}

// One player's sessions as they are read.
class SessionCounter {
 public:
  // Each log gets a fresh counter over the same shared Sessions. It starts closed, so the sessions
  // of two players never merge.
  explicit SessionCounter(Sessions& sessions) : sessions_(sessions) {}

  // A launch or a long pause opens a new session only once the current one holds a real event, so
  // two launches in a row with nothing between them count as one session.
  void See(const LogEvent& event) {
    // The switches and the consent are the start-up's, not the player's doing.
    const bool setting = event.service == "analytics" && event.event.rfind("set_", 0) == 0;
    const bool launch = setting && event.event == "set_crash_reports_enabled";
    // A record without a time makes no gap and leaves lastTime_ alone. Records at 0 s and 1800 s
    // share a session; at 1801 s the second would open another.
    const bool gap = event.time && lastTime_ && *event.time - *lastTime_ > kSessionGapSeconds;
    if (!open_ || ((launch || gap) && hasEvents_)) Open();
    if (event.time) lastTime_ = event.time;
    if (setting) return;
    hasEvents_ = true;
    if (event.service != "analytics") return;
    if (IsInterstitial(event.event)) ++sessions_.interstitials.back();
    // The insert succeeds once per milestone and session, so a repeated "Session_5_Minutes" is not
    // counted again.
    if (const std::optional<int> minutes = SessionMinutes(event.event); minutes && reached_.insert(*minutes).second) {
      ++sessions_.reachedMinutes[*minutes];
      sessions_.longestMinutes.back() = std::max(sessions_.longestMinutes.back(), *minutes);
    }
  }

 private:
  // The count and both vectors grow together, so back() is the current session's entry. See relies
  // on that.
  void Open() {
    open_ = true;
    hasEvents_ = false;
    reached_.clear();
    ++sessions_.count;
    sessions_.interstitials.push_back(0);
    sessions_.longestMinutes.push_back(0);
  }

  Sessions& sessions_;
  bool open_ = false;
  bool hasEvents_ = false;
  std::optional<double> lastTime_;
  std::set<int> reached_;
};

void CountRevenue(const LogEvent& event, Revenue& revenue) {
  if (event.service == "analytics" && event.event == "ad_impression") {
    const std::optional<double> value = event.Number("value");
    // An impression without a usable value is left out of the count as well as the sums.
    if (!value) return;
    const std::string source =
        event.params.contains("ad_platform") ? "mediation, " + event.Text("ad_format") : std::string("app-open");
    revenue.analyticsTotal += *value;
    ++revenue.impressions;
    revenue.bySource[source] += *value;
    ++revenue.impressionsBySource[source];
    const std::string currency = event.Text("currency");
    if (!currency.empty() &&
        std::find(revenue.currencies.begin(), revenue.currencies.end(), currency) == revenue.currencies.end()) {
      revenue.currencies.push_back(currency);
    }
  } else if (event.service == "attribution" && event.event == "ad_revenue") {
    if (const std::optional<double> value = event.Number("revenue")) {
      revenue.attributionTotal += *value;
      ++revenue.attributionReports;
    }
  }
}

}  // namespace

// Adds up players per level, so one player who started three levels adds 3, unlike the head count
// in players.
int Funnel::Starts() const {
  int total = 0;
  for (const LevelRow& row : levels) total += row.starts;
  return total;
}

int Funnel::Ends() const {
  int total = 0;
  for (const LevelRow& row : levels) total += row.ends;
  return total;
}

int Funnel::Hints() const {
  int total = 0;
  for (const LevelRow& row : levels) total += row.hints;
  return total;
}

int Funnel::RewardedVideos() const {
  int total = 0;
  for (const LevelRow& row : levels) total += row.rewardedVideos;
  return total;
}

// The stable sort keeps equal stops in row order, which is ascending by level. Stops of 4, 9 and 4
// at levels 1, 2 and 3 with a count of 2 give levels 2 and 1.
std::vector<LevelRow> Funnel::WhereTheyStop(std::size_t count) const {
  std::vector<LevelRow> stops;
  for (const LevelRow& row : levels) {
    if (row.stops > 0) stops.push_back(row);
  }
  std::stable_sort(stops.begin(), stops.end(), [](const LevelRow& a, const LevelRow& b) { return a.stops > b.stops; });
  if (stops.size() > count) stops.resize(count);
  return stops;
}

std::string Funnel::Title() const {
  std::string title = modeName + " (" + modeEvent + ")";
  if (!pack.empty()) title += ", pack " + pack;
  return title;
}

Report BuildReport(const std::vector<PlayerLog>& players) {
  Report report;
  report.players = static_cast<int>(players.size());
  std::map<FunnelKey, FunnelTally> funnels;
  for (std::size_t p = 0; p < players.size(); ++p) {
    const PlayerLog& log = players[p];
    const int player = static_cast<int>(p);
    report.sources.push_back(log.source.string());
    report.events += log.events.size();
    report.unreadableLines += log.unreadableLines;
    SessionCounter sessions(report.sessions);
    // The level in play: where a hint or a rewarded video counts.
    std::optional<std::pair<FunnelKey, int>> inPlay;
    for (const LogEvent& event : log.events) {
      // Both calls need the events of other services too, so they come before the analytics
      // filter.
      sessions.See(event);
      CountRevenue(event, report.revenue);
      if (event.service != "analytics") continue;
      const std::string& name = event.event;
      if (const int order = ModeOrder(name); order >= 0) {
        const FunnelKey key{order, event.Text("PACK")};
        const std::optional<long long> started = event.Whole("STARTED");
        const std::optional<long long> ended = event.Whole("ENDED");
        // A mode event with neither number names no level and is dropped. With both, STARTED wins
        // and the record counts as a start.
        if (!started && !ended) continue;
        const int level = static_cast<int>(started ? *started : *ended);
        LevelTally& tally = funnels[key].levels[level];
        (started ? tally.starters : tally.enders).insert(player);
        FunnelTally& funnel = funnels[key];
        if (started) funnel.players.insert(player);
        // try_emplace keeps a value already stored, and the next line raises it if needed. Events
        // for levels 3, 7 and 5 leave 7.
        const auto [furthest, first] = funnel.furthest.try_emplace(player, level);
        if (!first) furthest->second = std::max(furthest->second, level);
        // An end keeps its level in play, so a rewarded video watched after solving still counts
        // there until the next level event.
        inPlay = std::make_pair(key, level);
      } else if (name == "Hint_Used") {
        const int mode = ModeOrder(event.Text("MODE"));
        const std::optional<long long> level = event.Whole("LEVEL");
        // A hint names its own level, so inPlay is not used. It can create a row, or a whole
        // funnel, that has no starters.
        if (mode >= 0 && level) ++funnels[FunnelKey{mode, event.Text("PACK")}].levels[static_cast<int>(*level)].hints;
      } else if (name == "RewardWatched_") {
        ++report.rewards[event.Text("RewardType")];
      } else if (name == "ShareClicked") {
        ++report.shares;
      } else if (name.rfind("ad_", 0) == 0 && name != "ad_impression") {
        ++report.adsShown[name];
        // Before the log's first level event there is no level to credit, and the video shows in
        // adsShown alone.
        if (name == "ad_rewarded" && inPlay) ++funnels[inPlay->first].levels[inPlay->second].rewardedVideos;
      }
    }
  }
  for (const auto& [key, tally] : funnels) {
    Funnel funnel;
    funnel.modeEvent = kModes[static_cast<std::size_t>(key.order)].first;
    funnel.modeName = kModes[static_cast<std::size_t>(key.order)].second;
    funnel.pack = key.pack;
    funnel.players = static_cast<int>(tally.players.size());
    std::map<int, int> stopsAt;
    // Turns each player's furthest level into a count per level. A player adds one stop per
    // funnel, and the level always has a row because the same event created it.
    for (const auto& entry : tally.furthest) ++stopsAt[entry.second];
    for (const auto& [level, counts] : tally.levels) {
      const auto stopped = stopsAt.find(level);
      funnel.levels.push_back({level, static_cast<int>(counts.starters.size()), static_cast<int>(counts.enders.size()),
                               stopped == stopsAt.end() ? 0 : stopped->second, counts.hints, counts.rewardedVideos});
    }
    report.funnels.push_back(std::move(funnel));
  }
  return report;
}

}  // namespace analytics_report
