#pragma once
// A loaded scene: the roots of its object trees. The engine keeps two loaded at a time: the active
// scene and the scene of persistent objects that survive scene loads.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"

namespace engine {

class SceneRuntime;

class Scene {
 public:
  Scene(SceneRuntime& runtime, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] int BuildIndex() const { return buildIndex_; }

  /// Adds an unborn tree as a root. It comes alive now, or, while the scene is being built by its
  /// scene builder, together with the rest of the scene when the builder returns.
  SceneObject* AddRoot(std::shared_ptr<SceneObject> root);
  /// Shorthand: a new empty root object.
  SceneObject* CreateObject(std::string name);

  [[nodiscard]] std::size_t RootCount() const { return roots_.size(); }
  [[nodiscard]] SceneObject* Root(std::size_t index) const;
  [[nodiscard]] const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return roots_; }
  [[nodiscard]] bool IsBuilding() const { return building_; }

 private:
  friend class SceneRuntime;
  friend class SceneObject;

  SceneRuntime& runtime_;
  std::string name_;
  int buildIndex_;
  bool building_ = false;
  std::vector<std::shared_ptr<SceneObject>> roots_;
};

}  // namespace engine
