/*
 * Runs scene objects from coming alive to destruction, calling their components' hooks on the way.
 * Trees are first registered, then awakened, and UpdateLive decides after each change of state
 * whether a component is live, which feeds the start queue and the two update lists. RunStarts has
 * to run before a new component gets its first Update, since a pass skips what has not started.
 * Destroy requests only queue; FlushDestroyed tears the targets down and then compacts the lists.
 * The registry and the update lists hold raw pointers, so memory is released only after they have
 * forgotten a component.
 */
#include "engine/core/scene_runtime.hpp"

#include <algorithm>

#include "engine/core/hook_call.hpp"
#include "engine/log/log.hpp"
#include "engine/routine/invoke_scheduler.hpp"
#include "engine/routine/routine_scheduler.hpp"

namespace engine {
namespace {

// Hooks may change the tree, so walks work on copies of the child and component lists.
template <typename T>
std::vector<std::shared_ptr<T>> Snapshot(const std::vector<std::shared_ptr<T>>& items) {
  // The copied shared pointers also keep an item in memory when a hook removes it from the
  // original list during the walk.
  return items;
}

// Parents come before their descendants. The result holds raw pointers, so a caller that runs
// hooks while using it takes shared pointers to the nodes first.
void CollectPreorder(SceneObject& object, std::vector<SceneObject*>& out) {
  out.push_back(&object);
  for (const auto& child : object.Children()) CollectPreorder(*child, out);
}

// Bounds the repetition in FlushDestroyed, where an OnDestroy that keeps requesting destruction
// would otherwise never let the frame end.
constexpr int kMaxDestroyRounds = 64;

}  // namespace

// Both scenes exist from here on, so the other methods dereference them without a null check.
SceneRuntime::SceneRuntime(RoutineScheduler& routines, InvokeScheduler& invokes)
    : routines_(routines),
      invokes_(invokes),
      active_(std::make_unique<Scene>(*this, "Untitled", -1)),
      persistent_(std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1)) {}

// Runs in the destructor body, while the lists and both scenes that the hooks and teardown use
// still exist.
SceneRuntime::~SceneRuntime() { DestroyAll(); }

// ---------------------------------------------------------------------------------------------
// Coming alive

void SceneRuntime::Register(SceneObject& object, Scene& scene, std::vector<SceneObject*>& batch) {
  object.live_ = true;
  object.scene_ = &scene;
  object.runtime_ = this;
  // Reads the parent's flag, so a parent has to be registered before its children; the recursion
  // below keeps that order.
  object.activeInHierarchy_ = object.activeSelf_ && (object.parent_ == nullptr || object.parent_->activeInHierarchy_);
  for (const auto& component : object.components_) {
    // A component enters the registry once. Numbers are handed out in the same order as the
    // entries, so a root with two components and a child with one get 1, 2 and 3.
    if (component->registered_) continue;
    component->registered_ = true;
    component->sequence_ = nextSequence_++;
    registry_.push_back(component.get());
  }
  batch.push_back(&object);
  for (const auto& child : object.children_) Register(*child, scene, batch);
}

void SceneRuntime::BringAlive(SceneObject& root, Scene& scene) {
  std::vector<SceneObject*> batch;
  // No hook runs during registration, so the first Awake already sees the whole tree as live.
  Register(root, scene, batch);
  Awaken(batch);
}

void SceneRuntime::Awaken(const std::vector<SceneObject*>& batch) {
  // Every creation hook of the batch runs before any activation hook, so OnEnable may rely on
  // the managers of the same scene having been created.
  std::vector<std::shared_ptr<SceneObject>> keepAlive;
  keepAlive.reserve(batch.size());
  for (SceneObject* object : batch) keepAlive.push_back(object->shared_from_this());
  for (SceneObject* object : batch) {
    for (const auto& component : Snapshot(object->components_)) {
      // Neither the active nor the enabled flag is looked at, so Awake also runs on inactive
      // objects. The flag is set before the call, so a nested pass cannot run Awake twice.
      if (component->awake_ || component->destroyed_) continue;
      component->awake_ = true;
      detail::CallHook(*component, "Awake", [&] { component->Awake(); });
    }
  }
  for (SceneObject* object : batch) {
    if (object->destroyed_ || !object->live_) continue;
    // The list is copied afresh to include components added by an Awake hook. For those already
    // live UpdateLive changes nothing.
    for (const auto& component : Snapshot(object->components_)) UpdateLive(*component);
  }
}

