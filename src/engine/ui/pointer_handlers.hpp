#pragma once
// The pointer events a component can take: implement the interface beside engine::Component.
// An event goes to the nearest object, from the raycast hit upwards, with an active component that
// implements it; every such component on that object gets it.
//
//   class Cell : public engine::Component, public engine::ui::IPointerDownHandler {
//     void OnPointerDown(engine::ui::PointerEventData& event) override;
//   };

#include "engine/ui/pointer_event_data.hpp"

namespace engine::ui {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& event) = 0;
};

/// Goes to the handler found at the press, wherever the pointer is released.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& event) = 0;
};

/// A press and release on the same handler with no drag in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& event) = 0;
};

/// At the press, to the object whose drag handler the press found, before anything moves: a scroll
/// view stops its fling here, even when the press landed on a button inside it.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};

/// Drag events go to the object of the drag handler found at the press.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& event) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& event) = 0;
};

/// The mouse wheel over the object (event.scrollDelta holds the notches).
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& event) = 0;
};

}  // namespace engine::ui
