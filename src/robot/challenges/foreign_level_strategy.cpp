/*
 * Presses back while the game screen shows a level from outside the mode's packs, and again after
 * a pause as long as that holds.
 */
#include "robot/challenges/foreign_level_strategy.hpp"

#include "game/flow/game_manager.hpp"
#include "robot/classic/classic_paths.hpp"
#include "robot/robot.hpp"
#include "ui/screens/screen_navigation.hpp"
#include "ui/ui_ids.hpp"

namespace robot::challenges {

bool ForeignLevelStrategy::Claims() {
  if (Korb::ScreenNavigations::Get().CurrentScreenId() != Korb::ScreenIds::kGame) return false;
  const Korb::Pintara::GameManager* game =
      Korb::Pintara::GameManager::Exists() ? Korb::Pintara::GameManager::Instance() : nullptr;
  return game != nullptr && game->ActivePackInfo != nullptr && !IsModePack(mode_, game->ActivePackInfo.get());
}

void ForeignLevelStrategy::Play(Robot& robot, PlayRun& run) {
  // Counts calls: after a press, 30 calls only count down and the 31st presses again.
  if (retryWait_ > 0) {
    --retryWait_;
    return;
  }
  robot.PressBack();
  run.Progressed();
  retryWait_ = classic::kRetryFrames;
}

}  // namespace robot::challenges
