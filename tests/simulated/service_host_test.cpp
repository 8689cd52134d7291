// The service host: it installs every simulated service for the game while it lives (and only
// then), builds them from the data folder's settings with overrides on top, serves the shipped
// remote values, and lets a test swap one service for a recording one and back.

#include <gtest/gtest.h>

#include <fstream>

#include "core/services/platform_service_locators.hpp"
#include "engine/data/data_folder.hpp"
#include "simulated/json_lines_file.hpp"
#include "simulated/service_host.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace {

// Ties the simulated services to the game-wide locators and checks that link from both sides. Each
// test builds a host with ForDataFolder over a temporary data folder and the shipped content
// folder, calls services through the Korb locators as the game would, and compares them with the
// host's own accessors. The fixture sets the static data folder path before a test body runs and
// clears it afterwards. RecordingAnalytics keeps event names in order and drops the rest, so a
// test can see which calls reached it after Replace.
class RecordingAnalytics final : public platform::Analytics {
 public:
  [[nodiscard]] std::string Name() const override { return "recording"; }
  // The completion is dropped uncalled, so nothing that waits for this service to start hears from
  // it.
  void Initialize(platform::ServiceCompletion /*done*/) override {}
  void LogEvent(const std::string& name, const platform::AnalyticsParameters& /*parameters*/) override {
    events.push_back(name);
  }
  void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) override {}
  void ReportAdRevenue(const platform::AdRevenue& /*revenue*/) override {}
  void LogAttributionEvent(const std::string& /*name*/, const platform::StringPairs& /*values*/) override {}
  void LogProgression(platform::ProgressionStatus /*status*/, const std::string& /*environment*/,
                      const std::string& /*stage*/) override {}
  void SetConsent(const platform::ConsentChoices& /*choices*/) override {}
  void SetCollectionEnabled(bool /*enabled*/) override {}
  void SetCrashReportsEnabled(bool /*enabled*/) override {}
  std::vector<std::string> events;
};

class ServiceHostTest : public testing_support::EngineFixture {
 protected:
  // folder_ is a member, so it is built before this body runs and its path is ready to hand over.
  ServiceHostTest() { engine::DataFolder::SetPath(folder_.Path()); }
  // Runs before folder_ is destroyed, so the shared path stops naming the folder while that object
  // still exists.
  ~ServiceHostTest() override { engine::DataFolder::SetPath({}); }

  testing_support::TempFolder folder_{"lumora-host-test"};
};

TEST_F(ServiceHostTest, EveryServiceIsTheGamesWhileTheHostLives) {
  {
    // Lives in a block of its own, so the host is gone before the checks that follow the closing
    // brace.
    auto host = simulated::ServiceHost::ForDataFolder(*engine_, LUMORA_CONTENT_DIR);
    // Addresses are compared, not names: the locator has to hand out the very object the host
    // owns.
    EXPECT_EQ(&Korb::AnalyticsServices::Get(), &host->Analytics());
    EXPECT_EQ(&Korb::RemoteConfigs::Get(), &host->RemoteConfig());
    EXPECT_EQ(&Korb::CloudMessagingServices::Get(), &host->Messaging());
    EXPECT_EQ(&Korb::LocalNotificationServices::Get(), &host->Notifications());
    EXPECT_EQ(&Korb::InAppReviews::Get(), &host->Review());
    EXPECT_EQ(&Korb::DeviceFactSources::Get(), &host->Device());
    EXPECT_EQ(&Korb::Reachability::Get(), &host->Network());
    EXPECT_EQ(Korb::DeviceFactSources::Get().Name(), "simulated/linux");
    EXPECT_EQ(&Korb::AdMediations::Get(), &host->AdMediation());
    EXPECT_EQ(&Korb::AppOpenAdServices::Get(), &host->AppOpenAds());
    EXPECT_EQ(&Korb::AudioAdServices::Get(), &host->AudioAds());
    EXPECT_EQ(&Korb::ConsentServices::Get(), &host->Consent());

    // No frame runs between this call and reading the file, so the record must be written within
    // LogEvent itself.
    Korb::AnalyticsServices::Get().LogEvent("ShareClicked", {});
    const auto lines = simulated::JsonLinesFile::ReadAll(folder_.Path() / simulated::kAnalyticsRecordName);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "ShareClicked");
  }
  // Without a host, some locators still answer Get with a stand-by service named "none"; others,
  // such as Reachability, are asked through HasProvider instead.
  EXPECT_EQ(Korb::AnalyticsServices::Get().Name(), "none");
  EXPECT_EQ(Korb::RemoteConfigs::Get().Name(), "none");
  EXPECT_EQ(Korb::DeviceFactSources::Get().Name(), "none");
  EXPECT_FALSE(Korb::Reachability::HasProvider());
  EXPECT_FALSE(Korb::AdMediations::HasProvider());
  EXPECT_FALSE(Korb::ConsentServices::HasProvider());
  RunFrames(1);
  EXPECT_EQ(engine_->Runtime().PersistentScene().RootCount(), 0u) << "the clock's and the overlay's objects went";
}

