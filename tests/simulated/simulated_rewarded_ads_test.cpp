// The simulated rewarded videos as a caller meets them through the game's seam: the wait while a
// video loads, one video at a time, each request answered exactly once (also when the service goes
// away mid-video), and a paused game still playing its video.

#include <gtest/gtest.h>

#include <vector>

#include "engine/time/time.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/services/ads_facade.hpp"
#include "simulated/simulated_video_panel.hpp"
#include "support/engine_fixture.hpp"
#include "ui/screens/scene_parts.hpp"

namespace {

using Korb::Pintara::RewardedAdResult;
using Korb::Pintara::RewardedAds;

class SimulatedRewardedAdsTest : public testing_support::EngineFixture {
 protected:
  SimulatedRewardedAdsTest() {
    auto canvas = engine::ui::MakeCanvas("Canvas");
    Korb::SceneParts parts{ActiveScene(),
                           *canvas,
                           *managers_,
                           managers_->AddComponent<Korb::ScreenManager>(),
                           managers_->AddComponent<Korb::PopupManager>(),
                           ""};
    service_ = &simulated::AddSimulatedRewardedAds(parts);
    service_->fillRate = 1.0f;
    canvas_ = canvas.get();
    ActiveScene().AddRoot(std::move(canvas));
    RunFrames(1);
  }
  Korb::Pintara::IRewardedAds::Done Record() {
    return [this](RewardedAdResult result) { results_.push_back(result); };
  }

  std::shared_ptr<engine::SceneObject> managers_ = engine::SceneObject::Make("Managers");  // not in the scene
  simulated::SimulatedRewardedAds* service_ = nullptr;
  engine::SceneObject* canvas_ = nullptr;
  std::vector<RewardedAdResult> results_;
};

TEST_F(SimulatedRewardedAdsTest, OneVideoAtATimeEachAnsweredOnceAfterItsLoadAndItsLength) {
  ASSERT_EQ(&RewardedAds::Get(), service_) << "registered at start-up";
  RewardedAds::Get().ShowRewardedAd("shape_1", Record());
  EXPECT_TRUE(RewardedAds::Get().IsShowingRewardedAd());
  RewardedAds::Get().ShowRewardedAd("shape_2", Record());
  EXPECT_EQ(results_, std::vector<RewardedAdResult>{RewardedAdResult::Failed}) << "the second is refused at once";
  engine::Time::SetTimeScale(0.0f);                           // a paused game: the video plays on
  for (int frame = 0; frame < 60 * 5; ++frame) RunFrames(1);  // 5 s: loaded, not yet watched
  EXPECT_EQ(results_.size(), 1U);
  EXPECT_TRUE(service_->panel->ActiveSelf());
  for (int frame = 0; frame < 60 * 2; ++frame) RunFrames(1);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(results_, (std::vector<RewardedAdResult>{RewardedAdResult::Failed, RewardedAdResult::Rewarded}));
  EXPECT_FALSE(RewardedAds::Get().IsShowingRewardedAd());
  EXPECT_FALSE(service_->panel->ActiveSelf());
  RunGameSeconds(10.0);
  EXPECT_EQ(results_.size(), 2U) << "answered once";
}

TEST_F(SimulatedRewardedAdsTest, AServiceGoneMidVideoAnswersFailedAndTheSeamFallsBackToNoVideos) {
  RewardedAds::Get().ShowRewardedAd("shape_3", Record());
  RunGameSeconds(1.5);
  engine::Destroy(canvas_);
  RunFrames(2);
  EXPECT_EQ(results_, std::vector<RewardedAdResult>{RewardedAdResult::Failed});
  EXPECT_FALSE(RewardedAds::HasProvider());
  RewardedAds::Get().ShowRewardedAd("shape_3", Record());
  EXPECT_EQ(results_, (std::vector<RewardedAdResult>{RewardedAdResult::Failed, RewardedAdResult::Failed}));
}

}  // namespace
