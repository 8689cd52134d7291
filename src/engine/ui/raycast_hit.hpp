#pragma once
// The result of a pointer raycast into the canvases. The pointers are valid during the call that
// produced them only.

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Canvas;
class Graphic;

struct RaycastHit {
  SceneObject* object = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  explicit operator bool() const { return object != nullptr; }
};

}  // namespace engine::ui
