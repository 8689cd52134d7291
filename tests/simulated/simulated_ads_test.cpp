// The simulated ad services as the game meets them: the mediation's loads and shows with their
// callbacks in order (the interstitial closable after its seconds, the rewarded video's count-down,
// its skip, a reward reported after the close), the app-open ad, the audio ad and its results, and
// ads.jsonl, which records every step and never an app key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/objects.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "services_fixture.hpp"
#include "simulated/ad_overlay.hpp"
#include "simulated/ads_record.hpp"
#include "simulated/simulated_ad_mediation.hpp"
#include "simulated/simulated_app_open_ads.hpp"
#include "simulated/simulated_audio_ads.hpp"

namespace {

using platform::AdFormat;

// Turns the mediation's callbacks into short strings in the order they arrive, so a test can
// compare a whole sequence with one EXPECT_EQ. The placement is kept for opened and rewarded;
// closes and failed shows drop it, and failed loads carry the error code instead.
struct Heard final : platform::AdMediationListener {
  void OnInitialized() override { events.emplace_back("initialized"); }
  void OnAdLoaded(AdFormat format) override {
    events.push_back(std::string("loaded ") + platform::AdFormatName(format));
  }
  void OnAdLoadFailed(AdFormat format, const platform::ServiceError& error) override {
    events.push_back(std::string("failed ") + platform::AdFormatName(format) + " " + std::to_string(error.code));
  }
  void OnAdOpened(AdFormat format, const std::string& placement) override {
    events.push_back(std::string("opened ") + platform::AdFormatName(format) + " " + placement);
  }
  void OnAdShowFailed(AdFormat format, const std::string& /*placement*/, const platform::ServiceError& /*e*/) override {
    events.push_back(std::string("show failed ") + platform::AdFormatName(format));
  }
  void OnAdClosed(AdFormat format, const std::string& /*placement*/) override {
    events.push_back(std::string("closed ") + platform::AdFormatName(format));
  }
  void OnAdRewarded(const std::string& placement) override { events.push_back("rewarded " + placement); }
  // Paid impressions go to their own list, so the expected `events` sequences have no entry for
  // them, although ads.jsonl has a "paid" step between opened and closed.
  void OnPaidImpression(const platform::PaidImpression& impression) override { paid.push_back(impression.adUnit); }
  std::vector<std::string> events;
  std::vector<std::string> paid;
};

class SimulatedAdsTest : public simulated_test::ServicesTest {
 protected:
  SimulatedAdsTest() : overlay_(&simulated::AdOverlay::Create(engine_->Runtime())) {}

  // Has to run before a test touches `mediation_`, which is null until then. The listener is added
  // before Initialize so that "initialized" is heard too, and the 0.6 s at the end give the
  // initialization time to finish.
  void Make(const std::vector<std::string>& overrides) {
    simulated::ServiceSettings settings;
    settings.ApplyOverrides(overrides);
    // Connectivity is given as a callback that reads `online_`, so a test can go offline in
    // mid-run by changing the member, without building a new mediation.
    mediation_ = std::make_unique<simulated::SimulatedAdMediation>(settings.ads, clock_, record_, overlay_,
                                                                   [this] { return online_; });
    subscription_ = mediation_->AddListener(heard_);
    platform::AdMediationSetup setup;
    // A distinctive text, so that the record test can search the written lines for it. Consent is
    // refused just below, and the interstitial test accordingly expects "Not personalised" in the
    // ad's note.
    setup.appKey = "5ecret-app-key";
    setup.consent.consentGiven = false;
    mediation_->Initialize(setup);
    RunRealSeconds(0.6);
  }
  // False means that there is no object at the path, which the tests use to show that a button has
  // not appeared yet. Click runs the handler directly, so a close can be checked right after the
  // press without running another frame.
  static bool Press(const std::string& path) {
    engine::SceneObject* button = engine::FindObject(path);
    if (button == nullptr) return false;
    button->GetComponent<engine::ui::Button>()->Click();
    return true;
  }
  // A missing object gives an empty text, so a comparison fails with a readable message instead of
  // dereferencing null.
  static std::string Text(const std::string& path) {
    engine::SceneObject* object = engine::FindObject(path);
    return object != nullptr ? object->GetComponent<engine::ui::Label>()->Text() : "";
  }
  [[nodiscard]] std::vector<simulated::Json> Lines() const {
    return simulated::JsonLinesFile::ReadAll(File(simulated::kAdsRecordName));
  }

