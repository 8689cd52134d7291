#pragma once
// Copies of one template that come and go often (cell views, list rows, spawned effects) are
// reused instead of being created and destroyed each time. The pool makes copies only when none is
// free, hands out the earliest-made free copy, and parks returned copies under its parent: hidden
// (DeactivateObject) or active but invisible and untouchable (MakeTransparent).
//
// A pool is a component on the object its copies park under, and lives as long as that object (or
// until it is destroyed itself); whoever uses it keeps a Handle, and so do its copies, so a copy
// that outlives its pool belongs to none and a user whose pool is gone finds it missing.
//
//   pool_ = &Korb::ObjectPool::AddTo(gridContainer, cellTemplate, 9);   // engine::Handle<ObjectPool>
//   GridCell* cell = pool_->GetObject<GridCell>(&gridContainer);
//   Korb::ObjectPool::ReturnObjectToPool(&cell->Object());

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "ui/pool/pool_object.hpp"

namespace Korb {

class ObjectPool : public engine::Component {
 public:
  enum class PoolBehaviour { DeactivateObject = 0, MakeTransparent = 1 };

  /// A new pool on `host`, its copies parked under it; makes `initialSize` copies at once.
  static ObjectPool& AddTo(engine::SceneObject& host, engine::Template objectTemplate, int initialSize = 0,
                           PoolBehaviour poolBehaviour = PoolBehaviour::DeactivateObject);
  /// For AddComponent; AddTo also makes the first copies.
  explicit ObjectPool(engine::Template objectTemplate, PoolBehaviour poolBehaviour = PoolBehaviour::DeactivateObject);

  /// A copy taken out of the pool, made now when none is free (`instantiated` then is true). The
  /// copy stays under the pool's object. Null only when the template builds nothing.
  engine::SceneObject* GetObject();
  engine::SceneObject* GetObject(bool& instantiated);
  /// The same, then moved under `parent` (keeping its local position, not its world position).
  engine::SceneObject* GetObject(engine::SceneObject* parent);
  engine::SceneObject* GetObject(engine::SceneObject* parent, bool& instantiated);

  /// The typed forms: the copy's component T (null when it has none).
  template <typename T>
  T* GetObject() {
    return ComponentOf<T>(GetObject());
  }
  template <typename T>
  T* GetObject(bool& instantiated) {
    return ComponentOf<T>(GetObject(instantiated));
  }
  template <typename T>
  T* GetObject(engine::SceneObject* parent) {
    return ComponentOf<T>(GetObject(parent));
  }
  template <typename T>
  T* GetObject(engine::SceneObject* parent, bool& instantiated) {
    return ComponentOf<T>(GetObject(parent, instantiated));
  }

  /// Returns an object to whichever pool made it; warns and leaves it alone when none did, or when
  /// that pool is gone.
  static void ReturnObjectToPool(engine::SceneObject* obj);
  /// Parks one of this pool's copies.
  void ReturnObjectToPool(PoolObject& poolObject);
  /// Returns every copy, also those already in the pool (which then do not change).
  void ReturnAllObjectsToPool();
  /// Destroys every copy (at the end of the frame); later gets make new ones.
  void DestroyAllObjects();

  /// A new inactive child of `containerParent` (null: a root of the active scene) named `name`.
  static engine::SceneObject* CreatePoolContainer(engine::SceneObject* containerParent, std::string name);

  [[nodiscard]] PoolBehaviour Behaviour() const { return poolBehaviour_; }
  /// The live copies this pool made, in creation order.
  [[nodiscard]] std::vector<engine::SceneObject*> Objects() const;

 private:
  template <typename T>
  static T* ComponentOf(engine::SceneObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  PoolObject* CreateObject();
  void Park(PoolObject& poolObject);
  void HandOut(PoolObject& poolObject);

  engine::Template objectTemplate_;
  std::vector<engine::Handle<PoolObject>> poolObjects_;
  PoolBehaviour poolBehaviour_;
};

}  // namespace Korb
