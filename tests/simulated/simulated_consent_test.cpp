// The simulated consent form: where consent is required the update says so and a form shows; the
// player's answer on it (consent, do not consent, or their own choice per purpose) is kept in the
// data folder for the next launch; where it is not required there is no form; offline the update
// fails; and the automatic answers of the settings.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/objects.hpp"
#include "engine/ui/button.hpp"
#include "services_fixture.hpp"
#include "simulated/ad_overlay.hpp"
#include "simulated/ads_record.hpp"
#include "simulated/simulated_consent.hpp"

namespace {

using platform::ConsentPurpose;
using platform::ConsentStatus;

class SimulatedConsentTest : public simulated_test::ServicesTest {
 protected:
  SimulatedConsentTest() : overlay_(&simulated::AdOverlay::Create(engine_->Runtime())) {}

  // The state file has the same name and folder for every object made within a test, so a second
  // Make stands for the next launch and finds what the first one saved.
  std::unique_ptr<simulated::SimulatedConsent> Make(const std::vector<std::string>& overrides = {}) {
    simulated::ServiceSettings settings;
    settings.ApplyOverrides(overrides);
    return std::make_unique<simulated::SimulatedConsent>(settings.consent, File(simulated::kConsentStateName), clock_,
                                                         record_, overlay_, [this] { return online_; });
  }
  // Update, load and show; `outcome` hears how each step went.
  void ShowForm(simulated::SimulatedConsent& consent, std::vector<std::string>& outcome) {
    // Makes a callback that notes the step's name and whether an error came with it. `outcome` is
    // captured by reference and must outlive the consent object's pending callbacks, since
    // "dismissed" arrives after this method has returned.
    auto note = [&outcome](const char* step) {
      return [&outcome, step](const std::optional<platform::ServiceError>& error) {
        outcome.push_back(std::string(step) + (error ? " failed" : " ok"));
      };
    };
    consent.RequestInfoUpdate({}, note("update"));
    RunRealSeconds(0.6);
    // With no form to show, the sequence stops here, which is why the tests without a requirement
    // or without a connection expect a single "update" entry.
    if (!consent.IsFormAvailable()) return;
    consent.LoadForm(note("load"));
    RunRealSeconds(0.6);
    // Returns with the form open: "dismissed" is noted once the form has been answered, by a
    // button or by the settings.
    consent.ShowForm(note("dismissed"));
    RunFrames(1);
  }
  static bool Press(const std::string& path) {
    engine::SceneObject* button = engine::FindObject(path);
    if (button == nullptr) return false;
    button->GetComponent<engine::ui::Button>()->Click();
    return true;
  }

  engine::Handle<simulated::AdOverlay> overlay_;
  simulated::AdsRecord record_{File(simulated::kAdsRecordName)};
  bool online_ = true;
};

// Manage replaces the first form with one that has a switch for each purpose. The switches start
// off, so one press grants analytics storage, two presses leave ad storage denied, and Confirm
// saves the result.
TEST_F(SimulatedConsentTest, ThePlayersOwnChoicesAreAnsweredAndKeptForTheNextLaunch) {
  auto consent = Make();
  EXPECT_EQ(consent->Status(), ConsentStatus::Unknown);
  std::vector<std::string> outcome;
  ShowForm(*consent, outcome);
  EXPECT_EQ(consent->Status(), ConsentStatus::Required);
  ASSERT_NE(engine::FindObject("SimulatedAds/Consent/Panel/Badge"), nullptr);
  ASSERT_TRUE(Press("SimulatedAds/Consent/Panel/Manage"));
  EXPECT_EQ(engine::FindObject("SimulatedAds/Consent"), nullptr);
  ASSERT_TRUE(Press("SimulatedAds/ConsentOptions/Panel/analytics_storage"));
  ASSERT_TRUE(Press("SimulatedAds/ConsentOptions/Panel/ad_storage"));
  ASSERT_TRUE(Press("SimulatedAds/ConsentOptions/Panel/ad_storage"));  // and off again
  ASSERT_TRUE(Press("SimulatedAds/ConsentOptions/Panel/Confirm"));
  // Gives the dismissal a frame in which to be reported before `outcome` is compared.
  RunFrames(1);
  EXPECT_EQ(outcome, (std::vector<std::string>{"update ok", "load ok", "dismissed ok"}));
  EXPECT_EQ(engine::FindObject("SimulatedAds/ConsentOptions"), nullptr);
  platform::ConsentChoices expected;
  expected.Set(ConsentPurpose::AnalyticsStorage, true);
  EXPECT_EQ(consent->Choices(), expected);
  EXPECT_EQ(consent->Status(), ConsentStatus::Obtained);

  // The first object is destroyed before the next is made, so the status and choices checked below
  // can come only from the saved file. No update or form is run for them.
  consent.reset();
  auto next = Make();  // the next launch
  EXPECT_EQ(next->Status(), ConsentStatus::Obtained);
  EXPECT_EQ(next->Choices(), expected);
}

TEST_F(SimulatedConsentTest, ConsentGrantsEveryPurposeAndDoNotConsentNone) {
  for (const char* button : {"Consent", "Refuse"}) {
    SCOPED_TRACE(button);
    auto consent = Make();
    // Both rounds share one folder, so the second would start with the answer saved by the first.
    // Reset forgets it, and the form is asked for again.
    consent->Reset();
    std::vector<std::string> outcome;
    ShowForm(*consent, outcome);
    ASSERT_TRUE(Press(std::string("SimulatedAds/Consent/Panel/") + button));
    RunFrames(1);
    EXPECT_EQ(outcome.back(), "dismissed ok");
    // A default ConsentChoices has nothing granted, which makes it the expected value after
    // refusing.
    EXPECT_EQ(consent->Choices(),
              std::string(button) == "Consent" ? platform::ConsentChoices::AllGranted() : platform::ConsentChoices{});
  }
}

TEST_F(SimulatedConsentTest, WhereItIsNotRequiredThereIsNoFormAndOfflineTheUpdateFails) {
  auto free = Make({"consent.required=false"});
  std::vector<std::string> outcome;
  ShowForm(*free, outcome);
  EXPECT_EQ(free->Status(), ConsentStatus::NotRequired);
  EXPECT_EQ(outcome, std::vector<std::string>{"update ok"});
  free.reset();

  // The flag is read through the callback given in Make, so it is in force for the update below.
  // The failed update leaves the status at Unknown, not at NotRequired, so the two cases can be
  // told apart.
  online_ = false;
  auto offline = Make();
  outcome.clear();
  offline->Reset();
  ShowForm(*offline, outcome);
  EXPECT_EQ(outcome, std::vector<std::string>{"update failed"});
  EXPECT_EQ(offline->Status(), ConsentStatus::Unknown);
}

// No button is pressed here: the form is visible one frame after it is shown and has answered
// itself 0.6 s later. The status is Obtained even though everything was rejected, because it says
// that an answer exists, not what it was.
TEST_F(SimulatedConsentTest, TheSettingsCanAnswerTheFormByThemselves) {
  auto consent = Make({"consent.answer=reject_all"});
  std::vector<std::string> outcome;
  ShowForm(*consent, outcome);
  EXPECT_NE(engine::FindObject("SimulatedAds/Consent"), nullptr) << "shown while it answers";
  RunRealSeconds(0.6);
  EXPECT_EQ(outcome.back(), "dismissed ok");
  EXPECT_EQ(consent->Choices(), platform::ConsentChoices{});
  EXPECT_EQ(consent->Status(), ConsentStatus::Obtained);
}

}  // namespace
