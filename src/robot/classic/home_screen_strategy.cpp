#include "robot/classic/home_screen_strategy.hpp"

#include "engine/core/objects.hpp"
#include "robot/classic/classic_paths.hpp"
#include "robot/robot.hpp"
#include "ui/screens/screen_navigation.hpp"
#include "ui/ui_ids.hpp"

namespace robot::classic {

bool HomeScreenStrategy::Claims() {
  // Behind the first start's loading cover the game is on its way into a level by itself.
  return Korb::ScreenNavigations::Get().CurrentScreenId() == Korb::ScreenIds::kMain &&
         engine::FindObject(kLoadingCover) == nullptr;
}

void HomeScreenStrategy::Play(Robot& robot, PlayRun& run) {
  if (retryWait_ > 0) {
    --retryWait_;
    return;
  }
  engine::SceneObject* play = engine::FindObject(kPlayButton);
  if (play == nullptr) return;
  robot.Tap(*play).OnDone([&run](bool tapped) {
    if (!tapped) run.Fail("PLAY has no place on the screen");
  });
  retryWait_ = kRetryFrames;
}

}  // namespace robot::classic
