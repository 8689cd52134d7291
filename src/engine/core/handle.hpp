#pragma once
// A weak reference to a scene object or component. It reads as null once the target is destroyed
// (at the end of the frame of the Destroy call), so a stored reference can never dangle.
//
//   Handle<GameGrid> grid = &someGrid;
//   if (GameGrid* g = grid.Get()) g->DrawLines();
//
// The handle keeps the target's ObjectId and asks it before handing out the pointer, so Get() is
// an array index and a compare. The pointer it returns is good for the current call; keep the
// handle, not the pointer. `*handle` and `handle->` on a missing target throw std::logic_error
// instead of reading through null: inside a hook that is logged and the frame goes on. Test with
// Get() or `if (handle)` where the target may be gone.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/component.hpp"
#include "engine/core/object_id.hpp"
#include "engine/core/scene_object.hpp"

namespace engine {

// A header may hold a Handle to a type it only declares; the type must be complete where the
// handle is set.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}             // NOLINT(google-explicit-constructor): reads like a pointer
  Handle(T* target) { Reset(target); }  // NOLINT(google-explicit-constructor)

  void Reset(T* target = nullptr) {
    static_assert(std::is_base_of_v<Component, T> || std::is_base_of_v<SceneObject, T>,
                  "Handle refers to components and scene objects");
    raw_ = target;
    id_ = target != nullptr ? target->Id() : ObjectId{};
  }

  /// The target, or null when it was never set or has been destroyed.
  [[nodiscard]] T* Get() const { return id_.IsLive() ? raw_ : nullptr; }
  /// Both throw std::logic_error when the target is missing.
  T* operator->() const { return std::addressof(**this); }
  T& operator*() const {
    if (!id_.IsLive()) throw std::logic_error("[Handle] The target of this handle is missing");
    return *raw_;
  }
  explicit operator bool() const { return id_.IsLive(); }
  /// The target's id (dead once the target is gone; null when never set).
  [[nodiscard]] ObjectId Id() const { return id_; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  T* raw_ = nullptr;  // read only while id_ is live
  ObjectId id_;
};

}  // namespace engine
