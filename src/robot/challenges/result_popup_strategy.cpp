/*
 * Taps on from the level-complete popup once a button has been ready for enough calls in a row,
 * counted in reading_.
 */
#include "robot/challenges/result_popup_strategy.hpp"

#include "engine/core/objects.hpp"
#include "robot/challenges/challenge_paths.hpp"
#include "robot/classic/classic_paths.hpp"
#include "robot/robot.hpp"
#include "robot/tap_through_popup.hpp"

namespace robot::challenges {

bool ResultPopupStrategy::Claims() { return TapThroughPopup::IsOpen(kResultPopup); }

void ResultPopupStrategy::Play(Robot& robot, PlayRun& run) {
  engine::SceneObject* onward = nullptr;
  for (const char* path : {kNextButton, kMenuButton}) {
    engine::SceneObject* button = engine::FindObject(path);
    // Next is looked at first, so it wins when both are ready.
    if (onward == nullptr && Robot::IsReadyToTap(button)) onward = button;
  }
  // The count only rises while a button is ready: 19 calls return, the 20th taps, and a call
  // without a ready button starts it over.
  if (onward == nullptr || ++reading_ < classic::kReadingFrames) {
    if (onward == nullptr) reading_ = 0;
    return;
  }
  reading_ = 0;
  robot.Tap(*onward).OnDone([&run](bool tapped) {
    if (tapped) {
      run.Progressed();
    } else {
      run.Fail("the way on from the result has no place on the screen");
    }
  });
}

}  // namespace robot::challenges
