/*
 * Claims the frames while the shapes screen is current and queues a back press, then sits out
 * kRetryFrames calls of Play before it presses again.
 */
#include "robot/classic/shapes_offer_strategy.hpp"

#include "robot/classic/classic_paths.hpp"
#include "robot/robot.hpp"
#include "ui/screens/screen_navigation.hpp"
#include "ui/ui_ids.hpp"

namespace robot::classic {

bool ShapesOfferStrategy::Claims() {
  return Korb::ScreenNavigations::Get().CurrentScreenId() == Korb::ScreenIds::kShapes;
}

void ShapesOfferStrategy::Play(Robot& robot, PlayRun& /*run*/) {
  if (retryWait_ > 0) {
    --retryWait_;
    return;
  }
  robot.PressBack();
  retryWait_ = kRetryFrames;
}

}  // namespace robot::classic
