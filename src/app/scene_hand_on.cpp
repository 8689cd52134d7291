/*
 * Loads the next scene straight from Awake, or from a routine that polls readyWhen once a frame.
 * Awake picks the path, so readyWhen must be set before it runs.
 */
#include "app/scene_hand_on.hpp"

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"

namespace app {

void SceneHandOn::Awake() {
  if (readyWhen) {
    StartRoutine(WaitThenHandOn());
  } else {
    HandOn();
  }
}

engine::Routine SceneHandOn::WaitThenHandOn() {
  const double giveUpAt = engine::Time::RealtimeSinceStartup() + patienceSeconds;
  // Readiness is tested before the deadline: with 3 s of patience, a condition first found true at
  // 3.01 s still ends the wait without the log line.
  while (!readyWhen()) {
    if (engine::Time::RealtimeSinceStartup() >= giveUpAt) {
      engine::Log::Info("[SceneHandOn] Not ready after {:.1f} s; {} loads all the same", patienceSeconds, nextScene);
      break;
    }
    co_await engine::NextFrame{};
  }
  HandOn();
}

void SceneHandOn::HandOn() {
  if (engine::Engine* running = engine::Engine::Current()) running->Scenes().LoadScene(nextScene);
}

}  // namespace app
