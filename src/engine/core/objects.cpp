/*
 * Gives game code free functions that look up the current engine on each call and pass the work to
 * its scene runtime; with no engine they return null or do nothing.
 */
#include "engine/core/objects.hpp"

#include "engine/log/log.hpp"

namespace engine {

SceneObject* Instantiate(const Template& objectTemplate, SceneObject* parent) {
  Engine* engine = Engine::Current();
  if (engine == nullptr) {
    Log::Error("[Engine] Instantiate of '{}' without a running engine", objectTemplate.Name());
    return nullptr;
  }
  std::shared_ptr<SceneObject> tree = objectTemplate.Build();
  if (!tree) {
    Log::Error("[Engine] Instantiate of an empty template '{}'", objectTemplate.Name());
    return nullptr;
  }
  // Under a live parent the tree comes alive inside AddChild; a destroyed parent makes AddChild
  // log an error and return null, and the new tree is dropped.
  if (parent != nullptr) return parent->AddChild(std::move(tree));
  return engine->Runtime().ActiveScene().AddRoot(std::move(tree));
}

void DontDestroyOnLoad(SceneObject& object) {
  if (Engine* engine = Engine::Current()) engine->Runtime().MarkPersistent(object);
}

SceneObject* FindObject(std::string_view nameOrPath) {
  Engine* engine = Engine::Current();
  return engine != nullptr ? engine->Runtime().FindObject(nameOrPath) : nullptr;
}

}  // namespace engine
