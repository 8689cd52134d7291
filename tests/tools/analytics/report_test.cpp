// The designer's report over a hand-made log of four players: the funnel of each mode and pack
// (starts, ends, where each player stopped, hints and rewarded videos per level), sessions split at each launch and at
// a long pause, the interstitials and milestones per session, the revenue of both services; a torn
// line is skipped; the chart marks every level where players stopped; and the program's errors.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "event_log.hpp"
#include "funnel_chart.hpp"
#include "report.hpp"
#include "report_text.hpp"
#include "support/run_command.hpp"
#include "support/temp_folder.hpp"

namespace {

using analytics_report::Funnel;
using analytics_report::LevelRow;
using analytics_report::Report;

// One record line at `time` (minutes and seconds after 09:00 on 2027-01-04, or an hour later).
std::string Line(const std::string& time, const std::string& service, const std::string& event,
                 const std::string& params = "{}") {
  // `params` is pasted in unquoted, so it has to be a complete JSON object, as the default `{}`
  // is. The newline at the end lets the pieces be joined with + into a log of one record per line.
  return R"({"time":"2027-01-04T)" + time + R"(Z","service":")" + service + R"(","event":")" + event +
         R"(","params":)" + params + "}\n";
}
// Shortens `Line` for the service that most of the funnel, session and ad records belong to; the
// other services call `Line` directly.
std::string Analytics(const std::string& time, const std::string& event, const std::string& params = "{}") {
  return Line(time, "analytics", event, params);
}
// Two records with the same time stand for one program start. The expected session count relies on
// the pair splitting the log once, not twice.
std::string Launch(const std::string& time) {
  return Analytics(time, "set_consent", R"({"ad_storage":"denied"})") +
         Analytics(time, "set_crash_reports_enabled", R"({"enabled":true})");
}

// Level 3 starts before the second launch and ends after it, so the funnel has to follow a player
// across sessions. The two rewarded video records at 09:00:31 and 09:00:36 name no level; they are
// expected as one video at level 2, the level in play then. The torn record keeps its newline, so
// the launch after it starts on a line of its own and stays readable.
const std::string kPlayerA =
    Launch("09:00:00.000") + Analytics("09:00:01.000", "Mode_0", R"({"STARTED":"1"})") +
    Line("09:00:01.000", "progression", "started", R"({"environment":"Progression","stage":"1"})") +
    Analytics("09:00:20.000", "Mode_0", R"({"ENDED":"1"})") +
    Analytics("09:00:21.000", "Mode_0", R"({"STARTED":"2"})") +
    Analytics("09:00:30.000", "Hint_Used", R"({"LEVEL":"2","MODE":"Mode_0"})") +
    Analytics("09:00:31.000", "ad_rewarded") +
    Analytics("09:00:36.000", "RewardWatched_", R"({"RewardType":"main_Hints"})") +
    Analytics("09:00:50.000", "Mode_0", R"({"ENDED":"2"})") + Analytics("09:00:51.000", "ad_interstitial") +
    Analytics("09:00:55.000", "Mode_0", R"({"STARTED":"3"})") + Analytics("09:01:00.500", "Session_1_Minutes") +
    Analytics("09:01:10.000", "ad_impression",
              R"({"value":0.011,"currency":"USD","precision":"ESTIMATED","network":"adapter"})") +
    Line("09:01:10.000", "attribution", "ad_revenue",
         R"({"network":"adapter","source":"app_open_ads","revenue":0.011})") +
    R"({"time":"2027-01-04T09:01:12)"
    "\n" +  // a line a crash tore
    Launch("10:00:00.000") +
    Analytics("10:00:05.000", "Mode_0", R"({"ENDED":"3"})") +
    Analytics("10:00:06.000", "Mode_0", R"({"STARTED":"4"})") + Analytics("10:00:30.000", "ad_interstitial") +
    Analytics("10:01:00.500", "Session_1_Minutes") + Analytics("10:01:30.000", "ad_interstitial") +
    Analytics("10:02:00.500", "Session_2_Minutes") +
    Analytics("10:02:10.000", "Daily_Puzzle", R"({"STARTED":"1","PACK":"daily_03"})") +
    Analytics("10:02:40.000", "Daily_Puzzle", R"({"ENDED":"1","PACK":"daily_03"})");

// Two sessions without a launch between them: two hours pass in the background.
const std::string kPlayerB =
    Launch("09:00:00.000") + Analytics("09:00:01.000", "Mode_0", R"({"STARTED":"1"})") +
    Analytics("09:00:20.000", "Mode_0", R"({"ENDED":"1"})") +
    Analytics("09:00:21.000", "Mode_0", R"({"STARTED":"2"})") +
    Analytics("09:00:40.000", "ad_impression",
              R"({"ad_platform":"ad_mediation","ad_source":"net","ad_unit_name":"interstitial",)"
              R"("ad_format":"Interstitial_Level","currency":"USD","value":0.02})") +
    Line("09:00:40.000", "attribution", "ad_revenue", R"({"network":"net","source":"ad_mediation","revenue":0.02})") +
    Analytics("11:00:00.000", "Session_1_Minutes");