  // Members are destroyed in reverse order, so the order here matters: the subscription ends
  // first, then the mediation goes, and after it the listener, the `online_` flag its callback
  // reads, the record and the overlay handle.
  engine::Handle<simulated::AdOverlay> overlay_;
  simulated::AdsRecord record_{File(simulated::kAdsRecordName)};
  bool online_ = true;
  Heard heard_;
  std::unique_ptr<simulated::SimulatedAdMediation> mediation_;
  platform::ListenerSubscription subscription_;
};

// The close button is bracketed in time: after one frame and 1.9 s there is none, and 0.2 s later,
// at about 2.1 s, it can be pressed.
TEST_F(SimulatedAdsTest, AnInterstitialOpensInALaterFrameAndClosesOnlyOnceItsCloseButtonIsThere) {
  Make({"ads.interstitial.fill_rate=1"});
  mediation_->LoadInterstitial();
  mediation_->LoadInterstitial();  // one at a time
  RunRealSeconds(1.6);
  ASSERT_TRUE(mediation_->IsInterstitialReady());
  // Drops the initialization and load events, so the check after ShowInterstitial sees nothing but
  // what the show itself causes.
  heard_.events.clear();
  mediation_->ShowInterstitial("level_end");
  EXPECT_TRUE(heard_.events.empty()) << "not inside the call";
  RunFrames(1);
  EXPECT_EQ(heard_.events, std::vector<std::string>{"opened interstitial level_end"});
  EXPECT_EQ(Text("SimulatedAds/Interstitial/Panel/Badge"), "SIMULATED INTERSTITIAL");
  EXPECT_NE(Text("SimulatedAds/Interstitial/Panel/Note").find("Not personalised"), std::string::npos);
  EXPECT_FALSE(Press("SimulatedAds/Interstitial/Panel/Close")) << "no close button for the first two seconds";
  RunRealSeconds(1.9);
  EXPECT_FALSE(Press("SimulatedAds/Interstitial/Panel/Close"));
  RunRealSeconds(0.2);
  EXPECT_TRUE(Press("SimulatedAds/Interstitial/Panel/Close"));
  EXPECT_EQ(heard_.events.back(), "closed interstitial");
  EXPECT_EQ(engine::FindObject("SimulatedAds/Interstitial"), nullptr);
  EXPECT_FALSE(mediation_->IsInterstitialReady()) << "used up";
}

// Scripted codes are used up one per load: the first load fails with 7, the second with 8, and the
// third finds the list empty and fills because the rate is 1. Offline, the same rate of 1 does not
// help and the load fails with 520.
TEST_F(SimulatedAdsTest, ScriptedCodesFailFirstThenTheFillRateDecidesAndOfflineNothingLoads) {
  Make({"ads.interstitial.fail_codes=[7, 8]", "ads.interstitial.fill_rate=1"});
  for (int i = 0; i < 3; ++i) {
    mediation_->LoadInterstitial();
    // Longer than a load takes, so each request has its answer before the next one is made.
    RunRealSeconds(1.6);
  }
  // Going offline after the third load has filled shows that an ad already held can still be
  // opened without a connection.
  online_ = false;
  mediation_->ShowInterstitial("x");  // the one that filled
  RunFrames(1);
  mediation_->LoadInterstitial();  // not while one shows? it loads the next: offline, it fails
  RunRealSeconds(1.6);
  const std::vector<std::string> expected{"failed interstitial 7", "failed interstitial 8", "loaded interstitial",
                                          "opened interstitial x", "failed interstitial 520"};
  std::vector<std::string> interstitial;
  // The list also holds "initialized" and may hold events of the rewarded video, which the service
  // loads by itself, so the interstitial's events are picked out before comparing.
  for (const std::string& event : heard_.events) {
    if (event.find("interstitial") != std::string::npos) interstitial.push_back(event);
  }
  EXPECT_EQ(interstitial, expected);
}

// At the full five seconds Skip gives way to Close, and the reward is reported before the close.
// In the second half the skip at two seconds yields a close and no reward.
TEST_F(SimulatedAdsTest, ARewardedVideoCountsDownAndPaysOnlyWhenWatchedToItsEnd) {
  Make({"ads.rewarded.fill_rate=1"});
  RunRealSeconds(1.6);  // the service keeps one ready by itself
  ASSERT_TRUE(mediation_->IsRewardedAvailable());
  heard_.events.clear();
  mediation_->ShowRewarded("main_Hints");
  RunFrames(1);
  EXPECT_EQ(Text("SimulatedAds/Rewarded/Panel/Countdown"), "Reward in 5");
  EXPECT_EQ(engine::FindObject("SimulatedAds/Rewarded/Panel/Close"), nullptr);
  RunRealSeconds(5.1);
  EXPECT_EQ(engine::FindObject("SimulatedAds/Rewarded/Panel/Skip"), nullptr);
  EXPECT_TRUE(Press("SimulatedAds/Rewarded/Panel/Close"));
  EXPECT_EQ(heard_.events,
            (std::vector<std::string>{"opened rewarded main_Hints", "rewarded main_Hints", "closed rewarded"}));

  // The next one, skipped: closed without a reward.
  RunRealSeconds(1.6);
  heard_.events.clear();
  mediation_->ShowRewarded("shape_2");
  RunRealSeconds(2.0);
  EXPECT_TRUE(Press("SimulatedAds/Rewarded/Panel/Skip"));
  // Leaves time for a late reward to turn up: with reward_after_close it would come half a second
  // after the close, so a full second without one shows that skipping pays nothing.
  RunRealSeconds(1.0);
  EXPECT_EQ(heard_.events, (std::vector<std::string>{"opened rewarded shape_2", "closed rewarded"}));
}

// Measured from the close: at 0.4 s the close is still the last event, and at 0.6 s the reward has
// followed it.
TEST_F(SimulatedAdsTest, WithRewardAfterCloseTheRewardComesHalfASecondAfterTheClose) {
  Make({"ads.rewarded.fill_rate=1", "ads.reward_after_close=true"});
  RunRealSeconds(1.6);
  heard_.events.clear();
  mediation_->ShowRewarded("main_Hints");
  RunRealSeconds(5.1);
  EXPECT_TRUE(Press("SimulatedAds/Rewarded/Panel/Close"));
  EXPECT_EQ(heard_.events.back(), "closed rewarded");
  RunRealSeconds(0.4);
  EXPECT_EQ(heard_.events.back(), "closed rewarded");
  RunRealSeconds(0.2);
  EXPECT_EQ(heard_.events.back(), "rewarded main_Hints");
}

// The height follows the width: 163 of 1080 and 109 of 720 are both about 15 percent. Passing
// false gives a lower banner for the same width, 131 instead of 163.
TEST_F(SimulatedAdsTest, TheBannerShowsAtTheFootAsTallAsAnAdaptiveBannerForTheWidth) {
  Make({});
  EXPECT_EQ(simulated::SimulatedAdMediation::BannerHeightFor(1080, true), 163);
  EXPECT_EQ(simulated::SimulatedAdMediation::BannerHeightFor(720, true), 109);
  EXPECT_EQ(simulated::SimulatedAdMediation::BannerHeightFor(1080, false), 131);
  mediation_->LoadBanner({});
  // The height stays 0 until the load has answered. After 1.1 s the banner is on screen and its
  // impression paid, without a call to ShowBanner.
  EXPECT_EQ(mediation_->BannerHeightPixels(), 0);
  RunRealSeconds(1.1);
  EXPECT_EQ(mediation_->BannerHeightPixels(),
            simulated::SimulatedAdMediation::BannerHeightFor(engine_->ScreenSize().width, true));
  EXPECT_NE(engine::FindObject("SimulatedAds/Banner"), nullptr);
  EXPECT_EQ(heard_.paid, std::vector<std::string>{"banner"});
  mediation_->DestroyBanner();
  EXPECT_EQ(engine::FindObject("SimulatedAds/Banner"), nullptr);
  mediation_->ShowBanner();
  EXPECT_EQ(engine::FindObject("SimulatedAds/Banner"), nullptr) << "destroyed: a new one needs a load";
}

TEST_F(SimulatedAdsTest, TheRecordHasEveryStepAndNeverTheAppKey) {
  Make({"ads.interstitial.fill_rate=1", "ads.rewarded.fill_rate=0"});
  mediation_->LoadInterstitial();
  RunRealSeconds(1.6);
  mediation_->ShowInterstitial("p");
  // Past the two seconds after which Close appears. The result of the press is not checked here,
  // but without it "closed" would be missing from the expected steps.
  RunRealSeconds(2.1);
  Press("SimulatedAds/Interstitial/Panel/Close");
  std::vector<std::string> steps;
  for (const simulated::Json& line : Lines()) {
    // Searches the whole serialized line, so the key would be found under whatever field it was
    // written. The initialize line says "set" in its place.
    EXPECT_EQ(line.dump().find("5ecret-app-key"), std::string::npos) << line.dump();
    if (line["format"] == "interstitial") steps.push_back(line["event"].get<std::string>());
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"load", "loaded", "show", "opened", "paid", "closed"}));
  EXPECT_EQ(Lines().front()["event"], "initialize");
  EXPECT_EQ(Lines().front()["app_key"], "set");
}

