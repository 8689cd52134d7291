// The analytics manager's start-up: the stored consent, the analytics service's start, then one
// fetch of the remote configuration whose values reach the game's settings as soon as it answers;
// a failed fetch (or no analytics service) leaves the settings as they were.

#include <gtest/gtest.h>

#include "analytics/analytics_feature.hpp"
#include "analytics/orvo_session_analytics_manager.hpp"
#include "analytics_fixture.hpp"
#include "core/services/platform_service_locators.hpp"
#include "core/settings/constant_s.hpp"
#include "engine/core/objects.hpp"
#include "support/log_capture.hpp"

namespace {

using analytics::OrvoAnalysisManager;
using simulated::RemoteFailure;

class OrvoAnalysisManagerTest : public analytics_test::AnalyticsTest {
 protected:
  // Describes a server that answers with these values after fetchSeconds. The other fields keep
  // their defaults, so a test that wants a failure sets it on the returned settings.
  static simulated::ServiceSettings Serving(std::map<std::string, std::string> values, double fetchSeconds = 1.0) {
    simulated::ServiceSettings settings;
    settings.remoteConfig.values = std::move(values);
    settings.remoteConfig.fetchSeconds = fetchSeconds;
    return settings;
  }
  testing_support::LogCapture log_;
};

TEST_F(OrvoAnalysisManagerTest, StartsAnalyticsThenFetchesAndTheValuesReachTheSettingsWhenTheFetchAnswers) {
  StartServices(Serving({{"ads_delay", "45"}, {"NewGameFlow", "1"}, {"ShowAudioAds", "true"}, {"Other", "x"}}, 2.0));
  OrvoAnalysisManager& manager = SpawnManagers();
  // Stops just short of the 2.0 s answer; the further 0.3 s below carries the run to about 2.2 s,
  // leaving room for the start-up frame and the 1/60 s steps.
  RunRealSeconds(1.9);
  EXPECT_EQ(Constant_s::InterstitialAdDelay(), 40) << "the default until the server answers";
  EXPECT_FALSE(manager.RemoteConfigSettled());
  EXPECT_FALSE(analytics::StartUpSettled());

  RunRealSeconds(0.3);
  EXPECT_TRUE(analytics::StartUpSettled());
  EXPECT_EQ(Constant_s::InterstitialAdDelay(), 45);
  EXPECT_TRUE(Constant_s::NewGameFlow());
  EXPECT_FALSE(Constant_s::ShowAudioAds()) << "\"true\" is no number: the switch stays";
  // All four fetched pairs are kept, including "Other", which matches no setting, and
  // "ShowAudioAds", whose value was refused.
  EXPECT_EQ(manager.fetchValue.size(), 4U);
  EXPECT_EQ(manager.fetchValue["Other"], "x");
  RunRealSeconds(5.0);
  EXPECT_EQ(Constant_s::InterstitialAdDelay(), 45) << "one fetch per launch";

  // The consent comes first, then the crash reports once the service has answered.
  const std::vector<simulated::Json> lines = Lines();
  // Stops the test here if lines are absent, since the two checks below index into the vector.
  ASSERT_GE(lines.size(), 2U);
  EXPECT_EQ(lines[0]["event"], "set_consent");
  EXPECT_EQ(lines[1]["event"], "set_crash_reports_enabled");
  EXPECT_TRUE(log_.Contains("Analytics initialized successfully"));
  EXPECT_TRUE(log_.Contains("Remote data loaded and ready"));
}

// One way for a fetch to fail. The failure may come from the service or from online being false,
// and logged is a fragment expected within a warning.
struct FailureCase {
  const char* name;
  RemoteFailure failure;
  bool online;
  const char* logged;
};

class FailedFetchTest : public OrvoAnalysisManagerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedFetchTest, KeepsTheDefaultsAndLaterWhatTheLastSuccessfulFetchStored) {
  const FailureCase& c = GetParam();
  // These values differ from the defaults of 40 and off, and from those of the good fetch below,
  // so a value leaking out of a failed fetch would show in the assertions.
  simulated::ServiceSettings failing = Serving({{"ads_delay", "20"}, {"NewGameFlow", "1"}});
  failing.remoteConfig.failure = c.failure;
  failing.internetReachable = c.online;

