/*
 * Passes a component's requests on to the runtime of its object's scene: routines go to one
 * scheduler and timed calls to another, both filed under the component's id. The path runs from
 * component to owner to runtime, and either link may be null, so both are tested before use.
 * Without them, stopping and cancelling do nothing, queries answer false, and starting or
 * scheduling is refused with a warning.
 */
#include "engine/core/component.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/scene_runtime.hpp"
#include "engine/log/log.hpp"
#include "engine/routine/invoke_scheduler.hpp"
#include "engine/routine/routine_scheduler.hpp"

namespace engine {
namespace {
// Name() returns a reference, so the ownerless case needs a string that outlives the call.
const std::string kNoName;
}

const std::string& Component::Name() const { return owner_ != nullptr ? owner_->Name() : kNoName; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Until the component is registered only the flag changes; the runtime is not told.
  if (owner_ != nullptr && owner_->runtime_ != nullptr && registered_)
    owner_->runtime_->SetComponentEnabled(*this, enabled);
}

bool Component::IsDestroyed() const {
  // The owner counts too, so a component reads as destroyed with its object even while its own
  // flag is unset.
  return destroyed_ || !id_.IsLive() || (owner_ != nullptr && owner_->IsDestroyed());
}

bool Component::IsDestroyPending() const { return destroyPending_ || destroyed_; }

RoutineHandle Component::StartRoutine(Routine routine) {
  // The enabled flag is not tested: a disabled component on an active object can still start
  // routines.
  if (owner_ == nullptr || owner_->runtime_ == nullptr || !owner_->ActiveInHierarchy() || destroyed_) {
    Log::Warning("[Routine] Routine couldn't be started because the object '{}' is inactive", Name());
    return {};
  }
  return owner_->runtime_->Routines().Start(id_, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  // The handle alone picks the routine; this component's id is not passed, unlike in
  // StopAllRoutines.
  if (owner_ != nullptr && owner_->runtime_ != nullptr) owner_->runtime_->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (owner_ != nullptr && owner_->runtime_ != nullptr) owner_->runtime_->Routines().StopAllOwnedBy(id_);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
  return owner_ != nullptr && owner_->runtime_ != nullptr && owner_->runtime_->Routines().IsRunning(handle);
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
  InvokeRepeating(std::move(name), delaySeconds, 0.0f, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delaySeconds, float intervalSeconds,
                                std::function<void()> call) {
  // Unlike StartRoutine, this accepts an inactive object.
  if (owner_ == nullptr || owner_->runtime_ == nullptr || destroyed_) {
    Log::Warning("[Invoke] '{}' couldn't be scheduled because '{}' is not in a scene", name, Name());
    return;
  }
  owner_->runtime_->Invokes().Schedule(id_, std::move(name), delaySeconds, intervalSeconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
  if (owner_ != nullptr && owner_->runtime_ != nullptr) owner_->runtime_->Invokes().Cancel(id_, name);
}

void Component::CancelInvoke() {
  if (owner_ != nullptr && owner_->runtime_ != nullptr) owner_->runtime_->Invokes().CancelAllOwnedBy(id_);
}

bool Component::IsInvoking(std::string_view name) const {
  return owner_ != nullptr && owner_->runtime_ != nullptr && owner_->runtime_->Invokes().IsScheduled(id_, name);
}

bool Component::IsInvoking() const {
  return owner_ != nullptr && owner_->runtime_ != nullptr && owner_->runtime_->Invokes().HasAny(id_);
}

}  // namespace engine
