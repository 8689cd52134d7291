#pragma once
// What the analytics records of a set of players say, for a game designer: per mode and pack, the
// level funnel (how many players started and ended each level, the hints they used and the rewarded
// videos they watched on it, where they stop); per session, the interstitials and the session-length
// milestones reached; the ad revenue; the rewards by kind. Each log is one player (one
// installation's data folder); a player's sessions are the launches in it.

#include <map>
#include <string>
#include <vector>

#include "event_log.hpp"

namespace analytics_report {

struct LevelRow {
  int level = 0;
  int starts = 0;  // players who started it
  int ends = 0;    // players who ended (solved) it
  /// Players for whom it is the furthest level of the funnel: they stopped here, solved or not.
  int stops = 0;
  int hints = 0;
  int rewardedVideos = 0;

  /// Players who started it and never ended it.
  [[nodiscard]] int Unfinished() const { return starts > ends ? starts - ends : 0; }
};

struct Funnel {
  /// The event of the mode ("Mode_0", "Daily_Puzzle", ...) and its name ("Progression", ...).
  std::string modeEvent;
  std::string modeName;
  /// The pack, where the mode's events name one; empty otherwise.
  std::string pack;
  /// Every level someone started, ended or used a hint on, by level number.
  std::vector<LevelRow> levels;
  int players = 0;  // who started at least one of its levels

  [[nodiscard]] int Starts() const;
  [[nodiscard]] int Ends() const;
  [[nodiscard]] int Hints() const;
  [[nodiscard]] int RewardedVideos() const;
  /// The levels most players stopped at, most first (ties: the earlier level), at most `count`.
  [[nodiscard]] std::vector<LevelRow> WhereTheyStop(std::size_t count) const;
  /// "Progression (Mode_0)" or "Daily puzzle (Daily_Puzzle), pack daily_03".
  [[nodiscard]] std::string Title() const;
};

struct Sessions {
  int count = 0;
  /// Interstitials shown, per session in log order.
  std::vector<int> interstitials;
  /// Minutes of each session-length milestone -> sessions that reached it.
  std::map<int, int> reachedMinutes;
  /// The longest milestone each session reached (0: none).
  std::vector<int> longestMinutes;
};

struct Revenue {
  /// The analytics service's "ad_impression" values.
  double analyticsTotal = 0.0;
  int impressions = 0;
  /// Per source: "mediation <ad_format>" or "app-open"; value.
  std::map<std::string, double> bySource;
  std::map<std::string, int> impressionsBySource;
  /// The attribution service's "ad_revenue" figures.
  double attributionTotal = 0.0;
  int attributionReports = 0;
  std::vector<std::string> currencies;
};

struct Report {
  int players = 0;
  std::size_t events = 0;
  std::size_t unreadableLines = 0;
  std::vector<std::string> sources;
  std::vector<Funnel> funnels;
  Sessions sessions;
  Revenue revenue;
  /// RewardWatched_ by its RewardType.
  std::map<std::string, int> rewards;
  int shares = 0;
  /// Ads shown by event ("ad_interstitial", "ad_rewarded", ...).
  std::map<std::string, int> adsShown;
};

/// A pause longer than this between two records starts a new session, as the analytics service
/// counts them; so does the start of a launch (the analytics start-up's crash-report switch, sent once
/// a launch).
inline constexpr double kSessionGapSeconds = 30 * 60.0;

[[nodiscard]] Report BuildReport(const std::vector<PlayerLog>& players);

}  // namespace analytics_report
