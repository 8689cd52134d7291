/*
 * Lends out copies of one template and takes them back. A get drops handles to dead copies, takes
 * the first one flagged isInPool or builds one, and shows it; a return moves the copy back under
 * the pool's object, hides it and sets the flag again. The flag alone decides what is free, so
 * poolObjects_ holds lent and parked copies alike. The PoolObject on each copy points back to its
 * pool, which lets the static return work from the object alone.
 */
#include "ui/pool/object_pool.hpp"

#include <utility>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Korb {
namespace {

// A null group is normal: CreateObject calls this for both behaviours, and only MakeTransparent
// gives a copy a group. A transparent copy stays active, so its input flags have to go off along
// with its opacity.
void SetVisible(engine::ui::CanvasGroup* group, bool visible) {
  if (group == nullptr) return;
  group->alpha = visible ? 1.0f : 0.0f;
  group->interactable = visible;
  group->blocksRaycasts = visible;
}

}  // namespace

// A size of zero or less makes no copies. If the template builds nothing, each round logs an error
// and the pool is still returned, empty.
ObjectPool& ObjectPool::AddTo(engine::SceneObject& host, engine::Template objectTemplate, int initialSize,
                              PoolBehaviour poolBehaviour) {
  auto& pool = host.AddComponent<ObjectPool>(std::move(objectTemplate), poolBehaviour);
  for (int i = 0; i < initialSize; ++i) pool.CreateObject();
  return pool;
}

ObjectPool::ObjectPool(engine::Template objectTemplate, PoolBehaviour poolBehaviour)
    : objectTemplate_(std::move(objectTemplate)), poolBehaviour_(poolBehaviour) {}

PoolObject* ObjectPool::CreateObject() {
  std::shared_ptr<engine::SceneObject> tree = objectTemplate_.Build();
  if (!tree) {
    engine::Log::Error("[ObjectPool] The template '{}' builds nothing", objectTemplate_.Name());
    return nullptr;
  }
  auto& poolObject = tree->AddComponent<PoolObject>();
  poolObject.pool = this;
  if (poolBehaviour_ == PoolBehaviour::MakeTransparent) {
    auto* group = tree->GetComponent<engine::ui::CanvasGroup>();
    if (group == nullptr) group = &tree->AddComponent<engine::ui::CanvasGroup>();
    poolObject.canvasGroup.Reset(group);
  }
  // Parked before it comes alive, so a new copy runs no activation hooks until it is handed out.
  if (poolBehaviour_ == PoolBehaviour::DeactivateObject) tree->SetActive(false);
  SetVisible(poolObject.canvasGroup.Get(), false);
  poolObject.isInPool = true;

  // Only the shared_ptr is moved, not the object it owns, so poolObject stays valid for the two
  // lines below.
  Object().AddChild(std::move(tree));
  poolObjects_.emplace_back(&poolObject);
  return &poolObject;
}

engine::SceneObject* ObjectPool::GetObject() {
  bool instantiated = false;
  return GetObject(instantiated);
}

engine::SceneObject* ObjectPool::GetObject(bool& instantiated) {
  instantiated = false;
  PoolObject* chosen = nullptr;
  // Apart from DestroyAllObjects, which empties the list, dead handles are dropped only here, so
  // the other loops test each handle themselves.
  std::erase_if(poolObjects_, [](const auto& handle) { return !handle; });  // copies destroyed by others
  // With copies A, B and C made in that order and only A lent out, this picks B; if A comes back
  // first, it picks A again.
  for (const auto& handle : poolObjects_) {
    PoolObject* candidate = handle.Get();
    if (candidate != nullptr && candidate->isInPool) {
      chosen = candidate;
      break;
    }
  }
  if (chosen == nullptr) {
    chosen = CreateObject();
    if (chosen == nullptr) return nullptr;
    // Set only after a successful build, so a null result leaves it false.
    instantiated = true;
  }
  HandOut(*chosen);
  return &chosen->Object();
}

