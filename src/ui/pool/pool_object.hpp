#pragma once
// The marker on every copy an ObjectPool makes: which pool it belongs to and whether it is in it,
// so that an object can go back without its owner knowing the pool.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Korb {

class ObjectPool;

class PoolObject : public engine::Component {
 public:
  bool isInPool = false;
  /// The pool that made this copy; cleared when the pool goes away first.
  ObjectPool* pool = nullptr;
  /// Hides the copy while it is pooled, for the MakeTransparent behaviour.
  engine::Handle<engine::ui::CanvasGroup> canvasGroup;
};

}  // namespace Korb
