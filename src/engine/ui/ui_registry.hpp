#pragma once
// Finds the interface components of a scene object (see UiObjectInfo). The components register
// themselves in their creation hook and leave in their destroy hook.

#include <cstdint>
#include <memory>

#include "engine/ui/ui_object_info.hpp"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class UiRegistry {
 public:
  /// The record of `object`, or null when it has no live interface component.
  [[nodiscard]] static std::shared_ptr<UiObjectInfo> Find(const SceneObject& object);
  [[nodiscard]] static UiObjectInfo* FindRaw(const SceneObject& object);
  /// Grows whenever a new record is made; a holder of "no record" looks again when it changed.
  [[nodiscard]] static std::uint64_t Generation();

  /// Enters `component` in the slot; when the slot is taken, the first one keeps it (one graphic,
  /// one rectangle... per object).
  template <typename T>
  static bool Add(const SceneObject& object, T* UiObjectInfo::*slot, T* component) {
    UiObjectInfo& info = Acquire(object);
    ++info.members;
    if (info.*slot != nullptr) return false;
    info.*slot = component;
    Redraw(object);
    return true;
  }
  template <typename T>
  static void Remove(const SceneObject& object, T* UiObjectInfo::*slot, T* component) {
    UiObjectInfo* info = FindRaw(object);
    if (info == nullptr) return;
    if (info->*slot == component) {
      info->*slot = nullptr;
      RedrawDrawn(*info, object);
    }
    Release(object);
  }

 private:
  /// What the object shows changed (a component came or went): its canvas draws it again.
  static void Redraw(const SceneObject& object);
  static void RedrawDrawn(UiObjectInfo& info, const SceneObject& object);
  static UiObjectInfo& Acquire(const SceneObject& object);
  static void Release(const SceneObject& object);
};

}  // namespace engine::ui
