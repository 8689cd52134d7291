/*
 * Gets past the waiting popup by tapping its button for a video and, while one is showing,
 * reporting progress. The count of taps asked for runs over the whole time the popup is open and
 * fails the run at kMostVideos.
 */
#include "robot/jigsaw/waiting_popup_strategy.hpp"

#include <string>

#include "game/services/ads_facade.hpp"
#include "robot/classic/classic_paths.hpp"
#include "robot/jigsaw/jigsaw_paths.hpp"
#include "robot/robot.hpp"
#include "robot/tap_through_popup.hpp"

namespace robot::jigsaw {

bool WaitingPopupStrategy::Claims() {
  const bool open = TapThroughPopup::IsOpen(kWaitPopup);
  // Claims also ends the count: the first check that finds the popup closed gives the next one its
  // full kMostVideos tries.
  if (!open) asked_ = 0;
  return open;
}

void WaitingPopupStrategy::Play(Robot& robot, PlayRun& run) {
  watching_ = Korb::Pintara::RewardedAds::Get().IsShowingRewardedAd();
  if (watching_) {
    // Its seconds run down on the video's panel: the game is moving.
    run.Progressed();
    return;
  }
  if (asked_ >= kMostVideos) {
    return run.Fail(std::to_string(asked_) + " videos asked for and the next picture has not started");
  }
  ++asked_;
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