// Same steps as for a tree, but for one component: Awake and, if its object is active, OnEnable
// run before this returns. Start still waits for RunStarts.
void SceneRuntime::BringAlive(Component& component) {
  if (component.registered_) return;
  component.registered_ = true;
  component.sequence_ = nextSequence_++;
  registry_.push_back(&component);
  std::shared_ptr<Component> keep = component.shared_from_this();
  component.awake_ = true;
  detail::CallHook(component, "Awake", [&] { component.Awake(); });
  UpdateLive(component);
}

void SceneRuntime::ReplaceActiveScene(std::string name, int buildIndex, const std::function<void(Scene&)>& builder) {
  // The old scene is torn down while it is still the active one, so its OnDisable and OnDestroy
  // hooks run before the new scene exists.
  DestroyAllIn(*active_);
  active_ = std::make_unique<Scene>(*this, std::move(name), buildIndex);
  Scene& scene = *active_;
  scene.building_ = true;
  try {
    // If the builder throws a standard exception, the roots it had added until then still come
    // alive below.
    builder(scene);
  } catch (const std::exception& e) {
    Log::Error("[SceneManager] Building scene '{}' failed: {}", scene.Name(), e.what());
  }
  scene.building_ = false;
  std::vector<SceneObject*> batch;
  for (const auto& root : Snapshot(scene.roots_)) {
    // A root that is already alive has been through Register and stays out of the batch.
    if (!root->live_) Register(*root, scene, batch);
  }
  Awaken(batch);  // the whole scene as one batch
}

void SceneRuntime::MarkPersistent(SceneObject& object) {
  SceneObject& root = object.Root();
  // Nothing happens for an unborn tree, a destroyed one or one that is already persistent.
  if (!root.live_ || root.scene_ == persistent_.get() || root.destroyed_) return;
  Scene* from = root.scene_;
  // The scene's root list may hold the last reference, so the tree is kept in memory while it
  // changes lists.
  std::shared_ptr<SceneObject> keep = root.shared_from_this();
  std::erase_if(from->roots_, [&](const auto& r) { return r.get() == &root; });
  persistent_->roots_.push_back(keep);
  std::vector<SceneObject*> nodes;
  CollectPreorder(root, nodes);
  // Each node stores its own scene pointer, so the whole tree is rewritten. No hooks run, and the
  // components keep their place in the registry.
  for (SceneObject* node : nodes) node->scene_ = persistent_.get();
}

// ---------------------------------------------------------------------------------------------
// Activation

void SceneRuntime::UpdateLive(Component& component) {
  SceneObject* owner = component.owner_;
  const bool shouldBeLive = component.awake_ && component.enabled_ && !component.destroyed_ && owner != nullptr &&
                            owner->live_ && owner->activeInHierarchy_;
  if (shouldBeLive == component.live_) return;
  // Set before the hook, so that an OnEnable which disables its own component gets a matching
  // OnDisable from the nested call.
  component.live_ = shouldBeLive;
  if (shouldBeLive) {
    // A component switched off stays listed until a pass removes it. Switched on again before
    // that, it must not be inserted a second time.
    if (!component.skipsUpdate_ && !component.inUpdaters_) {
      component.inUpdaters_ = true;
      Join(updaters_, component);
    }
    if (!component.skipsLateUpdate_ && !component.inLateUpdaters_) {
      component.inLateUpdaters_ = true;
      Join(lateUpdaters_, component);
    }
    detail::CallHook(component, "OnEnable", [&] { component.OnEnable(); });
    // Switching off and on before the first Start queues the component twice; RunStarts calls
    // Start for the first entry and skips the other.
    if (!component.started_) startQueue_.push_back(PendingStart{component.id_, &component});
  } else {
    detail::CallHook(component, "OnDisable", [&] { component.OnDisable(); });
  }
}

// The new value has to be in the component's enabled flag before this call, because UpdateLive
// reads the flag and not the argument.
void SceneRuntime::SetComponentEnabled(Component& component, bool /*enabled*/) {
  std::shared_ptr<Component> keep = component.shared_from_this();
  UpdateLive(component);
}

void SceneRuntime::RefreshActivation(SceneObject& object) {
  std::shared_ptr<SceneObject> keep = object.shared_from_this();
  ApplyActivation(object, object.parent_ == nullptr || object.parent_->activeInHierarchy_);
}

