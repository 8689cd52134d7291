// The simulated remote configuration on the engine's clock: the defaults until a fetch completes
// after its latency, then the server's values (the shipped file with the settings' over it); a
// failed fetch (error, throttled, no internet) activates nothing and keeps what was active.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "services_fixture.hpp"
#include "simulated/simulated_remote_config.hpp"

namespace {

using platform::FetchFailure;
using platform::FetchStatus;
using platform::RemoteValueSource;

// Checks a simulated remote configuration whose server is a JSON file, rewritten by the tests to
// change what the server holds. Each test builds its own configuration from that file and
// settings, starts a fetch, runs frames so the engine's clock moves, then reads values along with
// their source. The configuration asks the fixture whether the internet is reachable through a
// callback, so a test can cut the connection between two fetches. That callback points into the
// fixture, which must therefore outlive the configuration.
class RemoteConfigTest : public simulated_test::ServicesTest {
 protected:
  RemoteConfigTest() {
    // The temporary stream closes at the end of the statement, so the whole text is in the file
    // before a configuration is made. 25.9 is deliberately fractional, to tell reading as a whole
    // number from reading as a double.
    std::ofstream(File("remote_config.json")) << R"({"ads_delay": 25.9, "NewGameFlow": 1, "ShowAudioAds": 0})";
  }

  simulated::SimulatedRemoteConfig Make(simulated::RemoteConfigSettings settings) {
    // The lambda captures the fixture, not the flag's value, so a later change to `reachable_` is
    // seen by a configuration that already exists.
    return {File("remote_config.json"), std::move(settings), clock_, [this] { return reachable_; }};
  }

  /// Fetches, runs frames until the completion, and returns it with the real seconds it took.
  std::optional<platform::FetchInfo> Fetch(simulated::SimulatedRemoteConfig& config, double& took) {
    std::optional<platform::FetchInfo> answer;
    const double start = RealNow();
    config.FetchAndActivate([&](const platform::FetchInfo& info) {
      answer = info;
      took = RealNow() - start;
    });
    // The bound of 600 frames turns a completion that never comes into an empty result, which
    // fails the caller's ASSERT_TRUE instead of hanging. An answer given inside the call itself
    // runs no frames.
    for (int i = 0; i < 600 && !answer; ++i) RunFrames(1);
    return answer;
  }

