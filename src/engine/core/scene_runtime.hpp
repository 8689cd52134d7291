#pragma once
// Owns the loaded scenes and runs the life of every object in them: bringing trees alive,
// activation, the per-frame hooks, deferred destruction, persistence across scene loads, and
// finding objects. One per engine.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/time/pending_work.hpp"

namespace engine {

class RoutineScheduler;
class InvokeScheduler;

class SceneRuntime {
 public:
  SceneRuntime(RoutineScheduler& routines, InvokeScheduler& invokes);
  ~SceneRuntime();
  SceneRuntime(const SceneRuntime&) = delete;
  SceneRuntime& operator=(const SceneRuntime&) = delete;

  [[nodiscard]] Scene& ActiveScene() { return *active_; }
  [[nodiscard]] RoutineScheduler& Routines() { return routines_; }
  [[nodiscard]] InvokeScheduler& Invokes() { return invokes_; }
  [[nodiscard]] Scene& PersistentScene() { return *persistent_; }

  /// Destroys every object of the active scene (persistent objects stay), then builds `name` with
  /// `builder` and brings it alive. Used by the scene manager at the end of a frame.
  void ReplaceActiveScene(std::string name, int buildIndex, const std::function<void(Scene&)>& builder);
  /// Moves a root object (or the root of the object's tree) into the persistent scene.
  void MarkPersistent(SceneObject& object);

  // The frame.
  /// Start hooks of the components that came alive since the last pass.
  void RunStarts();
  [[nodiscard]] bool HasPendingStarts() const { return !startQueue_.empty(); }
  void RunUpdates();
  void RunLateUpdates();
  /// Destroys everything whose Destroy was called, with OnDisable / OnDestroy; repeats while hooks
  /// destroy more.
  void FlushDestroyed();
  /// Adds what must happen without an event: starts and destructions waiting, and the live
  /// components with an update that keep frames coming.
  void AddPendingWork(PendingWork& work) const;
  void BroadcastPause(bool paused);
  void BroadcastQuit();
  /// Destroys every object of both scenes now (end of the run).
  void DestroyAll();

  // Finding.
  template <typename T>
  [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* component : registry_) {
      if (!Findable(component, includeInactive)) continue;
      if (auto* typed = dynamic_cast<T*>(component)) return typed;
    }
    return nullptr;
  }
  template <typename T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    for (Component* component : registry_) {
      if (!Findable(component, includeInactive)) continue;
      if (auto* typed = dynamic_cast<T*>(component)) out.push_back(typed);
    }
  }
  template <typename T>
  [[nodiscard]] std::size_t CountObjectsOfType(bool includeInactive = false) const {
    std::size_t count = 0;
    for (Component* component : registry_) {
      if (Findable(component, includeInactive) && dynamic_cast<T*>(component) != nullptr) ++count;
    }
    return count;
  }
  /// The first active object with this name, or a path "Root/Child/..." from a root.
  [[nodiscard]] SceneObject* FindObject(std::string_view nameOrPath) const;

  [[nodiscard]] std::size_t LiveComponentCount() const;

  // Called by SceneObject and Component.
  void BringAlive(SceneObject& root, Scene& scene);
  /// A component added to an object that is already alive.
  void BringAlive(Component& component);
  void RefreshActivation(SceneObject& object);
  void SetComponentEnabled(Component& component, bool enabled);
  void RequestDestroy(SceneObject& object);
  void RequestDestroy(Component& component);
  void OnParentChanged(SceneObject& object);

 private:
  [[nodiscard]] static bool Findable(const Component* component, bool includeInactive);
  void Register(SceneObject& object, Scene& scene, std::vector<SceneObject*>& batch);
  void Awaken(const std::vector<SceneObject*>& batch);
  void ApplyActivation(SceneObject& object, bool parentActive);
  void UpdateLive(Component& component);
  void Teardown(SceneObject& object);
  void TeardownComponent(Component& component);
  void Detach(SceneObject& object);
  void DestroyAllIn(Scene& scene);
  void CompactRegistry();

  RoutineScheduler& routines_;
  InvokeScheduler& invokes_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<Component*> registry_;  // creation order; destroyed entries are compacted after a flush
  // The live components whose Update / LateUpdate may do something, in registration order. A
  // component joins when it comes alive and leaves at the end of a pass once it is no longer live
  // or its hook turned out to be the empty default, so a frame walks the few components with an
  // update rather than every image of a board, hidden ones included.
  struct HookList {
    std::vector<Component*> items;
    std::size_t cursor = 0;  // the component being called, while a pass runs
    bool running = false;
  };
  static void Join(HookList& list, Component& component);
  template <typename Call>
  static void RunPass(HookList& list, bool Component::*skips, bool Component::*listed, const char* hook, Call call);
  HookList updaters_;
  HookList lateUpdaters_;
  std::uint64_t nextSequence_ = 1;
  struct PendingStart {
    ObjectId id;  // the pointer is read only while the id is live
    Component* component;
  };
  std::vector<PendingStart> startQueue_;
  std::vector<std::shared_ptr<SceneObject>> destroyObjects_;
  std::vector<std::shared_ptr<Component>> destroyComponents_;
  bool registryHasHoles_ = false;
};

}  // namespace engine