// Results are written as the numbers of their enum values. In the test below, request 1 is the one
// that leads to playback, completed 0 is an ad that ran to its end and completed 1 one that was
// skipped.
struct AudioHeard final : platform::AudioAdListener {
  void OnAudioAdRequestCompleted(platform::AudioAdRequestResult result, const platform::AudioAd& /*ad*/) override {
    events.push_back("request " + std::to_string(static_cast<int>(result)));
  }
  void OnAudioAdPlaybackStarted(const platform::AudioAd& /*ad*/) override { events.emplace_back("started"); }
  void OnAudioAdPlaybackCompleted(platform::AudioAdPlaybackResult result) override {
    events.push_back("completed " + std::to_string(static_cast<int>(result)));
  }
  void OnSkipButtonAvailable() override { events.emplace_back("skippable"); }
  std::vector<std::string> events;
};

// The four scripted codes come back as 5, 3, 2 and 4: the first two unchanged, 1001 as result 2
// and 99 as result 4. With the list used up, the fifth request follows the fill rate of 1 and
// plays.
TEST_F(SimulatedAdsTest, AnAudioAdPlaysItsSecondsAndScriptedCodesAreTheSdksRequestResults) {
  simulated::ServiceSettings settings;
  settings.ApplyOverrides({"ads.audio.fill_rate=1", "ads.audio.fail_codes=[5, 3, 1001, 99]"});
  simulated::SimulatedAudioAds audio(settings.ads, clock_, record_, overlay_, [] { return true; });
  AudioHeard heard;
  // Declared after the service and the listener, so it is destroyed before both and no callback
  // can reach a listener that is gone.
  const platform::ListenerSubscription subscription = audio.AddListener(heard);
  for (int i = 0; i < 4; ++i) {
    audio.RequestAndPlay();
    RunRealSeconds(1.1);
  }
  EXPECT_EQ(heard.events, (std::vector<std::string>{"request 5", "request 3", "request 2", "request 4"}));
  heard.events.clear();
  audio.RequestAndPlay();
  RunRealSeconds(1.1);
  EXPECT_TRUE(audio.IsPlaying());
  EXPECT_NE(engine::FindObject("SimulatedAds/AudioAd"), nullptr);
  // Counted from the request, the ad still plays at 4.1 s and has ended by 5.1 s, and its overlay
  // goes with it.
  RunRealSeconds(3.0);
  EXPECT_TRUE(audio.IsPlaying());
  RunRealSeconds(1.0);
  EXPECT_FALSE(audio.IsPlaying());
  EXPECT_EQ(heard.events, (std::vector<std::string>{"request 1", "started", "skippable", "completed 0"}));
  EXPECT_EQ(engine::FindObject("SimulatedAds/AudioAd"), nullptr);

  heard.events.clear();
  audio.RequestAndPlay();
  // At 1.5 s after the request Skip has no effect; by 3.1 s the skip button is there and ends the
  // ad.
  RunRealSeconds(1.5);
  audio.Skip();  // before it may: nothing
  EXPECT_TRUE(audio.IsPlaying());
  RunRealSeconds(1.6);
  EXPECT_TRUE(Press("SimulatedAds/AudioAd/Skip"));
  EXPECT_EQ(heard.events.back(), "completed 1");
}