  bool reachable_ = true;
};

TEST_F(RemoteConfigTest, AFetchActivatesTheServersValuesAfterItsLatency) {
  simulated::RemoteConfigSettings settings;
  settings.fetchSeconds = 1.5;
  settings.values["ShowAudioAds"] = "1";  // the settings override the file
  settings.values["Extra"] = "text";
  auto config = Make(settings);
  // "Only" is in neither the file nor the settings, so it shows a default outliving a successful
  // fetch; the other two are replaced by server values.
  config.SetDefaults({{"ads_delay", std::int64_t{40}}, {"NewGameFlow", false}, {"Only", 0.25}});
  EXPECT_EQ(config.GetValue("ads_delay").AsInt64(), 40);
  EXPECT_EQ(config.GetValue("ads_delay").Source(), RemoteValueSource::Default);

  bool done = false;
  config.FetchAndActivate([&](const platform::FetchInfo&) { done = true; });
  // 1.4 s stops just short of the 1.5 s latency; the further 0.2 s below brings it to 1.6 s, past
  // it.
  RunRealSeconds(1.4);
  EXPECT_FALSE(done);
  EXPECT_EQ(config.GetValue("ads_delay").Source(), RemoteValueSource::Default) << "nothing active before it completes";
  RunRealSeconds(0.2);
  ASSERT_TRUE(done);

  EXPECT_EQ(config.LastFetch().status, FetchStatus::Success);
  EXPECT_TRUE(config.LastFetch().fetchTimeUnixSeconds.has_value());
  EXPECT_EQ(config.GetValue("ads_delay").AsString(), "25.9");
  EXPECT_EQ(config.GetValue("ads_delay").AsInt64(), std::nullopt) << "not a whole number";
  EXPECT_DOUBLE_EQ(config.GetValue("ads_delay").AsDouble().value_or(0), 25.9);
  EXPECT_EQ(config.GetValue("ads_delay").Source(), RemoteValueSource::Remote);
  // The file says 0 and the settings say "1", so 1 proves the settings win.
  EXPECT_EQ(config.GetValue("ShowAudioAds").AsInt64(), 1);
  EXPECT_EQ(config.GetValue("Extra").AsDouble(), std::nullopt);
  EXPECT_EQ(config.GetValue("Only").AsDouble(), 0.25);
  EXPECT_EQ(config.GetValue("Only").Source(), RemoteValueSource::Default);
  EXPECT_EQ(config.GetValue("missing").Source(), RemoteValueSource::Static);
  // Keys are the union of defaults and server values in byte order, capitals before lower case;
  // asking for "missing" above added nothing.
  EXPECT_EQ(config.Keys(), (std::vector<std::string>{"Extra", "NewGameFlow", "Only", "ShowAudioAds", "ads_delay"}));
}

TEST_F(RemoteConfigTest, AFailedFetchActivatesNothingAndKeepsWhatWasActive) {
  struct Case {
    const char* name;
    simulated::RemoteFailure failure;
    bool offline;
    FetchFailure reported;
  };
  // The offline case leaves the configured failure at None, so only the reachability callback can
  // make its fetch fail.
  for (const Case& c : {Case{"error", simulated::RemoteFailure::Error, false, FetchFailure::Error},
                        Case{"throttled", simulated::RemoteFailure::Throttled, false, FetchFailure::Throttled},
                        Case{"offline", simulated::RemoteFailure::None, true, FetchFailure::Error}}) {
    SCOPED_TRACE(c.name);
    simulated::RemoteConfigSettings settings;
    settings.fetchSeconds = 0.5;
    auto config = Make(settings);
    double took = 0.0;
    ASSERT_TRUE(Fetch(config, took));
    ASSERT_EQ(config.GetValue("NewGameFlow").AsInt64(), 1);

    const auto firstFetch = config.LastFetch().fetchTimeUnixSeconds;

    // The server changes, then the next fetch fails.
    std::ofstream(File("remote_config.json")) << R"({"NewGameFlow": 0})";
    // Changes the settings of the live configuration, so the values activated by the first fetch
    // are still there for the second to preserve.
    config.Settings().failure = c.failure;
    reachable_ = !c.offline;
    ASSERT_TRUE(Fetch(config, took));
    const platform::FetchInfo info = config.LastFetch();
    EXPECT_EQ(info.status, FetchStatus::Failure);
    EXPECT_EQ(info.failure, c.reported);
    EXPECT_FALSE(info.message.empty());
    EXPECT_EQ(info.throttledUntilUnixSeconds.has_value(), c.failure == simulated::RemoteFailure::Throttled);
    EXPECT_GE(took, 0.5) << "a failure takes the latency too";
    EXPECT_EQ(info.fetchTimeUnixSeconds, firstFetch) << "the last success's time";
    EXPECT_EQ(config.GetValue("NewGameFlow").AsInt64(), 1) << "the earlier values stay active";
    EXPECT_EQ(config.GetValue("NewGameFlow").Source(), RemoteValueSource::Remote);
    // Reachability and the file are put back because the next case shares this fixture and begins
    // with a fetch that must succeed and yield 1.
    reachable_ = true;
    std::ofstream(File("remote_config.json")) << R"({"NewGameFlow": 1})";
  }
}

TEST_F(RemoteConfigTest, AServerFileThatIsNotAnObjectStillServesTheSettingsValues) {
  // Replaces the valid file written by the fixture's constructor, so 12 below can come only from
  // the settings.
  std::ofstream(File("remote_config.json")) << "[not an object";
  simulated::RemoteConfigSettings settings;
  settings.fetchSeconds = 0.0;
  settings.values["ads_delay"] = "12";
  auto config = Make(settings);
  double took = 0.0;
  ASSERT_TRUE(Fetch(config, took));
  EXPECT_EQ(config.LastFetch().status, FetchStatus::Success);
  EXPECT_EQ(config.GetValue("ads_delay").AsInt64(), 12);
}

}  // namespace
