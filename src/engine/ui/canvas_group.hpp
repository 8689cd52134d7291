#pragma once
// Groups the interface elements below an object: the alpha multiplies down the tree, and
// `interactable` / `blocksRaycasts` gate input for everything under it. The fields are read as the
// canvas draws and routes pointers, so changing them takes effect at once.

#include "engine/core/component.hpp"

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  /// Off: buttons and other controls below do not react (they still catch the pointer).
  bool interactable = true;
  /// Off: nothing below is hit by pointer raycasts; the pointer reaches whatever lies beneath.
  bool blocksRaycasts = true;
  /// When set, groups above this one do not affect what is below it.
  bool ignoreParentGroups = false;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine::ui