  // A first launch that cannot fetch plays with the defaults.
  StartServices(failing);
  SpawnManagers();
  RunRealSeconds(1.5);
  EXPECT_TRUE(analytics::StartUpSettled());
  EXPECT_EQ(Constant_s::InterstitialAdDelay(), 40);
  EXPECT_FALSE(Constant_s::NewGameFlow());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, c.logged)) << c.name;

  // A launch that fetched, then one that failed again: the values of the good one stay.
  DestroyManagers();
  // All three launches share one data folder, which is how the stored values carry over. The old
  // managers are destroyed before the services restart, so SpawnManagers creates new ones that
  // fetch again. NewGameFlow is left out of this answer on purpose of contrast: it must still be
  // off at the end, though the failing server offers "1".
  StartServices(Serving({{"ads_delay", "33"}, {"ShowAudioAds", "1"}}));
  SpawnManagers();
  RunRealSeconds(1.5);
  ASSERT_EQ(Constant_s::InterstitialAdDelay(), 33);
  DestroyManagers();
  StartServices(failing);
  SpawnManagers();
  RunRealSeconds(1.5);
  EXPECT_EQ(Constant_s::InterstitialAdDelay(), 33);
  EXPECT_TRUE(Constant_s::ShowAudioAds());
  EXPECT_FALSE(Constant_s::NewGameFlow());
}

// The offline case uses RemoteFailure::None, so only the unreachable network can make it fail. The
// lambda turns each name into a test name, which GoogleTest requires to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Fetches, FailedFetchTest,
                         ::testing::Values(FailureCase{"Error", RemoteFailure::Error, true, "Fetch failed: "},
                                           FailureCase{"Throttled", RemoteFailure::Throttled, true,
                                                       "Fetch throttled until 20"},
                                           FailureCase{"Offline", RemoteFailure::None, false,
                                                       "Fetch failed: the internet is not reachable"}),
                         [](const ::testing::TestParamInfo<FailureCase>& c) { return std::string(c.param.name); });

TEST_F(OrvoAnalysisManagerTest, WithoutAnAnalyticsServiceNothingIsFetchedAndTheStartUpGoesOn) {
  StartServices(Serving({{"ads_delay", "20"}}));
  platform::NoAnalytics none;
  // The replacement is made before the manager exists, so the manager meets the unavailable
  // service from its first frame.
  host_->Replace<platform::Analytics>(none);
  engine::SceneObject* object = engine::Instantiate(analytics::ManagerTemplates().front());
  auto* manager = object->GetComponent<OrvoAnalysisManager>();
  int initialized = 0;
  // SpawnManagers would run a frame before returning, and the event could be raised before anyone
  // listened. Instantiating by hand leaves room to subscribe first.
  manager->OnAnalyticsInitialized.Subscribe(*manager, [&] { ++initialized; });
  RunRealSeconds(2.0);
  EXPECT_EQ(initialized, 1) << "raised whether the service is available or not";
  EXPECT_TRUE(manager->RemoteConfigSettled());
  // NeverFetched proves that no request was made, which the unchanged delay alone could not tell
  // apart from a failed fetch.
  EXPECT_EQ(host_->RemoteConfig().LastFetch().status, platform::FetchStatus::NeverFetched);
  EXPECT_EQ(Constant_s::InterstitialAdDelay(), 40);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Analytics initialization failed"));
}

// What the consent service keeps decides what analytics is told, not a blanket grant.
class StoredConsent final : public platform::ConsentService {
 public:
  [[nodiscard]] std::string Name() const override { return "stored"; }
  // Completes inside the call with an empty result, as the form functions below do, so no frame
  // has to run before the answer is there.
  void RequestInfoUpdate(const platform::ConsentRequest& /*request*/, platform::ServiceCompletion done) override {
    done(std::nullopt);
  }
  [[nodiscard]] platform::ConsentStatus Status() const override { return status; }
  [[nodiscard]] bool IsFormAvailable() const override { return false; }
  void LoadForm(platform::ServiceCompletion done) override { done(std::nullopt); }
  void ShowForm(platform::ServiceCompletion dismissed) override { dismissed(std::nullopt); }
  [[nodiscard]] platform::ConsentChoices Choices() const override { return choices; }
  void Reset() override {}

