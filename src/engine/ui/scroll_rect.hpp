#pragma once
// A scroll view: a viewport (its own rectangle unless one is set; give it a RectMask to clip) and
// a content rectangle inside it that the player drags up and down.
//
// - Dragging moves the content with the pointer. Past an edge it follows less and less (Elastic),
//   stops (Clamped) or goes on (Unrestricted).
// - Released, it keeps the drag's speed and slows down (inertia, decelerationRate is the share of
//   the speed left after one second); an Elastic content past an edge springs back within about
//   `elasticity` seconds.
// - A press anywhere on it, a row's button included, stops a fling at once (the pointer router's
//   initialise-potential-drag); a drag that starts on a button scrolls, and the button's click is
//   cancelled.
// - The mouse wheel scrolls `scrollSensitivity` units a notch.
// - onValueChanged hears the normalised position whenever the content moved, by whatever means
//   (drag, fling, wheel, code), once per frame, from LateUpdate.
// - Scrolling runs on real time, so a list still scrolls while the game is frozen.
// - Disabling the component (SetEnabled(false)) turns scrolling off: drags, the wheel and the
//   fling all stop; the content stays where it is.
//
// Only vertical scrolling. Positions and speeds are in the viewport's units; the content is a
// child of the viewport (or of an unscaled, unturned rectangle in it), so a move of its anchored
// position is a move by as much in the viewport.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType : std::uint8_t { Unrestricted, Elastic, Clamped };

  Handle<LayoutRect> content;
  /// Null: the scroll view's own rectangle.
  Handle<LayoutRect> viewport;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 60.0f;
  /// The normalised position after every move of the content.
  UiEvent<Vec2> onValueChanged;

  /// Content units per second, y up (a positive speed moves the content up, showing what is below).
  [[nodiscard]] Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  [[nodiscard]] bool IsDragging() const { return dragging_; }

  /// 1 with the content's top at the viewport's top, 0 with its bottom at the viewport's bottom
  /// (0 or 1 while the content fits the viewport). Setting it moves the content there at once.
  [[nodiscard]] float VerticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value);
  /// {0, vertical}.
  [[nodiscard]] Vec2 NormalizedPosition() { return {0.0f, VerticalNormalizedPosition()}; }

  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

 protected:
  void LateUpdate() override;
  /// Only while it is dragged, flung or springing back: at rest it waits for a pointer or a wheel.
  [[nodiscard]] bool KeepsFramesComing() const override { return moving_; }
  void OnDisable() override;

 private:
  struct Span {
    float min = 0.0f;
    float max = 0.0f;
  };
  [[nodiscard]] LayoutRect* Viewport() const;
  /// The viewport's and the content's vertical extent in viewport units; false without content.
  bool Spans(Span& view, Span& contentSpan);
  /// How far the content, moved by `delta`, must move back to sit inside its limits (0: it does).
  float OffsetFor(float delta);
  void SetContentY(float y);
  [[nodiscard]] static float RubberDelta(float overStretching, float viewSize);
  bool PointerLocal(const PointerEventData& event, Vec2& local);

  Vec2 velocity_;
  bool dragging_ = false;
  bool wheelThisFrame_ = false;
  bool moving_ = true;  // after the last LateUpdate: dragged, still moving or out of bounds
  int dragPointer_ = 0;
  Vec2 pointerStart_;
  float contentStartY_ = 0.0f;
  float previousY_ = 0.0f;
  bool previousKnown_ = false;
};

}  // namespace engine::ui
