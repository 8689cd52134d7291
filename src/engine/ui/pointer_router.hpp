#pragma once
// Turns one canvas's raw pointer events into handler calls, each pointer id on its own.
//
// At the press the handlers are fixed: down, up, click and drag, each the nearest from the hit
// upwards. The drag object hears initialise-potential-drag first (a scroll view stops its fling,
// also under a row's button), then down goes out. A move past the drag threshold starts a drag
// (begin-drag to the drag object); from then on the press cannot click, and if the press sat on
// another object (a button inside a scroll view) that object gets its up now. Moves while dragging
// go to the drag object; the release sends up, then the click (when the release's raycast finds
// the same click handler and no drag started), then end-drag.
//
// The mouse wheel goes to the nearest scroll handler from what is under the mouse upwards; it
// belongs to no press.

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/raycast_hit.hpp"

namespace engine::ui {

class PointerRouter {
 public:
  using Raycaster = std::function<RaycastHit(Vec2)>;

  void Press(int pointerId, Vec2 position, const RaycastHit& hit, float dragThresholdPixels);
  /// False when this router holds no press of the pointer.
  bool Move(int pointerId, Vec2 position);
  bool Release(int pointerId, Vec2 position, const Raycaster& raycast);
  /// The wheel over `hit`: false when nothing there takes it.
  static bool Scroll(Vec2 position, Vec2 delta, const RaycastHit& hit);
  /// Ends the pointer's press without a click: up and end-drag to its handlers.
  void Cancel(int pointerId);
  /// Ends every press without clicks: up and end-drag to their handlers (the canvas went away).
  void CancelAll();
  [[nodiscard]] bool Owns(int pointerId) const;
  /// The data of a press in progress, or null.
  [[nodiscard]] const PointerEventData* Find(int pointerId) const;

 private:
  struct Pressed {
    PointerEventData data;
    Handle<SceneObject> upObject;
    Handle<SceneObject> clickObject;
    float thresholdPixels = 0.0f;
  };
  std::shared_ptr<Pressed> Take(int pointerId);
  static void End(Pressed& press);

  std::vector<std::shared_ptr<Pressed>> presses_;
};

}  // namespace engine::ui
