#pragma once
// A weak reference to a scene object or component. It reads as null once the target is destroyed
// (at the end of the frame of the Destroy call), so a stored reference can never dangle.
//
//   Handle<GameGrid> grid = &someGrid;
//   if (GameGrid* g = grid.Get()) g->DrawLines();

#include <memory>
#include <type_traits>

#include "engine/core/component.hpp"
#include "engine/core/scene_object.hpp"

namespace engine {

// A header may hold a Handle to a type it only declares; the type must be complete where the
// handle is set or read.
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
    if (target == nullptr) {
      weak_.reset();
    } else {
      weak_ = target->weak_from_this();
    }
  }

  /// The target, or null when it was never set or has been destroyed.
  [[nodiscard]] T* Get() const {
    if (raw_ == nullptr || weak_.expired() || raw_->IsDestroyed()) return nullptr;
    return raw_;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  T* raw_ = nullptr;
  std::weak_ptr<const void> weak_;
};

}  // namespace engine
