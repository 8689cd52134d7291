// The player's consent: decided from the consent service's answer (not required: granted; required
// or obtained: the player's own choices; unknown: denied), the same answer to the ad mediation and
// to analytics, and the first scene's flow, whose every path ends in one scene change.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/ads_fixture.hpp"
#include "ads/app_tracking.hpp"
#include "ads/player_consent.hpp"
#include "engine/core/scene.hpp"
#include "support/log_capture.hpp"

namespace {

using platform::ConsentChoices;
using platform::ConsentPurpose;
using platform::ConsentStatus;

// One purpose granted and the rest left at their default. It differs from both the empty choices
// and AllGranted, so a test can tell the player's own answer from a blanket yes or no.
ConsentChoices OnlyAnalytics() {
  ConsentChoices choices;
  choices.Set(ConsentPurpose::AnalyticsStorage, true);
  return choices;
}

// The choices passed in differ from the expected result wherever the status alone must decide: one
// purpose for NotRequired, everything for Unknown.
TEST(PlayerConsentTest, EachTypeFollowsTheServicesAnswer) {
  const ConsentChoices player = OnlyAnalytics();
  EXPECT_EQ(ads::PlayerConsent::Decide(ConsentStatus::NotRequired, player), ConsentChoices::AllGranted());
  EXPECT_EQ(ads::PlayerConsent::Decide(ConsentStatus::Required, player), player);
  EXPECT_EQ(ads::PlayerConsent::Decide(ConsentStatus::Obtained, player), player);
  EXPECT_EQ(ads::PlayerConsent::Decide(ConsentStatus::Unknown, ConsentChoices::AllGranted()), ConsentChoices{});
}

TEST(PlayerConsentTest, APlayerWhoDoesNotConsentGetsAdsThatAreNotPersonalised) {
  EXPECT_TRUE(ads::PlayerConsent::ForMediation(ConsentChoices::AllGranted(), false).consentGiven);
  EXPECT_FALSE(ads::PlayerConsent::ForMediation(ConsentChoices::AllGranted(), false).doNotSell);
  EXPECT_FALSE(ads::PlayerConsent::ForMediation(OnlyAnalytics(), false).consentGiven);
  EXPECT_TRUE(ads::PlayerConsent::ForMediation(OnlyAnalytics(), false).doNotSell);
  // Refusing this single purpose is enough to lose the consent passed to the mediation, even with
  // all others granted.
  ConsentChoices allButPersonalisation = ConsentChoices::AllGranted();
  allButPersonalisation.Set(ConsentPurpose::AdPersonalization, false);
  EXPECT_FALSE(ads::PlayerConsent::ForMediation(allButPersonalisation, false).consentGiven);
  // The second argument comes through as the child flag, here with no purpose granted at all.
  EXPECT_TRUE(ads::PlayerConsent::ForMediation({}, true).childDirected);
}

// The first scene over a fake ads SDK and consent service, and a scene after it.
class ConsentFlowTest : public ads_test::AdsFixture {
 protected:
  // Plays the start of the ads SDK by hand: the scene must have left its completion with the fake,
  // which is then called with adapter statuses, or with nullopt for a failed start. The assertion
  // inside ends only this helper, not the calling test.
  void RunFirstScene(bool mobileAdsStarts) {
    engine_->Scenes().AddToBuild(
        "first", [](engine::Scene& scene) { scene.CreateObject("ConsentFlow")->AddComponent<ads::AppTracking>(); });
    // The scene's builder does the counting, so nextLoads_ is the number of times the flow changed
    // to the next scene.
    engine_->Scenes().AddToBuild("next", [this](engine::Scene& /*scene*/) { ++nextLoads_; });
    engine_->Scenes().LoadScene("first");
    RunFrames(1);
    ASSERT_TRUE(appOpen_.pendingInit) << "the ads SDK is started first";
    // Moved out before it is called, so the fake no longer holds the completion while the flow
    // runs on from it.
    auto done = std::move(appOpen_.pendingInit);
    done(mobileAdsStarts ? std::optional<std::vector<platform::AdapterStatus>>({{"network", true, "Ready"}})
                         : std::nullopt);
    // The fake consent service answers inside each call, so no frames are spent waiting for it and
    // two are enough to reach the next scene.
    RunFrames(2);
  }
  int nextLoads_ = 0;
};

TEST_F(ConsentFlowTest, AFormAnsweredGivesThePlayersChoicesToAnalyticsAndTheMediationAndIsNotShownAgain) {
  consent_.status = ConsentStatus::Required;
  consent_.answer = OnlyAnalytics();
  RunFirstScene(true);
  EXPECT_EQ(consent_.formShows, 1);
  EXPECT_EQ(nextLoads_, 1);
  EXPECT_TRUE(ads::AppTrackingConstants::hasShownAppTracking());
  ASSERT_EQ(analytics_.consents.size(), 1U);
  EXPECT_EQ(analytics_.consents[0], OnlyAnalytics()) << "the player's answer, not everything granted";
  // The mediation is set up only after the flow has ended, so its consent must come from what the
  // flow left behind. Analytics alone was granted, hence no consent for personalised ads.
  StartAds();  // the start-up scene's wrapper
  EXPECT_FALSE(mediation_.setup.consent.consentGiven);
  EXPECT_TRUE(mediation_.setup.consent.doNotSell);
}

// One path through the flow. The defaults describe a start where the SDK works and a form is
// required, so a case names only what differs. The fields from `updates` on are the expected
// results, the ones before them the conditions.
struct FlowCase {
  std::string name;
  bool mobileAdsStarts = true;
  bool alreadyShown = false;
  bool offline = false;  // the update fails
  bool required = true;
  bool loadFails = false;
  bool showFails = false;
  int updates = 1;
  int shows = 0;
  bool shownAfter = false;
  ConsentChoices granted;
};

class ConsentFlowPathTest : public ConsentFlowTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(ConsentFlowPathTest, EveryPathEndsInOneSceneChangeWithTheConsentTheServiceGave) {
  const FlowCase& flow = GetParam();
  ads::AppTrackingConstants::setAppTracking(flow.alreadyShown);
  // Offline, a first-time player stays at Unknown, which is decided as denied. The fake's update
  // does not change the status, so the other first-time cases get theirs set below before the flow
  // begins.
  consent_.status = flow.alreadyShown ? ConsentStatus::Obtained : ConsentStatus::Unknown;
  if (flow.alreadyShown) consent_.choices = OnlyAnalytics();
  if (flow.offline) consent_.updateError = platform::ServiceError{2, "offline"};
  if (!flow.offline && !flow.alreadyShown)
    consent_.status = flow.required ? ConsentStatus::Required : ConsentStatus::NotRequired;
  consent_.formAvailable = flow.required;
  if (flow.loadFails) consent_.loadError = platform::ServiceError{3, "no form"};
  if (flow.showFails) consent_.showError = platform::ServiceError{4, "cannot show"};
  // Everything would be granted if the form were answered, so a case that expects empty choices
  // also shows that no answer was taken from a form that failed.
  consent_.answer = ConsentChoices::AllGranted();
  testing_support::LogCapture log;
  RunFirstScene(flow.mobileAdsStarts);
  EXPECT_EQ(nextLoads_, 1);
  EXPECT_EQ(consent_.updates, flow.updates);
  EXPECT_EQ(consent_.formShows, flow.shows);
  EXPECT_EQ(ads::AppTrackingConstants::hasShownAppTracking(), flow.shownAfter);
  ASSERT_EQ(analytics_.consents.size(), 1U);
  EXPECT_EQ(analytics_.consents[0], flow.granted);
}

// A form that cannot be shown still counts as one show, because the fake counts before it looks at
// the error. The last argument takes the test name from the case; GoogleTest needs these to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, ConsentFlowPathTest,
    ::testing::Values(FlowCase{.name = "AdsSdkFails", .mobileAdsStarts = false, .updates = 0, .granted = {}},
                      FlowCase{.name = "AlreadyAnswered",
                               .alreadyShown = true,
                               .updates = 0,
                               .shownAfter = true,
                               .granted = OnlyAnalytics()},
                      FlowCase{.name = "Offline", .offline = true, .granted = {}},
                      FlowCase{.name = "NotRequired", .required = false, .granted = ConsentChoices::AllGranted()},
                      FlowCase{.name = "FormDoesNotLoad", .loadFails = true, .granted = {}},
                      FlowCase{.name = "FormDoesNotShow", .showFails = true, .shows = 1, .granted = {}},
                      FlowCase{
                          .name = "Answered", .shows = 1, .shownAfter = true, .granted = ConsentChoices::AllGranted()}),
    [](const auto& tested) { return tested.param.name; });

TEST_F(ConsentFlowTest, TheAppKeyReachesTheMediationAndNoLogLine) {
  ads::AdsConfig config;
  config.appKey = "k3y-0f-the-app-5ecret";
  // Capturing begins before the managers are made, so the lines of their start are searched too.
  testing_support::LogCapture log;
  StartAds(config);
  // Shows that the key was really in use during the captured start; without it, a key that was
  // dropped on the way would also pass the search below.
  EXPECT_EQ(mediation_.setup.appKey, config.appKey);
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(config.appKey), std::string::npos) << line.text;
}

}  // namespace
