/*
 * Claims the game screen while the active pack is not the jigsaw's and backs out of it, pausing
 * kRetryFrames calls of Play between presses. With no game manager or no active pack yet, it
 * claims nothing.
 */
#include "robot/jigsaw/other_level_strategy.hpp"

#include "game/flow/game_manager.hpp"
#include "robot/classic/classic_paths.hpp"
#include "robot/robot.hpp"
#include "ui/screens/screen_navigation.hpp"
#include "ui/ui_ids.hpp"

namespace robot::jigsaw {

bool OtherLevelStrategy::Claims() {
  if (Korb::ScreenNavigations::Get().CurrentScreenId() != Korb::ScreenIds::kGame) return false;
  const Korb::Pintara::GameManager* game =
      Korb::Pintara::GameManager::Exists() ? Korb::Pintara::GameManager::Instance() : nullptr;
  return game != nullptr && game->ActivePackInfo != nullptr && game->ActivePackInfo != game->packInfosJigsawLvls;
}

void OtherLevelStrategy::Play(Robot& robot, PlayRun& run) {
  if (retryWait_ > 0) {
    --retryWait_;
    return;
  }
  robot.PressBack();
  run.Progressed();
  retryWait_ = classic::kRetryFrames;
}

}  // namespace robot::jigsaw
