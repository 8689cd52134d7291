/*
 * Gives a routine an owner in the scene for as long as it runs. The routine is wrapped in a second
 * one that waits for it and then destroys the runner's object.
 */
#include "core/threading/routine_runner.hpp"

#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"

namespace Korb {

RoutineRunner* RoutineRunner::Start(engine::Routine routine) {
  engine::Engine* running = engine::Engine::Current();
  if (running == nullptr) {
    engine::Log::Error("[RoutineRunner] No running engine to run the routine in");
    return nullptr;
  }
  engine::SceneObject* object = running->Runtime().ActiveScene().CreateObject("routine");
  auto& runner = object->AddComponent<RoutineRunner>();
  runner.RunRoutine(std::move(routine));
  return &runner;
}

engine::RoutineHandle RoutineRunner::RunRoutine(engine::Routine routine) {
  // The handle is the wrapper's, so stopping it also cancels the clean-up.
  return StartRoutine(RunThenLeave(std::move(routine)));
}

engine::Routine RoutineRunner::RunThenLeave(engine::Routine routine) {
  // Each wrapper destroys the object when its own routine ends, so the first of two routines on
  // one runner to finish takes the runner away.
  co_await std::move(routine);
  engine::Destroy(&Object());
}

}  // namespace Korb
