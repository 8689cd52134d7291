// Rewarded videos through the game's seam: the facade's gate (the internet, the 3 s debounce, a
// video ready, the second after a close) and who gets paid: the requester whose video showed, once,
// also when the service reports the reward after the close, never anyone else.

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "ads/ads_fixture.hpp"
#include "ads/reward_ad_button.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/services/ads_facade.hpp"
#include "support/log_capture.hpp"

namespace {

using ads_test::AdFormat;
using Korb::Pintara::RewardedAdResult;
using Korb::Pintara::RewardedAds;

class RewardedTest : public ads_test::AdsFixture {
 protected:
  void SetUp() override { StartAds(); }

  // A component asking for a video, as the hint popup or the shapes screen does: what it heard.
  struct Requester {
    std::string placement;
    std::vector<RewardedAdResult> heard;
  };
  /// A requester that lives as long as the fixture: an answer may come at the wrapper's end.
  Requester& Who(std::string placement) { return requesters_.emplace_back(Requester{std::move(placement), {}}); }
  void Ask(Requester& who) {
    RewardedAds::Get().ShowRewardedAd(who.placement, [&who](RewardedAdResult result) { who.heard.push_back(result); });
  }
  void VideoReady() { mediation_.Loaded(AdFormat::Rewarded); }
  /// The video last asked to show plays: opened, then (when `watched`) its reward, then its close.
  void Play(bool watched) {
    const std::string placement = mediation_.rewardedShows.back();
    mediation_.Opened(AdFormat::Rewarded, placement);
    if (watched) mediation_.Rewarded(placement);
    mediation_.Closed(AdFormat::Rewarded, placement);
  }

