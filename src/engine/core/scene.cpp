/*
 * Takes unborn trees in as roots of a scene, which shares their ownership, and hands each to the
 * runtime unless the scene is still being built.
 */
#include "engine/core/scene.hpp"

#include "engine/core/scene_runtime.hpp"
#include "engine/log/log.hpp"

namespace engine {

Scene::Scene(SceneRuntime& runtime, std::string name, int buildIndex)
    : runtime_(runtime), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

SceneObject* Scene::AddRoot(std::shared_ptr<SceneObject> root) {
  if (!root) return nullptr;
  // While a scene is being built its roots are not live yet, so scene_ is what shows that such a
  // root is already placed.
  if (root->parent_ != nullptr || root->live_ || root->scene_ != nullptr) {
    Log::Error("[Scene] AddRoot takes a new object; '{}' already has a place", root->name_);
    return nullptr;
  }
  SceneObject* raw = root.get();
  raw->scene_ = this;
  // A root has no parent to switch it off, so it counts as under an active one.
  raw->ApplyUnbornActivation(true);
  roots_.push_back(std::move(root));
  if (!building_) runtime_.BringAlive(*raw, *this);
  return raw;
}

SceneObject* Scene::CreateObject(std::string name) { return AddRoot(SceneObject::Make(std::move(name))); }

SceneObject* Scene::Root(std::size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }

}  // namespace engine
