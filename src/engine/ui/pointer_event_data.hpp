#pragma once
// What pointer handlers are told about one pointer (the mouse is pointer 0, touches 1, 2, ...).
// Positions are window pixels, origin top-left, y down. Object references are weak handles: they
// read as null once the object is destroyed.

#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace engine::ui {

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;
  /// Movement since the previous event of this pointer.
  Vec2 delta;
  Vec2 pressPosition;
  /// The object that took the press (its down handler, else its click handler); cleared when a
  /// drag starts on another object, which ends the press there.
  Handle<SceneObject> pressObject;
  /// The object whose drag handler the press found; it gets begin / drag / end.
  Handle<SceneObject> dragObject;
  /// The top-most raycast target under the pointer, as of the press and then the release.
  Handle<SceneObject> currentHit;
  Handle<SceneObject> pressHit;
  bool dragging = false;
  /// Still able to click: no drag has started since the press.
  bool canClick = false;
  /// A down handler may clear this to start dragging on the first move (drawing on the board).
  bool useDragThreshold = true;
  /// Wheel notches of a scroll event (y > 0: pushed away from the user); zero otherwise.
  Vec2 scrollDelta;
};

}  // namespace engine::ui