  // Tests write these two fields directly. Status and Choices read them on every call, so one
  // registered object can serve all the cases in turn.
  platform::ConsentStatus status = platform::ConsentStatus::Unknown;
  platform::ConsentChoices choices;
};

TEST_F(OrvoAnalysisManagerTest, AnalyticsHearsTheStoredConsentAnswer) {
  using platform::ConsentPurpose;
  using platform::ConsentStatus;
  // Only one purpose is granted; the others stay denied, as the recorded parameters at the end of
  // the test show.
  platform::ConsentChoices analyticsOnly;
  analyticsOnly.Set(ConsentPurpose::AnalyticsStorage, true);
  // The first two fields are what the consent service holds, and told is what analytics should
  // hear. Only NotRequired overrides the choices, turning an empty set into a full grant; the
  // other rows pass them through, even when the status is Unknown.
  struct Case {
    ConsentStatus status;
    platform::ConsentChoices choices;
    platform::ConsentChoices told;
  };
  const Case cases[] = {
      {ConsentStatus::NotRequired, {}, platform::ConsentChoices::AllGranted()},
      {ConsentStatus::Obtained, analyticsOnly, analyticsOnly},
      {ConsentStatus::Required, {}, {}},
      {ConsentStatus::Unknown, platform::ConsentChoices::AllGranted(), platform::ConsentChoices::AllGranted()},
  };
  StoredConsent consent;
  // Declared after consent, so it is destroyed first and the registration never outlasts the
  // object it refers to.
  Korb::ConsentRegistration registration(consent);
  for (const Case& c : cases) {
    consent.status = c.status;
    consent.choices = c.choices;
    EXPECT_EQ(OrvoAnalysisManager::StoredConsent(), c.told) << platform::ConsentStatusName(c.status);
  }

  // The loop ends on a full grant. A mixed answer is put back before the managers start, so the
  // record can show both granted and denied.
  consent.status = ConsentStatus::Obtained;
  consent.choices = analyticsOnly;
  StartServices();
  SpawnManagers();
  const std::vector<simulated::Json> lines = Lines();
  ASSERT_FALSE(lines.empty());
  // The comparison is between texts, so the order of the keys matters as well as their values.
  EXPECT_EQ(
      lines[0]["params"].dump(),
      R"({"ad_storage":"denied","analytics_storage":"granted","ad_user_data":"denied","ad_personalization":"denied"})");
}

TEST_F(OrvoAnalysisManagerTest, OneManagerPerProcessAndTheGameReportsThroughIt) {
  // With no manager spawned yet, this accessor returns null and also logs an error, which the next
  // check looks for.
  EXPECT_EQ(OrvoAnalysisManager::instance(), nullptr);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "OrvoAnalysisManager instance is null."));
  EXPECT_TRUE(analytics::StartUpSettled()) << "nothing to wait for without a manager";

  StartServices();
  OrvoAnalysisManager& first = SpawnManagers();
  // The cast converts to the interface before comparing, so both sides are addresses of the same
  // base part of the object.
  EXPECT_EQ(&Korb::Pintara::GameAnalytics::Get(), static_cast<Korb::Pintara::IGameAnalytics*>(&first));
  SpawnManagers();  // a start-up scene loaded again brings its own copies
  // The first manager survives and the newcomers go. The references and subscriptions held on it
  // therefore stay valid when the scene loads again.
  EXPECT_EQ(OrvoAnalysisManager::Instance(), &first);
  EXPECT_EQ(engine::CountObjectsOfType<OrvoAnalysisManager>(), 1U);
  EXPECT_EQ(engine::CountObjectsOfType<analytics::OrvoSessionAnalyticsManager>(), 1U);

  DestroyManagers();
  EXPECT_EQ(OrvoAnalysisManager::Instance(), nullptr);
  // Get returns a reference even with no manager alive, so the test asks whether the object behind
  // it is still an OrvoAnalysisManager; the pointer form of dynamic_cast gives null when it is
  // not.
  EXPECT_EQ(dynamic_cast<OrvoAnalysisManager*>(&Korb::Pintara::GameAnalytics::Get()), nullptr);
}

}  // namespace