void SceneRuntime::ApplyActivation(SceneObject& object, bool parentActive) {
  const bool active = object.activeSelf_ && parentActive;
  // An unchanged result ends the walk for the whole subtree. With an inactive parent, for example,
  // changing the child's own flag leaves it inactive in the hierarchy, and no hook runs.
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  if (!object.live_) {
    object.ApplyUnbornActivation(parentActive);
    return;
  }
  for (const auto& component : Snapshot(object.components_)) {
    // Disabling just the component does not come through here and leaves its routines running.
    // Delayed invokes are not cancelled here either, only at teardown.
    if (!active) routines_.StopAllOwnedBy(component->id_);  // an inactive object runs no routines
    UpdateLive(*component);
  }
  for (const auto& child : Snapshot(object.children_)) {
    // A hook may have moved the child elsewhere since the copy was made, or changed this object
    // again, so both the parent and the flag are read anew.
    if (child->parent_ == &object) ApplyActivation(*child, object.activeInHierarchy_);
  }
}

void SceneRuntime::OnParentChanged(SceneObject& object) {
  std::shared_ptr<SceneObject> keep = object.shared_from_this();
  // An object moved to the root has no parent to ask and keeps the scene it had.
  Scene* scene = object.parent_ != nullptr ? object.parent_->scene_ : object.scene_;
  if (scene != object.scene_) {
    std::vector<SceneObject*> nodes;
    CollectPreorder(object, nodes);
    for (SceneObject* node : nodes) node->scene_ = scene;
  }
  // Activation is settled first, so OnParentChanged hooks see the new state. They run on this
  // object's own components, not on those of its descendants.
  ApplyActivation(object, object.parent_ == nullptr || object.parent_->activeInHierarchy_);
  for (const auto& component : Snapshot(object.components_)) {
    detail::CallHook(*component, "OnParentChanged", [&] { component->OnParentChanged(); });
  }
}

// ---------------------------------------------------------------------------------------------
// The frame

void SceneRuntime::RunStarts() {
  // Components that come alive during a Start are started in the same pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    // The component may have been destroyed and freed since it was queued, so its id is checked
    // before the pointer is followed.
    if (!startQueue_[i].id.IsLive()) continue;
    std::shared_ptr<Component> component = startQueue_[i].component->shared_from_this();
    // One that is switched off by now loses this entry without being marked as started, and
    // UpdateLive queues it again when it comes back.
    if (component->started_ || !component->live_) continue;
    component->started_ = true;
    detail::CallHook(*component, "Start", [&] { component->Start(); });
  }
  startQueue_.clear();
}

void SceneRuntime::Join(HookList& list, Component& component) {
  // The list stays sorted by sequence number. With 2, 5 and 9 listed and 5 being called at index
  // 1, number 3 lands at index 1 and the cursor moves to 2, so 5 is not called again. Number 7
  // would land at index 2 and be reached in this pass.
  const auto at = std::upper_bound(list.items.begin(), list.items.end(), component.sequence_,
                                   [](std::uint64_t sequence, const Component* c) { return sequence < c->sequence_; });
  const auto index = static_cast<std::size_t>(at - list.items.begin());
  list.items.insert(at, &component);
  // Joining behind the running pass waits for the next frame, ahead of it runs in this one: as a
  // walk over every component in registration order would.
  if (list.running && index <= list.cursor) ++list.cursor;
}

// One walk for both kinds of update; the member pointers choose which skip flag and which listed
// flag it uses. Entries are removed after the walk, so the cursor stays valid during it.
template <typename Call>
void SceneRuntime::RunPass(HookList& list, bool Component::*skips, bool Component::*listed, const char* hook,
                           Call call) {
  list.running = true;
  bool leaving = false;
  for (list.cursor = 0; list.cursor < list.items.size(); ++list.cursor) {
    Component* component = list.items[list.cursor];
    // Components that came alive since the last pass have not started; they wait.
    if (component->started_ && component->live_ && !(component->*skips)) {
      detail::CallHook(*component, hook, [&] { call(*component); });
    }
    // Checked after the call, as the hook itself may have changed these flags. A component
    // switched off after its turn is not noticed here; it stays listed, uncalled, until the next
    // pass.
    leaving = leaving || !component->live_ || component->*skips;
  }
  list.running = false;
  if (!leaving) return;
  std::erase_if(list.items, [&](Component* c) {
    if (c->live_ && !(c->*skips)) return false;
    // Clearing the flag lets UpdateLive insert the component again when it comes back.
    c->*listed = false;
    return true;
  });
}

void SceneRuntime::RunUpdates() {
  RunPass(updaters_, &Component::skipsUpdate_, &Component::inUpdaters_, "Update",
          [](Component& component) { component.Update(); });
}