  std::list<Requester> requesters_;
};

TEST_F(RewardedTest, AWatchedVideoPaysItsRequesterOnceAndTheNextRequestIsItsOwn) {
  Requester& hints = Who("main_Hints");
  Requester& shape = Who("shape_2");
  VideoReady();
  Ask(hints);
  ASSERT_EQ(mediation_.rewardedShows, std::vector<std::string>{"main_Hints"});
  Ask(shape);  // while the first is up
  EXPECT_EQ(shape.heard, std::vector<RewardedAdResult>{RewardedAdResult::Failed});
  Play(true);
  EXPECT_EQ(hints.heard, std::vector<RewardedAdResult>{RewardedAdResult::Rewarded});

  Pass(3.0);
  VideoReady();
  Ask(shape);
  Play(true);
  // Each paid for its own video only: the hints are not paid again by the shape's.
  EXPECT_EQ(hints.heard, std::vector<RewardedAdResult>{RewardedAdResult::Rewarded});
  EXPECT_EQ(shape.heard, (std::vector<RewardedAdResult>{RewardedAdResult::Failed, RewardedAdResult::Rewarded}));
}

TEST_F(RewardedTest, AVideoReportedRewardedTwicePaysOnce) {
  Requester& hints = Who("main_Hints");
  VideoReady();
  Ask(hints);
  mediation_.Opened(AdFormat::Rewarded, "main_Hints");
  mediation_.Rewarded("main_Hints");
  mediation_.Rewarded("main_Hints");
  mediation_.Closed(AdFormat::Rewarded, "main_Hints");
  mediation_.Rewarded("main_Hints");
  EXPECT_EQ(hints.heard, std::vector<RewardedAdResult>{RewardedAdResult::Rewarded});
}

TEST_F(RewardedTest, ARewardReportedAfterTheCloseIsGrantedThenOnce) {
  Requester& hints = Who("main_Hints");
  int gave = 0;
  int cancelled = 0;
  AdController::gaveRewardMethod.AddListener(Wrapper().Id(), [&gave] { ++gave; });
  AdController::cancelRewardedAdMethod.AddListener(Wrapper().Id(), [&cancelled] { ++cancelled; });
  VideoReady();
  Ask(hints);
  Play(false);
  EXPECT_EQ(hints.heard, std::vector<RewardedAdResult>{RewardedAdResult::Closed});
  EXPECT_EQ(cancelled, 1);
  Pass(0.5);
  mediation_.Rewarded("main_Hints");
  mediation_.Rewarded("main_Hints");
  EXPECT_EQ(hints.heard, (std::vector<RewardedAdResult>{RewardedAdResult::Closed, RewardedAdResult::Rewarded}));
  EXPECT_EQ(gave, 1);
}

TEST_F(RewardedTest, ALateRewardAfterTheNextVideoOpenedPaysNeitherTheOldRequesterNorTheNew) {
  Requester& hints = Who("main_Hints");
  Requester& time = Who("TimeReward");
  VideoReady();
  Ask(hints);
  Play(false);
  Pass(3.0);
  VideoReady();
  Ask(time);
  mediation_.Opened(AdFormat::Rewarded, "TimeReward");
  mediation_.Rewarded("main_Hints");  // the first video's, too late: another has shown since
  mediation_.Closed(AdFormat::Rewarded, "TimeReward");
  EXPECT_EQ(hints.heard, std::vector<RewardedAdResult>{RewardedAdResult::Closed});
  EXPECT_EQ(time.heard, std::vector<RewardedAdResult>{RewardedAdResult::Closed});
}

TEST_F(RewardedTest, AVideoNobodyAskedForPaysNobody) {
  Requester& hints = Who("main_Hints");
  VideoReady();
  testing_support::LogCapture log;
  mediation_.Opened(AdFormat::Rewarded, "somewhere");
  mediation_.Rewarded("somewhere");
  mediation_.Closed(AdFormat::Rewarded, "somewhere");
  EXPECT_TRUE(log.Contains("nobody asked for"));
  Pass(1.0);
  VideoReady();
  Ask(hints);  // the requester's own video still comes
  ASSERT_EQ(mediation_.rewardedShows.size(), 1U);
  Play(true);
  EXPECT_EQ(hints.heard, std::vector<RewardedAdResult>{RewardedAdResult::Rewarded});
}

TEST_F(RewardedTest, TheDebounceTakesAPressEvenWhenNoVideoFollowsAndLooksAgainThreeSecondsLater) {
  Requester& hints = Who("main_Hints");
  Ask(hints);  // passes the debounce; no video yet
  EXPECT_EQ(hints.heard, std::vector<RewardedAdResult>{RewardedAdResult::Failed});
  VideoReady();
  Pass(2.0);
  Ask(hints);
  EXPECT_TRUE(mediation_.rewardedShows.empty()) << "two seconds after the last press that counted";
  Pass(1.0);
  Ask(hints);
  EXPECT_EQ(mediation_.rewardedShows.size(), 1U) << "three seconds after it";
}

TEST_F(RewardedTest, WithoutTheInternetNoVideoShowsAndThePressDoesNotCount) {
  Requester& hints = Who("main_Hints");
  VideoReady();
  network_.SetInternetReachable(false);
  Ask(hints);
  EXPECT_EQ(hints.heard, std::vector<RewardedAdResult>{RewardedAdResult::Failed});
  network_.SetInternetReachable(true);
  Ask(hints);  // at once: the offline press was not the debounce's
  EXPECT_EQ(mediation_.rewardedShows.size(), 1U);
}

TEST_F(RewardedTest, TheSecondAfterAVideoClosedShowsNone) {
  Requester& hints = Who("main_Hints");
  VideoReady();
  Ask(hints);
  Pass(5.0);
  Play(true);
  VideoReady();
  Pass(0.5);
  Ask(hints);
  EXPECT_EQ(mediation_.rewardedShows.size(), 1U);
  Pass(3.0);
  Ask(hints);
  EXPECT_EQ(mediation_.rewardedShows.size(), 2U);
}

TEST_F(RewardedTest, AFailedDisplayTellsTheRequesterAndAsksTheServiceNoSoonerThanTheBackOff) {
  Requester& hints = Who("main_Hints");
  VideoReady();
  Ask(hints);
  mediation_.ShowFailed(AdFormat::Rewarded, "main_Hints");
  EXPECT_EQ(hints.heard, std::vector<RewardedAdResult>{RewardedAdResult::Failed});
  EXPECT_FALSE(AdConstants::resumeFromAds);
  Pass(1.9);
  EXPECT_EQ(mediation_.rewardedLoads, 0);
  Pass(0.2);
  EXPECT_EQ(mediation_.rewardedLoads, 1);
}

// The hint button that pays by itself: its video's reward comes back to it, and a video asked for
// through the seam meanwhile is not its.
TEST_F(RewardedTest, TheHintButtonIsPaidForItsOwnVideoOnly) {
  auto object = engine::ui::MakeButton("RewardAdButton", "+1");
  auto& button = object->AddComponent<Korb::Pintara::RewardAdButton>();
  ActiveScene().AddRoot(std::move(object));
  button.OnRewardAdLoaded();
  testing_support::LogCapture log;
  Requester& hints = Who("main_Hints");
  VideoReady();
  Ask(hints);
  Play(true);
  EXPECT_EQ(log.CountContaining("Main Reward du ga"), 0U);
  Pass(1.5);
  VideoReady();
  button.OnClick();  // no debounce of the facade's for this one
  ASSERT_EQ(mediation_.rewardedShows.back(), Korb::Pintara::RewardAdButton::kPlacement);
  Play(true);
  EXPECT_EQ(log.CountContaining("Main Reward du ga"), 1U);
  EXPECT_EQ(hints.heard, std::vector<RewardedAdResult>{RewardedAdResult::Rewarded});
}

}  // namespace