TEST_F(ServiceHostTest, TheSettingsFileAndOverridesShapeTheServicesAndTheShippedValuesAreServed) {
  // The stream is a temporary: it closes at the end of this statement, so the whole text is on
  // disk before the host reads it.
  std::ofstream(folder_.Path() / simulated::kServiceSettingsName)
      << R"({"remote_config": {"fetch_seconds": 0.5}, "device": {"system_memory_mb": 1024}})";
  // The override names a member the file leaves out, so the memory size from the file and the
  // model from the override must both arrive.
  auto host = simulated::ServiceHost::ForDataFolder(*engine_, LUMORA_CONTENT_DIR, {}, {"device.model=Vivo 2007"});
  EXPECT_EQ(host->Device().SystemMemoryMegabytes(), 1024);
  EXPECT_EQ(host->Device().Model(), "Vivo 2007");

  bool fetched = false;
  Korb::RemoteConfigs::Get().FetchAndActivate(
      [&](const platform::FetchInfo& info) { fetched = info.status == platform::FetchStatus::Success; });
  // At 60 frames a second the 0.5 s fetch takes 30 frames; 40 leave ten to spare.
  RunFrames(40);  // 0.67 s
  ASSERT_TRUE(fetched);
  // content/remote_config.json: what the game ships as the server's values.
  EXPECT_EQ(Korb::RemoteConfigs::Get().GetValue("ads_delay").AsInt64(), 40);
  EXPECT_EQ(Korb::RemoteConfigs::Get().GetValue("NewGameFlow").AsInt64(), 1);
  EXPECT_EQ(Korb::RemoteConfigs::Get().GetValue("ShowAudioAds").AsInt64(), 0);

  // Offline, the next fetch fails: the services ask the game's reachability.
  host->Network().SetInternetReachable(false);
  // Needs a flag of its own, as fetched is still true from the first call.
  bool failed = false;
  Korb::RemoteConfigs::Get().FetchAndActivate(
      [&](const platform::FetchInfo& info) { failed = info.status == platform::FetchStatus::Failure; });
  RunFrames(40);
  EXPECT_TRUE(failed);
}

TEST_F(ServiceHostTest, ATestReplacesOneServiceAndPutsTheSimulatedOneBack) {
  auto host = simulated::ServiceHost::ForDataFolder(*engine_, LUMORA_CONTENT_DIR);
  // Declared after the host and so destroyed before it: Restore has to run while this object still
  // lives.
  RecordingAnalytics recording;
  host->Replace<platform::Analytics>(recording);
  Korb::AnalyticsServices::Get().LogEvent("Mode_0", {});
  EXPECT_EQ(recording.events, (std::vector<std::string>{"Mode_0"}));
  EXPECT_EQ(&Korb::RemoteConfigs::Get(), &host->RemoteConfig()) << "the others stay";
  host->Restore<platform::Analytics>();
  EXPECT_EQ(&Korb::AnalyticsServices::Get(), &host->Analytics());
}

}  // namespace