void SceneRuntime::RunLateUpdates() {
  RunPass(lateUpdaters_, &Component::skipsLateUpdate_, &Component::inLateUpdaters_, "LateUpdate",
          [](Component& component) { component.LateUpdate(); });
}

void SceneRuntime::AddPendingWork(PendingWork& work) const {
  if (!startQueue_.empty() || !destroyObjects_.empty() || !destroyComponents_.empty()) {
    work.EveryFrame();
    return;
  }
  // True when one of the list keeps frames coming; else the list's due times are in `work`.
  const auto addHooks = [&work](const HookList& list, bool Component::*skips) {
    for (const Component* c : list.items) {
      // The list can still hold components that were switched off since the last pass, and these
      // must not keep frames coming.
      if (!c->live_ || c->*skips) continue;
      if (c->KeepsFramesComing()) return true;
      work.AtGameTime(c->UpdateDueAt());
    }
    return false;
  };
  // Once one list asks for every frame the other is not walked, since single due times no longer
  // matter.
  if (addHooks(updaters_, &Component::skipsUpdate_) || addHooks(lateUpdaters_, &Component::skipsLateUpdate_)) {
    work.EveryFrame();
  }
}

void SceneRuntime::BroadcastPause(bool paused) {
  // Walks by index and reads the size each time, because a hook may create components and make the
  // registry grow. Those are reached in this same walk.
  for (std::size_t i = 0; i < registry_.size(); ++i) {
    Component* component = registry_[i];
    if (component->live_) {
      detail::CallHook(*component, "OnApplicationPause", [&] { component->OnApplicationPause(paused); });
    }
  }
}

void SceneRuntime::BroadcastQuit() {
  for (std::size_t i = 0; i < registry_.size(); ++i) {
    Component* component = registry_[i];
    if (component->live_) detail::CallHook(*component, "OnApplicationQuit", [&] { component->OnApplicationQuit(); });
  }
}

// ---------------------------------------------------------------------------------------------
// Destruction

void SceneRuntime::RequestDestroy(SceneObject& object) {
  object.destroyPending_ = true;
  destroyObjects_.push_back(object.shared_from_this());
}

void SceneRuntime::RequestDestroy(Component& component) {
  component.destroyPending_ = true;
  destroyComponents_.push_back(component.shared_from_this());
}

void SceneRuntime::TeardownComponent(Component& component) {
  if (component.destroyed_) return;
  if (component.live_) {
    component.live_ = false;
    detail::CallHook(component, "OnDisable", [&] { component.OnDisable(); });
  }
  routines_.StopAllOwnedBy(component.id_);
  invokes_.CancelAllOwnedBy(component.id_);
  // OnDestroy is paired with Awake: a component that never woke gets neither. It is marked
  // destroyed after the hook, so GetComponent still finds it while OnDestroy runs.
  if (component.awake_) detail::CallHook(component, "OnDestroy", [&] { component.OnDestroy(); });
  component.destroyed_ = true;
  detail::ReleaseId(component.id_);  // from here every handle, routine, tween and listener reads it as gone
  registryHasHoles_ = true;
}

void SceneRuntime::Teardown(SceneObject& object) {
  std::vector<SceneObject*> nodes;
  CollectPreorder(object, nodes);
  std::vector<std::shared_ptr<SceneObject>> keepAlive;
  keepAlive.reserve(nodes.size());
  for (SceneObject* node : nodes) keepAlive.push_back(node->shared_from_this());
  // The whole tree is switched off before anything in it is destroyed.
  for (SceneObject* node : nodes) {
    for (const auto& component : Snapshot(node->components_)) {
      if (!component->live_) continue;
      component->live_ = false;
      detail::CallHook(*component, "OnDisable", [&] { component->OnDisable(); });
    }
  }
  for (SceneObject* node : nodes) {
    // Components switched off above get no second OnDisable here. Parents are destroyed before
    // their children.
    for (const auto& component : Snapshot(node->components_)) TeardownComponent(*component);
    node->destroyed_ = true;
    node->live_ = false;
    detail::ReleaseId(node->id_);
  }
}

// The caller has to hold a reference, since erasing the list entry can drop the last one while the
// object is still being written to. The tree below the object stays linked.
void SceneRuntime::Detach(SceneObject& object) {
  if (object.parent_ != nullptr) {
    std::erase_if(object.parent_->children_, [&](const auto& c) { return c.get() == &object; });
    object.parent_ = nullptr;
  } else if (object.scene_ != nullptr) {
    std::erase_if(object.scene_->roots_, [&](const auto& r) { return r.get() == &object; });
  }
  object.scene_ = nullptr;
}

