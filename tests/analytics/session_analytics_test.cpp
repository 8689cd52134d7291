// The session clock: milestones at 1, 2, 3, 4, 5, 10, ... minutes of real time in the foreground,
// each once, to analytics and attribution while analytics sends; its switches, its notifications,
// the background that does not count, a still game it wakes only at its milestones, and a clock that
// cannot run without the analytics manager.

#include <gtest/gtest.h>

#include "analytics/analytics_feature.hpp"
#include "analytics/orvo_session_analytics_manager.hpp"
#include "analytics_fixture.hpp"
#include "engine/core/objects.hpp"
#include "support/log_capture.hpp"

namespace {

using analytics::OrvoSessionAnalyticsManager;
using Threshold = OrvoSessionAnalyticsManager::SessionThreshold;
using Strings = std::vector<std::string>;

class SessionAnalyticsTest : public analytics_test::AnalyticsTest {
 protected:
  SessionAnalyticsTest() { StartServices(); }

  // Dereferences without a check, so call it only once a session manager has been spawned and has
  // run a frame.
  OrvoSessionAnalyticsManager& Session() { return *OrvoSessionAnalyticsManager::Instance(); }
  // Searches the whole line because the services differ: analytics uses the milestone as the
  // event's name, while attribution carries it in the parameters of a SESSION event.
  [[nodiscard]] Strings Milestones(const std::string& service = "analytics") const {
    Strings out;
    for (const std::string& line : Recorded(service)) {
      if (line.find("Session_") != std::string::npos) out.push_back(line);
    }
    return out;
  }
  // The injected event needs a frame to be processed, so one runs before the caller goes on.
  void SetPaused(bool paused) {
    backend_->Inject(
        platform::InputEvent{.type = paused ? platform::InputEvent::Type::Pause : platform::InputEvent::Type::Resume});
    RunFrames(1);
  }
};

TEST_F(SessionAnalyticsTest, ATwelveMinuteSessionReportsEachMilestoneOnItsMinuteOnceInOrder) {
  SpawnManagers();
  const double start = RealNow();
  RunRealSeconds(60.3);
  EXPECT_EQ(Session().currentMinutes, 0) << "the first minute counts from half a second after the start";
  RunRealSeconds(0.5);
  EXPECT_EQ(Session().currentMinutes, 1) << "after " << RealNow() - start << " s";
  // Runs only the time still missing from 720 s, so overshoot in the earlier steps does not add
  // up.
  RunRealSeconds(12 * 60 - (RealNow() - start));
  EXPECT_EQ(Milestones(), (Strings{"Session_1_Minutes {}", "Session_2_Minutes {}", "Session_3_Minutes {}",
                                   "Session_4_Minutes {}", "Session_5_Minutes {}", "Session_10_Minutes {}"}));
  EXPECT_EQ(Milestones("attribution"),
            (Strings{R"(SESSION {"SESSION":"Session_1_Minutes"})", R"(SESSION {"SESSION":"Session_2_Minutes"})",
                     R"(SESSION {"SESSION":"Session_3_Minutes"})", R"(SESSION {"SESSION":"Session_4_Minutes"})",
                     R"(SESSION {"SESSION":"Session_5_Minutes"})", R"(SESSION {"SESSION":"Session_10_Minutes"})"}));
  // Holds the last milestone reached, not the minutes elapsed: after twelve minutes it is still
  // 10.
  EXPECT_EQ(Session().currentMinutes, 10);
}

TEST_F(SessionAnalyticsTest, AStillGameIsWokenOnlyAtTheMilestones) {
  SpawnManagers();
  RunRealSeconds(5.0);  // the services' answers are in
  // IdleUntil is a point on the backend's clock, so subtracting the present time gives the seconds
  // left to wait.
  const auto dueIn = [this] { return engine_->IdleUntil() - backend_->RealSeconds(); };
  EXPECT_NEAR(dueIn(), 60.5 - 5.0, 0.1) << "nothing before the first milestone";
  // The run now stands at about 61 s. The second milestone is due at 120.5 s, which leaves about
  // 59.5 s.
  RunRealSeconds(56.0);
  EXPECT_EQ(Session().currentMinutes, 1);
  EXPECT_NEAR(dueIn(), 60.0 - 0.5, 0.1) << "then nothing before the second";
}

TEST_F(SessionAnalyticsTest, ASwitchedOffMilestoneIsSkippedAndAnalyticsOffStillMovesTheClock) {
  SpawnManagers();
  Session().for2minutes = false;
  int reachedOne = 0;
  int reachedTwo = 0;
  OrvoSessionAnalyticsManager::MilestoneReached(Threshold::Session_1_Minutes).Subscribe(Session(), [&] {
    ++reachedOne;
  });
  OrvoSessionAnalyticsManager::MilestoneReached(Threshold::Session_2_Minutes).Subscribe(Session(), [&] {
    ++reachedTwo;
  });
  // Runs well past 120.5 s, when the two-minute milestone would have been due.
  RunRealSeconds(150.0);
  EXPECT_EQ(Session().currentMinutes, 1) << "the two-minute milestone is off";
  EXPECT_EQ(reachedTwo, 0);

  analytics::OrvoAnalysisManager::Instance()->sendAnalytics = false;
  // Reaches about 190 s, past the third milestone at 180.5 s. The minutes go from 1 straight to 3,
  // yet nothing new is recorded because sending is off.
  RunRealSeconds(40.0);
  EXPECT_EQ(Session().currentMinutes, 3) << "the clock runs without analytics";
  EXPECT_EQ(reachedOne, 1);
  EXPECT_EQ(Milestones(), Strings{"Session_1_Minutes {}"});
}

TEST_F(SessionAnalyticsTest, TimeInTheBackgroundDoesNotCount) {
  SpawnManagers();
  RunRealSeconds(30.0);
  SetPaused(true);
  RunRealSeconds(600.0);  // the loop goes on while the game is away
  SetPaused(false);
  EXPECT_EQ(Session().currentMinutes, 0);
  // The 30 s before the pause, less the half second at the start, give 29.5; the 600 s away add
  // nothing.
  EXPECT_NEAR(Session().CountedSeconds(), 29.5, 0.1);
  // Brings the count to about 57.5 s, still short of a minute; the 5 s that follow take it to
  // about 62.5 s.
  RunRealSeconds(28.0);
  EXPECT_EQ(Session().currentMinutes, 0);
  RunRealSeconds(5.0);
  EXPECT_EQ(Session().currentMinutes, 1) << "after about a minute in the foreground";
  EXPECT_EQ(Milestones(), Strings{"Session_1_Minutes {}"});
}

TEST_F(SessionAnalyticsTest, WithoutTheAnalyticsManagerTheClockStopsAtOnce) {
  testing_support::LogCapture log;
  // Only the session manager's template is copied, so it starts with no analytics manager to find.
  engine::Instantiate(analytics::ManagerTemplates().back());
  // Long enough for the first milestone at 60.5 s, so the zeros below show a stopped clock and not
  // a short run.
  RunRealSeconds(70.0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OrvoAnalysisManager instance is null."));
  EXPECT_EQ(Session().CountedSeconds(), 0);
  EXPECT_EQ(Session().currentMinutes, 0);
  EXPECT_TRUE(Milestones().empty());
}

}  // namespace
