#pragma once
// Groups the interface elements below an object: the alpha multiplies down the tree, and
// `interactable` / `blocksRaycasts` gate input for everything under it.

#include "engine/core/component.hpp"

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  /// When set, groups above this one do not affect what is below it.
  bool ignoreParentGroups = false;
};

}  // namespace engine::ui