void SceneRuntime::FlushDestroyed() {
  for (int round = 0; round < kMaxDestroyRounds; ++round) {
    if (destroyObjects_.empty() && destroyComponents_.empty()) break;
    // These locals keep the targets in memory until the registry no longer points at them.
    std::vector<std::shared_ptr<Component>> components = std::move(destroyComponents_);
    std::vector<std::shared_ptr<SceneObject>> objects = std::move(destroyObjects_);
    destroyComponents_.clear();
    destroyObjects_.clear();
    for (const auto& component : components) {
      TeardownComponent(*component);
      if (SceneObject* owner = component->owner_) {
        std::erase_if(owner->components_, [&](const auto& c) { return c == component; });
      }
    }
    for (const auto& object : objects) {
      // With a parent and its child both queued, tearing down the parent has already destroyed the
      // child.
      if (object->destroyed_) continue;
      Teardown(*object);
      Detach(*object);
    }
    CompactRegistry();
  }
  if (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    Log::Error("[Engine] OnDestroy hooks keep destroying objects; the rest waits for the next frame");
  }
}

void SceneRuntime::DestroyAllIn(Scene& scene) {
  for (const auto& root : Snapshot(scene.roots_)) {
    if (!root->destroyed_) Teardown(*root);
  }
  // Holds the roots, and through them their trees, until the registry has dropped its pointers to
  // their components.
  std::vector<std::shared_ptr<SceneObject>> roots = std::move(scene.roots_);
  scene.roots_.clear();
  for (const auto& root : roots) root->scene_ = nullptr;
  FlushDestroyed();  // whatever the hooks destroyed elsewhere, and the registry holes
  // FlushDestroyed does not compact when nothing was queued, so it is done here as well, while the
  // roots are still held.
  CompactRegistry();
}

void SceneRuntime::CompactRegistry() {
  if (!registryHasHoles_) return;
  // Still in memory here: the caller keeps the destroyed components until the lists forget them.
  const auto destroyed = [](const Component* c) { return c->destroyed_; };
  // Removal keeps the order of the remaining entries, which the binary search in Join depends on
  // for the update lists.
  std::erase_if(registry_, destroyed);
  std::erase_if(updaters_.items, destroyed);
  std::erase_if(lateUpdaters_.items, destroyed);
  registryHasHoles_ = false;
}

void SceneRuntime::DestroyAll() {
  // Persistent objects go last, so they are still there for the hooks of the active scene. Both
  // scenes remain, empty, which lets the destructor call this again.
  DestroyAllIn(*active_);
  DestroyAllIn(*persistent_);
  startQueue_.clear();
}

// ---------------------------------------------------------------------------------------------
// Finding

bool SceneRuntime::Findable(const Component* component, bool includeInactive) {
  if (component->destroyed_) return false;
  const SceneObject* owner = component->owner_;
  return owner != nullptr && owner->live_ && (includeInactive || owner->activeInHierarchy_);
}

SceneObject* SceneRuntime::FindObject(std::string_view nameOrPath) const {
  const bool isPath = nameOrPath.find('/') != std::string_view::npos;
  for (const Scene* scene : {active_.get(), persistent_.get()}) {
    for (const auto& root : scene->roots_) {
      // Under an inactive root nothing is active, so its whole tree is passed over.
      if (root->destroyed_ || !root->activeInHierarchy_) continue;
      if (isPath) {
        const std::size_t slash = nameOrPath.find('/');
        // For "Canvas/Panel/Title" the root has to be named "Canvas" and is then asked for
        // "Panel/Title". If that is missing or inactive, the search goes on with the next root, as
        // names may repeat.
        if (root->name_ != nameOrPath.substr(0, slash)) continue;
        SceneObject* found = root->Find(nameOrPath.substr(slash + 1));
        if (found != nullptr && found->activeInHierarchy_) return found;
        continue;
      }
      std::vector<SceneObject*> nodes;
      CollectPreorder(*root, nodes);
      for (SceneObject* node : nodes) {
        if (node->name_ == nameOrPath && node->activeInHierarchy_ && !node->destroyed_) return node;
      }
    }
  }
  return nullptr;
}

// Counts disabled and inactive components too; only destroyed ones that still await compaction are
// left out.
std::size_t SceneRuntime::LiveComponentCount() const {
  return static_cast<std::size_t>(
      std::count_if(registry_.begin(), registry_.end(), [](const Component* c) { return !c->destroyed_; }));
}

}  // namespace engine
