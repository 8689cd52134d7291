/*
 * Hands a level of the mode's packs to the classic level strategy, with its own run object between
 * that strategy and the real run. Progress and failures pass straight through, while a report is
 * rebuilt with the mode's fields.
 */
#include "robot/challenges/mode_level_strategy.hpp"

#include "engine/core/objects.hpp"
#include "engine/ui/label.hpp"
#include "game/flow/game_manager.hpp"
#include "robot/challenges/challenge_paths.hpp"

namespace robot::challenges {

bool ModeLevelStrategy::Claims() {
  const Korb::Pintara::GameManager* game =
      Korb::Pintara::GameManager::Exists() ? Korb::Pintara::GameManager::Instance() : nullptr;
  return game != nullptr && IsModePack(mode_, game->ActivePackInfo.get()) && level_.Claims();
}

void ModeLevelStrategy::Play(Robot& robot, PlayRun& run) {
  // Has to be set before the level plays: run_ forwards everything through this pointer.
  run_.outer = &run;
  level_.Play(robot, run_);
}

void ModeLevelStrategy::ModeRun::Report(const LevelReport& report) {
  LevelReport led;
  led.level = report.level;
  led.fields["mode"] = ModeName(mode_);
  // The fields keep the order they are written in: the mode, the classic fields, then the clock.
  for (const auto& [key, value] : report.fields.items()) led.fields[key] = value;
  if (mode_ == Mode::TimeTrial) {
    const engine::SceneObject* clock = engine::FindObject(kClockText);
    const auto* label = clock != nullptr ? clock->GetComponent<engine::ui::Label>() : nullptr;
    led.fields["clock"] = label != nullptr ? label->Text() : "";
  }
  outer->Report(led);
}

}  // namespace robot::challenges
