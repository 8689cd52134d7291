#pragma once
// An object an ObjectSpawner hands out from its pool: it is told it was spawned, can fade in and
// out (its canvas group's opacity, on game time), and goes back to its pool when it dies (at the end
// of a fade-out, or when its own code says so). Derive from it for what a spawned thing does.

#include "engine/core/component.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/layout_rect.hpp"

namespace Korb {

class SpawnObject : public engine::Component {
 public:
  /// The layout rectangle of the object it sits under (the spawner's), or null.
  [[nodiscard]] engine::ui::LayoutRect* ParentRectT() const;

  /// Called each time the object is handed out; the base does nothing.
  virtual void Spawned() {}
  /// Back to the pool that made it (stopping its fades); without a pool, nothing happens but a
  /// warning.
  void Die();
  /// From invisible to fully visible over `duration` seconds.
  void FadeIn(float duration);
  /// From fully visible to invisible over `duration` seconds, then Die().
  void FadeOut(float duration);

 private:
  engine::ui::CanvasGroup& Group();
};

}  // namespace Korb