// The scripted code 2 uses up the first load, so the ad held comes from "unit-2". Its close button
// is missing 2.9 s after Show and present at 3.1 s, and closing uses the ad up.
TEST_F(SimulatedAdsTest, AnAppOpenAdIsHeldShownAndClosedAfterItsSeconds) {
  simulated::ServiceSettings settings;
  settings.ApplyOverrides({"ads.app_open.fill_rate=1", "ads.app_open.fail_codes=[2]"});
  simulated::SimulatedAppOpenAds ads(settings.ads, clock_, record_, overlay_, [] { return true; });
  ads.Load("unit-1");
  RunRealSeconds(1.1);
  EXPECT_FALSE(ads.HasAd()) << "the scripted failure";
  ads.Load("unit-2");
  RunRealSeconds(1.1);
  ASSERT_TRUE(ads.HasAd());
  EXPECT_TRUE(ads.AdLoadedAtUnixSeconds().has_value());
  ads.Show();
  RunRealSeconds(2.9);
  EXPECT_FALSE(Press("SimulatedAds/AppOpen/Panel/Close"));
  RunRealSeconds(0.2);
  EXPECT_TRUE(Press("SimulatedAds/AppOpen/Panel/Close"));
  EXPECT_FALSE(ads.HasAd());
  EXPECT_FALSE(ads.IsShowing());
}

}  // namespace
