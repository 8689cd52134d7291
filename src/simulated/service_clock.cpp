#include "simulated/service_clock.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"

namespace simulated {

ServiceClock& ServiceClock::Create(engine::SceneRuntime& world) {
  engine::SceneObject* object = world.PersistentScene().CreateObject("Simulated services");
  return object->AddComponent<ServiceClock>();
}

ServiceClock::CallId ServiceClock::After(const void* owner, double seconds, std::function<void()> call) {
  if (!IsActiveAndEnabled() || IsDestroyPending()) {
    engine::Log::Warning("[SimulatedServices] The service clock is not running: a delayed answer is lost");
    return 0;
  }
  const double delay = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, kLongestDelaySeconds);
  const CallId id = nextId_++;
  calls_[id] = Call{owner, {}, std::move(call)};
  // The routine waits before it does anything, so it is never done when StartRoutine returns.
  const engine::RoutineHandle routine = StartRoutine(RunAfter(static_cast<float>(delay), id));
  if (const auto found = calls_.find(id); found != calls_.end()) found->second.routine = routine;
  return id;
}

engine::Routine ServiceClock::RunAfter(float seconds, CallId id) {
  co_await engine::WaitForSecondsRealtime{seconds};
  Run(id);
}

void ServiceClock::Run(CallId id) {
  const auto found = calls_.find(id);
  if (found == calls_.end()) return;
  // Out of the table first: the call may schedule, cancel, or end the service that made it.
  const std::function<void()> run = std::move(found->second.run);
  calls_.erase(found);
  if (run) run();
}

void ServiceClock::Cancel(CallId id) {
  const auto found = calls_.find(id);
  if (found == calls_.end()) return;
  const engine::RoutineHandle routine = found->second.routine;
  calls_.erase(found);
  StopRoutine(routine);
}

void ServiceClock::CancelAllOf(const void* owner) {
  std::vector<CallId> ids;
  for (const auto& [id, call] : calls_) {
    if (call.owner == owner) ids.push_back(id);
  }
  for (const CallId id : ids) Cancel(id);
}

std::size_t ServiceClock::PendingCountOf(const void* owner) const {
  return static_cast<std::size_t>(
      std::count_if(calls_.begin(), calls_.end(), [owner](const auto& entry) { return entry.second.owner == owner; }));
}

void ServiceClock::OnDisable() {
  // Its routines stop with it, so what still waits would never run.
  if (!calls_.empty()) {
    engine::Log::Info("[SimulatedServices] The service clock stops with {} answers still to come", calls_.size());
  }
  calls_.clear();
}

}  // namespace simulated
