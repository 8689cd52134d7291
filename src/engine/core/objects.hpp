#pragma once
// Free functions over the running engine's scenes, for game code: create, find, keep across loads.

#include <string_view>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/template.hpp"

namespace engine {

/// Builds the template's tree and attaches it under `parent` (null: a root of the active scene),
/// where it comes alive. Returns the new root, or null for an empty template or when no engine runs.
SceneObject* Instantiate(const Template& objectTemplate, SceneObject* parent = nullptr);

/// Keeps the object's whole tree alive across scene loads.
void DontDestroyOnLoad(SceneObject& object);

/// First component of type T on an active object of a loaded scene (creation order).
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
  Engine* engine = Engine::Current();
  return engine != nullptr ? engine->Runtime().FindObjectOfType<T>(includeInactive) : nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  if (Engine* engine = Engine::Current()) engine->Runtime().FindObjectsOfType<T>(out, includeInactive);
  return out;
}

template <typename T>
std::size_t CountObjectsOfType(bool includeInactive = false) {
  Engine* engine = Engine::Current();
  return engine != nullptr ? engine->Runtime().CountObjectsOfType<T>(includeInactive) : 0;
}

/// An active object by name, or by path from a root ("Canvas/Board").
SceneObject* FindObject(std::string_view nameOrPath);

}  // namespace engine
