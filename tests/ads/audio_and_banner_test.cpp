// Leaving a level: an audio ad on the even levels from the fourth while audio ads and the game's
// sound are on, a banner otherwise; the banner out of the way while an audio ad plays and asked for
// once when it ends; and the banner's room in the layout, kept from the first request on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ads_fixture.hpp"
#include "ads/audio_ad_manager.hpp"
#include "core/settings/constant_s.hpp"
#include "support/log_capture.hpp"
#include "ui/services/banner_ads.hpp"

namespace {

using ads_test::AdFormat;
using platform::AudioAdPlaybackResult;
using platform::AudioAdRequestResult;

// Starts each test with the mediation initialised and audio ads switched on, so a test only has to
// change the condition it is about.
class AudioAndBannerTest : public ads_test::AdsFixture {
 protected:
  void SetUp() override {
    StartAds();
    Constant_s::SetShowAudioAds(true);
  }
  // What leaving level `number` asked for: "audio", "banner" (the facade's banner request) or "".
  std::string Leave(int number) {
    // The count is compared before and after the call because the fake counts Request and
    // RequestAndPlay alike; either way of asking is seen as "audio". That check comes first, so a
    // result of "audio" says nothing about a banner line in the log.
    const int audio = audio_.requests;
    testing_support::LogCapture log;
    Facade().CallForAudioAdElseBanner(number);
    if (audio_.requests != audio) return "audio";
    return log.Contains("Vanto: AdaptiveBanner") ? "banner" : "";
  }
};

// Level 2 is even but below the fourth, so it shows that both conditions are needed. No audio
// request is answered here, so no ad is playing when the next level is left.
TEST_F(AudioAndBannerTest, EvenLevelsFromTheFourthGetAnAudioAdTheOthersABanner) {
  std::vector<std::string> asked;
  for (int level = 1; level <= 8; ++level) asked.push_back(Leave(level));
  EXPECT_EQ(asked,
            (std::vector<std::string>{"banner", "banner", "banner", "audio", "banner", "audio", "banner", "audio"}));
}

TEST_F(AudioAndBannerTest, WithTheSoundOrTheAudioAdsOffTheFourthGetsABanner) {
  Constant_s::SetIsSound(false);
  EXPECT_EQ(Leave(4), "banner");
  // The sound goes back on before the audio ads go off, so each expectation rests on one switch
  // alone.
  Constant_s::SetIsSound(true);
  Constant_s::SetShowAudioAds(false);
  EXPECT_EQ(Leave(4), "banner");
}

// Follows one audio ad through request, answer, start and end. The banner goes with the answer,
// before playback starts.
TEST_F(AudioAndBannerTest, WhileAnAudioAdPlaysNoBannerIsAskedForAndWhenItEndsOneIs) {
  Facade().MyRequestFor_AdaptiveBanner();
  mediation_.Loaded(AdFormat::Banner);
  ASSERT_EQ(Leave(4), "audio");
  audio_.RequestCompleted(AudioAdRequestResult::Finished);
  EXPECT_EQ(mediation_.bannerDestroys, 1) << "an ad obtained: the banner goes";
  audio_.Started();
  EXPECT_TRUE(AudioAdManager::IsAudioAdPlaying);
  // Taken once the ad is playing, so that only later loads count. The two refused requests, from
  // leaving level 5 and from the direct call, must lead to one load at the end and not two.
  const int loads = mediation_.bannerLoads;
  EXPECT_EQ(Leave(5), "");
  Facade().MyRequestFor_AdaptiveBanner();
  EXPECT_EQ(mediation_.bannerLoads, loads) << "banner requests from anywhere wait";
  audio_.Completed(AudioAdPlaybackResult::Skipped);
  EXPECT_FALSE(AudioAdManager::IsAudioAdPlaying);
  EXPECT_EQ(mediation_.bannerLoads, loads + 1) << "asked for once, at the end";
}

class NoAudioAdTest : public AudioAndBannerTest, public ::testing::WithParamInterface<AudioAdRequestResult> {};

TEST_P(NoAudioAdTest, ARequestThatObtainsNoAdAsksForTheBannerInstead) {
  ASSERT_EQ(Leave(6), "audio");
  // Capturing starts after the level was left, so the single banner line counted must come from
  // the answer to the audio request.
  testing_support::LogCapture log;
  audio_.RequestCompleted(GetParam());
  EXPECT_EQ(log.CountContaining("Vanto: AdaptiveBanner"), 1U);
  EXPECT_FALSE(AudioAdManager::IsAudioAdPlaying);
}

// Both volume results share 3.
INSTANTIATE_TEST_SUITE_P(Results, NoAudioAdTest,
                         ::testing::Values(AudioAdRequestResult::NoAdAvailable,
                                           AudioAdRequestResult::SkippableRequestVolumeNotAudible,
                                           AudioAdRequestResult::Failed, AudioAdRequestResult::FrequencyCapReached));

// The fake reports a height of 0 for a banner that is not shown but always gives the room for a
// given set of options. The expectations before loading and after hiding hold only if the layout
// uses the latter.
TEST_F(AudioAndBannerTest, TheBannersRoomIsKeptFromTheFirstRequestThroughLoadsAndAudioAds) {
  EXPECT_EQ(Korb::BannerSpace::Pixels(Korb::BannerEdge::Bottom), 0);
  Facade().MyRequestFor_AdaptiveBanner();
  EXPECT_EQ(Korb::BannerSpace::Pixels(Korb::BannerEdge::Bottom), mediation_.bannerRoom) << "before it has loaded";
  mediation_.Loaded(AdFormat::Banner);
  Facade().MyRequestFor_HideAdaptiveBanner();  // an audio ad came
  EXPECT_FALSE(mediation_.bannerShown);
  EXPECT_EQ(Korb::BannerSpace::Pixels(Korb::BannerEdge::Bottom), mediation_.bannerRoom);
}

TEST_F(AudioAndBannerTest, AHiddenBannerLoadsAfreshAndOneThatFailsAfterAnEarlierLoadIsNotRetried) {
  Facade().MyRequestFor_AdaptiveBanner();
  EXPECT_EQ(mediation_.bannerLoads, 1);
  mediation_.LoadFailed(AdFormat::Banner);
  Facade().MyRequestFor_AdaptiveBanner();
  EXPECT_EQ(mediation_.bannerLoads, 1) << "a request while the retry waits waits for it";
  // 126 frames at 60 a second; the retry has to fall within them.
  Pass(2.1);
  EXPECT_EQ(mediation_.bannerLoads, 2) << "retried until the first banner of the run has loaded";
  mediation_.Loaded(AdFormat::Banner);
  Facade().MyRequestFor_HideAdaptiveBanner();
  Facade().MyRequestFor_AdaptiveBanner();
  EXPECT_EQ(mediation_.bannerLoads, 3) << "a fresh banner, not the old one shown again";
  mediation_.LoadFailed(AdFormat::Banner);
  // Far longer than the wait that brought the earlier retry, so an unchanged count means that none
  // was scheduled.
  Pass(70.0);
  EXPECT_EQ(mediation_.bannerLoads, 3) << "after a banner has loaded, a failure waits for the next request";
  Facade().MyRequestFor_AdaptiveBanner();
  EXPECT_EQ(mediation_.bannerLoads, 4);
}

TEST_F(AudioAndBannerTest, TheRatedPlayersBannerGoesAndComesBackWithTheNextRequest) {
  Facade().MyRequestFor_AdaptiveBanner();
  mediation_.Loaded(AdFormat::Banner);
  AdConstants::userHasRatedApp();
  // Hiding and destroying both clear this flag in the fake, so either way of removing the banner
  // passes.
  EXPECT_FALSE(mediation_.bannerShown);
  EXPECT_FALSE(AdConstants::shouldDisplayRateMenu());
  Facade().MyRequestFor_AdaptiveBanner();
  EXPECT_EQ(mediation_.bannerLoads, 2);
}

}  // namespace