// Leaves level 1 unsolved, which sets this stop apart from the next player's at the same level,
// and supplies the only share.
const std::string kPlayerC = Launch("09:00:00.000") + Analytics("09:00:01.000", "Mode_0", R"({"STARTED":"1"})") +
                             Analytics("09:00:10.000", "ShareClicked");

// Solved the first level and never started the second.
const std::string kPlayerD = Launch("09:00:00.000") + Analytics("09:00:01.000", "Mode_0", R"({"STARTED":"1"})") +
                             Analytics("09:00:30.000", "Mode_0", R"({"ENDED":"1"})");

// Each test gets its own fixture object, so the four logs are written to a fresh folder, read back
// from disk and built into a report without one test seeing another's files.
class ReportTest : public ::testing::Test {
 protected:
  ReportTest() {
    // Only the first element spells out std::pair: the list's type is deduced from it, and the
    // braces after it convert to that type.
    for (const auto& [name, text] : {std::pair{"a", kPlayerA}, {"b", kPlayerB}, {"c", kPlayerC}, {"d", kPlayerD}}) {
      // The player's folder has to exist before the write: an ofstream creates no folders, and
      // `Write` does not report a failed open.
      std::filesystem::create_directories(folder_.Path() / name);
      folder_.Write(std::string(name) + "/analytics.jsonl", text);
    }
  }

  [[nodiscard]] Report Build() const {
    std::vector<analytics_report::PlayerLog> logs;
    // The order matters: the interstitial counts per session are expected player by player, with
    // the first player's two sessions in front.
    for (const char* name : {"a", "b", "c", "d"}) {
      std::string error;
      logs.push_back(*analytics_report::ReadPlayerLog(folder_.Path() / name, error));
    }
    return analytics_report::BuildReport(logs);
  }

  // Also holds the chart the program writes, so that goes with the logs when the fixture is
  // destroyed.
  testing_support::TempFolder folder_{"lumora-report-test"};
};

// Puts a funnel into one string so that a single comparison covers all its rows. Every row ends in
// a space, the last one too, so expected strings need it as well.
std::string Rows(const Funnel& funnel) {
  std::string out;
  for (const LevelRow& row : funnel.levels) {
    out += std::to_string(row.level) + ":" + std::to_string(row.starts) + "/" + std::to_string(row.ends) + "/" +
           std::to_string(row.stops) + "/" + std::to_string(row.hints) + "/" + std::to_string(row.rewardedVideos) + " ";
  }
  return out;
}

