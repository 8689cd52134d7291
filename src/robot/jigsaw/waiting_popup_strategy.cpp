#include "robot/jigsaw/waiting_popup_strategy.hpp"

#include "game/services/ads_facade.hpp"
#include "robot/classic/classic_paths.hpp"
#include "robot/jigsaw/jigsaw_paths.hpp"
#include "robot/robot.hpp"
#include "robot/tap_through_popup.hpp"

namespace robot::jigsaw {

bool WaitingPopupStrategy::Claims() { return TapThroughPopup::IsOpen(kWaitPopup); }

void WaitingPopupStrategy::Play(Robot& robot, PlayRun& run) {
  watching_ = Korb::Pintara::RewardedAds::Get().IsShowingRewardedAd();
  if (watching_) {
    // Its seconds run down on the video's panel: the game is moving.
    run.Progressed();
    return;
  }
  robot.TapWhenReady(kPlayNow, {.patienceSeconds = -1.0, .readingFrames = classic::kReadingFrames})
      .OnDone([&run](bool tapped) {
        if (tapped) {
          run.Progressed();
        } else {
          run.Fail(std::string(kPlayNow) + " has no place on the screen");
        }
      });
}

std::string WaitingPopupStrategy::Doing() const {
  return watching_ ? "watching the video for the next picture" : "waiting to tap " + std::string(kPlayNow);
}

}  // namespace robot::jigsaw
