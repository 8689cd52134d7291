#pragma once
// Clips the drawing and the pointer raycasts of everything below this object to its rectangle
// (scroll views). Drawing is clipped to the rectangle's screen bounding box; raycasts to the
// rectangle itself. The object's own graphic is not clipped by its own mask.

#include "engine/core/component.hpp"

namespace engine::ui {

class RectMask : public Component {
 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine::ui