TEST_F(ReportTest, FunnelsPerModeAndPackCountPlayersPerLevelWithTheirStopsHintsAndRewardedVideos) {
  const Report report = Build();
  EXPECT_EQ(report.players, 4);
  EXPECT_EQ(report.unreadableLines, 1U);
  // An ASSERT, because the test indexes both funnels below and must stop here if one is absent.
  ASSERT_EQ(report.funnels.size(), 2U);
  const Funnel& main = report.funnels[0];
  EXPECT_EQ(main.Title(), "Progression (Mode_0)");
  EXPECT_EQ(main.players, 4);
  // level:started/ended/stopped there/hints/rewarded videos. C and D stop at level 1, D after solving it;
  // A's level 3, ended in its next session, is no stop.
  EXPECT_EQ(Rows(main), "1:4/3/2/0/0 2:2/1/1/1/1 3:1/1/0/0/0 4:1/0/1/0/0 ");
  // Sums over the rows: 4 + 2 + 1 + 1 starts and 3 + 1 + 1 + 0 ends.
  EXPECT_EQ(main.Starts(), 8);
  EXPECT_EQ(main.Ends(), 5);
  std::vector<int> stops;
  // Level 3 has no stops and is left out, so three rows come back although the argument is 5.
  for (const LevelRow& row : main.WhereTheyStop(5)) stops.push_back(row.level);
  EXPECT_EQ(stops, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(report.funnels[1].Title(), "Daily puzzle (Daily_Puzzle), pack daily_03");
  // Stops are counted per funnel: the same player stops at level 4 of the main mode and here at
  // daily level 1, solved but with no later start.
  EXPECT_EQ(Rows(report.funnels[1]), "1:1/1/1/0/0 ");
}

TEST_F(ReportTest, SessionsSplitAtLaunchesAndLongPausesWithTheirInterstitialsMilestonesAndRevenue) {
  const Report report = Build();
  EXPECT_EQ(report.sessions.count, 6) << "two launches of A, B's two stretches two hours apart, C and D";
  // One entry per session, zeros included. The second player's ad_impression has an interstitial
  // format but adds nothing here; only ad_interstitial records count.
  EXPECT_EQ(report.sessions.interstitials, (std::vector<int>{1, 2, 0, 0, 0, 0}));
  // Minutes reached mapped to sessions: the one-minute milestone comes twice from the first player
  // and once from the second, the two-minute one only from the first player's second session.
  EXPECT_EQ(report.sessions.reachedMinutes, (std::map<int, int>{{1, 3}, {2, 1}}));
  // 0.011 + 0.02, compared with a tolerance because neither value is exact in binary. Both
  // services report the same two amounts, and their totals are kept apart, not added together.
  EXPECT_NEAR(report.revenue.analyticsTotal, 0.031, 1e-12);
  EXPECT_EQ(report.revenue.impressions, 2);
  // The impression without an ad_format is filed under app-open; the one from mediation gets its
  // format added to the key.
  EXPECT_NEAR(report.revenue.bySource.at("app-open"), 0.011, 1e-12);
  EXPECT_NEAR(report.revenue.bySource.at("mediation, Interstitial_Level"), 0.02, 1e-12);
  EXPECT_NEAR(report.revenue.attributionTotal, 0.031, 1e-12);
  EXPECT_EQ(report.rewards, (std::map<std::string, int>{{"main_Hints", 1}}));
  EXPECT_EQ(report.shares, 1);
  EXPECT_EQ(report.adsShown, (std::map<std::string, int>{{"ad_interstitial", 3}, {"ad_rewarded", 1}}));

  const std::string text = analytics_report::FormatReport(report);
  // "Unsolved" counts those who stopped without an end record: at level 1 two stopped, but one of
  // them had solved it.
  const std::string stops =
      "where players stop: level 1 (2 of 4 who reached it, 1 unsolved), level 2 (1 of 2 who reached it, 1 unsolved), "
      "level 4 (1 of 1 who reached it, 1 unsolved)";
  // Worked from the logs: 5 ends of 8 starts is 62.5 %, 3 interstitials over 6 sessions average
  // 0.50, and the sorted counts 0 0 0 0 1 2 have median 0. The milestones are shares of the 6
  // sessions.
  for (const std::string& expected :
       {std::string("Lumora analytics: 4 players, 6 sessions, "), std::string("(1 unreadable)"), stops,
        std::string("Progression (Mode_0): 4 players, 8 starts, 5 ends (62.5 % completed), 1 hint, 1 rewarded video"),
        std::string("interstitials per session: mean 0.50, median 0, most 2 (3 in all)"),
        std::string("1 min 3 (50.0 %)"), std::string("2 min 1 (16.7 %)"),
        std::string("analytics: 0.0310 USD from 2 impressions"), std::string("attribution: 0.0310 in 2 reports")}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
}

TEST_F(ReportTest, TheChartMarksEachLevelWherePlayersStopped) {
  const std::string svg = analytics_report::FunnelChartSvg(Build());
  // With a start position of 0, rfind can match only at the very beginning, so this checks the
  // prefix.
  EXPECT_EQ(svg.rfind("<svg ", 0), 0U);
  std::size_t marks = 0;
  // Counts the path fragment that draws a stop mark. A level gets one mark however many players
  // stopped there, so level 1 with its two stops adds one.
  for (std::size_t at = svg.find("l -4 8 h 8 z"); at != std::string::npos; at = svg.find("l -4 8 h 8 z", at + 1)) {
    ++marks;
  }
  EXPECT_EQ(marks, 4U) << "levels 1, 2 and 4 of the main mode, and A's one daily level";
  EXPECT_NE(svg.find("<title>level 2: 2 started, 1 ended</title>"), std::string::npos);
  EXPECT_NE(svg.find("Daily puzzle (Daily_Puzzle), pack daily_03"), std::string::npos);
}

TEST_F(ReportTest, TheProgramPrintsTheReportWritesTheChartAndSaysWhatIsWrong) {
  using testing_support::RunCommand;
  using testing_support::ShellQuote;
  const std::string tool = ShellQuote(LUMORA_ANALYTICS_BINARY);
  const std::string chart = (folder_.Path() / "funnel.svg").string();
  // One log is given as a player's folder and the other as the file itself; the program has to
  // take both forms.
  const auto run =
      RunCommand(tool + " report " + ShellQuote((folder_.Path() / "a").string()) + " " +
                 ShellQuote((folder_.Path() / "b" / "analytics.jsonl").string()) + " --svg " + ShellQuote(chart));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Lumora analytics: 2 players, 4 sessions"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::is_regular_file(chart));

  // The shell sends standard error into the captured output, where the message is looked for.
  const auto missing = RunCommand(tool + " report " + ShellQuote((folder_.Path() / "nobody").string()) + " 2>&1");
  // Status 1 means a file could not be read or written; status 2, below, means the command line
  // itself was wrong.
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.output.find("nobody: cannot be read (No such file or directory)"), std::string::npos)
      << missing.output;
  // In turn: an option without its value, an unknown option and an unknown command.
  EXPECT_EQ(RunCommand(tool + " report --svg 2>&1").status, 2);
  EXPECT_EQ(RunCommand(tool + " report --colour 2>&1").status, 2);
  EXPECT_EQ(RunCommand(tool + " summary 2>&1").status, 2);
  // The log is readable here, so the failure can come only from the chart's path, whose parent
  // folder does not exist.
  const auto unwritable = RunCommand(tool + " report " + ShellQuote((folder_.Path() / "c").string()) + " --svg " +
                                     ShellQuote((folder_.Path() / "no-such-folder" / "x.svg").string()) + " 2>&1");
  EXPECT_EQ(unwritable.status, 1) << unwritable.output;
}

}  // namespace