engine::SceneObject* ObjectPool::GetObject(engine::SceneObject* parent) {
  bool instantiated = false;
  return GetObject(parent, instantiated);
}

engine::SceneObject* ObjectPool::GetObject(engine::SceneObject* parent, bool& instantiated) {
  engine::SceneObject* object = GetObject(instantiated);
  // By now the copy is already shown, or switched on, under the pool's object; the move to the new
  // parent comes after that.
  if (object != nullptr) object->SetParent(parent);
  return object;
}

void ObjectPool::ReturnObjectToPool(engine::SceneObject* obj) {
  // A null object, one without a PoolObject and one whose pool is gone all end as a null pool and
  // share the warning below.
  PoolObject* poolObject = obj != nullptr ? obj->GetComponent<PoolObject>() : nullptr;
  ObjectPool* pool = poolObject != nullptr ? poolObject->pool.Get() : nullptr;
  if (pool == nullptr) {
    engine::Log::Warning("[ObjectPool] ReturnToPool: {} does not belong to any pool.",
                         obj != nullptr ? obj->Name() : std::string("null"));
    return;
  }
  pool->ReturnObjectToPool(*poolObject);
}

void ObjectPool::ReturnObjectToPool(PoolObject& poolObject) {
  // The detour ends after one step: the static form calls this overload on the owning pool, where
  // the test fails and the copy is parked.
  if (poolObject.pool != this) {
    ReturnObjectToPool(&poolObject.Object());  // to the pool that made it
    return;
  }
  Park(poolObject);
}

void ObjectPool::ReturnAllObjectsToPool() {
  for (const auto& handle : poolObjects_) {
    if (PoolObject* poolObject = handle.Get()) Park(*poolObject);
  }
}

void ObjectPool::DestroyAllObjects() {
  for (const auto& handle : poolObjects_) {
    if (PoolObject* poolObject = handle.Get()) engine::Destroy(&poolObject->Object());
  }
  // Destroyed copies last until the end of the frame and may still be flagged isInPool; without
  // this, a get in the same frame could hand one out.
  poolObjects_.clear();
}

engine::SceneObject* ObjectPool::CreatePoolContainer(engine::SceneObject* containerParent, std::string name) {
  std::shared_ptr<engine::SceneObject> container = engine::SceneObject::Make(std::move(name));
  container->SetActive(false);
  if (containerParent != nullptr) return containerParent->AddChild(std::move(container));
  if (engine::Engine* running = engine::Engine::Current()) {
    return running->Runtime().ActiveScene().AddRoot(std::move(container));
  }
  // The name parameter was moved from above, so the message reads it back from the container.
  // Nothing has taken ownership here, so the container is freed on return.
  engine::Log::Error("[ObjectPool] No parent and no running engine for the pool container '{}'", container->Name());
  return nullptr;
}

std::vector<engine::SceneObject*> ObjectPool::Objects() const {
  std::vector<engine::SceneObject*> objects;
  for (const auto& handle : poolObjects_) {
    if (PoolObject* poolObject = handle.Get()) objects.push_back(&poolObject->Object());
  }
  return objects;
}

void ObjectPool::Park(PoolObject& poolObject) {
  engine::SceneObject& object = poolObject.Object();
  object.SetParent(&Object());
  if (poolBehaviour_ == PoolBehaviour::DeactivateObject) {
    object.SetActive(false);
  } else {
    SetVisible(poolObject.canvasGroup.Get(), false);
  }
  poolObject.isInPool = true;
}

// Changes only visibility and the flag. Whatever else the last user altered on the copy is still
// there, so the next one has to set it up again.
void ObjectPool::HandOut(PoolObject& poolObject) {
  if (poolBehaviour_ == PoolBehaviour::DeactivateObject) {
    poolObject.Object().SetActive(true);
  } else {
    SetVisible(poolObject.canvasGroup.Get(), true);
  }
  poolObject.isInPool = false;
}

}  // namespace Korb
