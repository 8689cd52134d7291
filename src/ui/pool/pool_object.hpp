#pragma once
// The marker on every copy an ObjectPool makes: which pool it belongs to and whether it is in it,
// so that an object can go back without its owner knowing the pool. The pool is held by handle: a
// copy that outlives its pool reads as belonging to none.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Korb {

class ObjectPool;

class PoolObject : public engine::Component {
 public:
  bool isInPool = false;
  /// The pool that made this copy; null once that pool is destroyed.
  engine::Handle<ObjectPool> pool;
  /// Hides the copy while it is pooled, for the MakeTransparent behaviour.
  engine::Handle<engine::ui::CanvasGroup> canvasGroup;
};

}  // namespace Korb
