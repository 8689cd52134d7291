/*
 * Fades the object's canvas group with tweens registered under this component's id, so a new fade
 * or a death can stop the running one before the object goes back to its pool.
 */
#include "ui/pool/spawn_object.hpp"

#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "ui/pool/object_pool.hpp"

namespace Korb {

engine::ui::LayoutRect* SpawnObject::ParentRectT() const {
  engine::SceneObject* parent = Object().Parent();
  return parent != nullptr ? parent->GetComponent<engine::ui::LayoutRect>() : nullptr;
}

engine::ui::CanvasGroup& SpawnObject::Group() {
  if (auto* group = GetComponent<engine::ui::CanvasGroup>()) return *group;
  return Object().AddComponent<engine::ui::CanvasGroup>();
}

void SpawnObject::Die() {
  // Stopped first, or a running fade would go on changing the opacity of a parked copy.
  engine::tween::KillAll(Id());
  ObjectPool::ReturnObjectToPool(&Object());
}

void SpawnObject::FadeIn(float duration) {
  engine::tween::KillAll(Id());
  // The object can be destroyed while the tween runs, so the callbacks hold a handle and check it
  // rather than keep a raw pointer.
  engine::Handle<engine::ui::CanvasGroup> group = &Group();
  group->alpha = 0.0f;
  engine::tween::Manager().To(
      Id(), [group] { return group ? group->alpha : 1.0f; },
      [group](const float& alpha) {
        if (auto* g = group.Get()) g->alpha = alpha;
      },
      1.0f, duration);
}

void SpawnObject::FadeOut(float duration) {
  engine::tween::KillAll(Id());
  engine::Handle<engine::ui::CanvasGroup> group = &Group();
  engine::Handle<SpawnObject> self = this;
  engine::tween::Manager()
      .To(
          Id(), [group] { return group ? group->alpha : 0.0f; },
          [group](const float& alpha) {
            if (auto* g = group.Get()) g->alpha = alpha;
          },
          0.0f, duration)
      .From(1.0f)
      .OnComplete([self] {
        if (SpawnObject* spawned = self.Get()) spawned->Die();
      });
}

}  // namespace Korb
