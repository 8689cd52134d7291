#pragma once
// Finding and calling pointer handlers. A handler that throws is logged; the event goes on.

#include <exception>

#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"

namespace engine::ui {

/// True when some active component of `object` implements Handler.
template <typename Handler>
bool HasHandler(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (component->IsActiveAndEnabled() && !component->IsDestroyPending() &&
        dynamic_cast<Handler*>(component.get()) != nullptr) {
      return true;
    }
  }
  return false;
}

/// The nearest object from `from` upwards with an active Handler, or null.
template <typename Handler>
SceneObject* FindHandlerObject(SceneObject* from) {
  for (SceneObject* node = from; node != nullptr; node = node->Parent()) {
    if (node->ActiveInHierarchy() && !node->IsDestroyPending() && HasHandler<Handler>(*node)) return node;
  }
  return nullptr;
}

/// Calls `call(handler)` on every active Handler of `object`. False when there was none.
template <typename Handler, typename Call>
bool Deliver(SceneObject* object, const char* eventName, Call&& call) {
  if (object == nullptr || !object->ActiveInHierarchy()) return false;
  bool delivered = false;
  const auto components = object->Components();  // a handler may add or remove components
  for (const auto& component : components) {
    if (!component->IsActiveAndEnabled() || component->IsDestroyPending()) continue;
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler == nullptr) continue;
    delivered = true;
    try {
      call(*handler);
    } catch (const std::exception& e) {
      Log::Error("[UI] {} failed on '{}': {}", eventName, object->Name(), e.what());
    } catch (...) {
      Log::Error("[UI] {} failed on '{}' with an unknown error", eventName, object->Name());
    }
  }
  return delivered;
}

}  // namespace engine::ui
