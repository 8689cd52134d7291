/*
 * Scrolls content vertically by writing its anchored y, with y growing upwards. Drag and wheel
 * events move it at once, while LateUpdate handles what goes on without input: the fling, the
 * spring back to the edge and the change notification. Both rely on Spans, which measures view and
 * content in the viewport's local space, and on OffsetFor, which tells how far a position is out
 * of bounds. A drag leaves its speed in velocity_, and LateUpdate spends it once the drag ends.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/time/time.hpp"

namespace engine::ui {
namespace {

constexpr float kRestSpeed = 1.0f;  // units per second below which a fling has stopped

// A critically damped spring from `current` towards `target` that keeps its speed in `velocity`
// between calls: it arrives in about `smoothTime` seconds and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // Keeps the division below finite when the smooth time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A cheap approximation of exp(-x) that stays between 0 and 1 for any non-negative step, so a
  // long frame cannot make the spring blow up.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  if ((target - current > 0.0f) == (output > target)) {  // passed the target: stop on it
    output = target;
    velocity = 0.0f;
  }
  return output;
}

}  // namespace

LayoutRect* ScrollRect::Viewport() const {
  if (LayoutRect* own = viewport.Get()) return own;
  return GetComponent<LayoutRect>();
}

// Gives the vertical extents of view and content in the viewport's space. False when either rect
// is missing or the viewport's transform has no inverse, such as at zero scale; the outputs are
// then not usable.
bool ScrollRect::Spans(Span& view, Span& contentSpan) {
  LayoutRect* contentRect = content.Get();
  LayoutRect* viewRect = Viewport();
  if (contentRect == nullptr || viewRect == nullptr) return false;
  const LayoutFrame& viewFrame = viewRect->Frame();
  view = {viewFrame.rect.y, viewFrame.rect.YMax()};
  Affine2 toView;
  if (!viewFrame.world.Invert(toView)) return false;
  const LayoutFrame& contentFrame = contentRect->Frame();
  const Affine2 contentToView = toView * contentFrame.world;
  const Rectangle& r = contentFrame.rect;
  // All four corners are needed, since a rotated content's highest point can be any of them.
  const Vec2 corners[4] = {{r.x, r.y}, {r.XMax(), r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}};
  contentSpan.min = contentSpan.max = contentToView.Apply(corners[0]).y;
  for (const Vec2& corner : corners) {
    const float y = contentToView.Apply(corner).y;
    contentSpan.min = std::min(contentSpan.min, y);
    contentSpan.max = std::max(contentSpan.max, y);
  }
  // Content shorter than the viewport rests as if it were as tall, about its pivot: a list pinned
  // at the top stays at the top.
  const float excess = (view.max - view.min) - (contentSpan.max - contentSpan.min);
  if (excess > 0.0f) {
    // With a view of 400, a content of 100 and the pivot at the top (1), the excess of 300 all
    // goes below and the top edge stays where it was.
    const float pivot = contentRect->Pivot().y;
    contentSpan.min -= excess * pivot;
    contentSpan.max += excess * (1.0f - pivot);
  }
  return true;
}

// The correction to add after moving the content by delta, or 0 when it stays in bounds. For a
// view of 0..400 and content of -600..400, a delta of -50 puts the top at 350 and returns 50. The
// small tolerance keeps rounding errors from starting a spring.
float ScrollRect::OffsetFor(float delta) {
  if (movementType == MovementType::Unrestricted) return 0.0f;
  Span view;
  Span span;
  if (!Spans(view, span)) return 0.0f;
  const float topGap = view.max - (span.max + delta);     // > 0: the content's top is below the view's
  const float bottomGap = view.min - (span.min + delta);  // < 0: its bottom is above the view's
  if (topGap > 0.001f) return topGap;
  if (bottomGap < -0.001f) return bottomGap;
  return 0.0f;
}

// Turns the distance past the edge into a smaller one that approaches viewSize but never reaches
// it: 100 past the edge of a view of 400 shows as about 48. The sign is kept.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
         (overStretching < 0.0f ? -1.0f : 1.0f);
}

void ScrollRect::SetContentY(float y) {
  LayoutRect* contentRect = content.Get();
  if (contentRect == nullptr) return;
  const Vec2 position = contentRect->AnchoredPosition();
  // An unchanged y is not written, so the layout is not touched for nothing.
  if (position.y != y) contentRect->SetAnchoredPosition({position.x, y});
}

bool ScrollRect::PointerLocal(const PointerEventData& event, Vec2& local) {
  LayoutRect* viewRect = Viewport();
  return viewRect != nullptr && viewRect->ScreenPointToLocalPoint(event.position, local);
}

// 0 with the bottoms aligned, 1 with the tops aligned. Content of 1000 in a view of 400 hides 600;
// when its bottom lies 150 below the view's, the result is 0.25.
float ScrollRect::VerticalNormalizedPosition() {
  Span view;
  Span span;
  if (!Spans(view, span)) return 0.0f;
  const float hidden = (span.max - span.min) - (view.max - view.min);
  // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
  if (hidden <= 0.001f) return view.min > span.min + 0.001f ? 1.0f : 0.0f;
  return (view.min - span.min) / hidden;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  LayoutRect* contentRect = content.Get();
  Span view;
  Span span;
  if (contentRect == nullptr || !Spans(view, span)) return;
  const float hidden = (span.max - span.min) - (view.max - view.min);
  // The inverse of the getter: 0.25 with 600 hidden puts the content's bottom 150 below the
  // view's. The value is not clamped.
  const float newMin = view.min - value * hidden;
  const float delta = newMin - span.min;
  if (std::fabs(delta) > 0.001f) SetContentY(contentRect->AnchoredPosition().y + delta);
}

// Touching a moving list stops it, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*event*/) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& event) {
  LayoutRect* contentRect = content.Get();
  Vec2 local;
  PointerEventData atPress = event;
  atPress.position = event.pressPosition;  // the content keeps under the finger from where it landed
  if (contentRect == nullptr || !PointerLocal(atPress, local)) return;
  dragging_ = true;
  dragPointer_ = event.pointerId;
  pointerStart_ = local;
  contentStartY_ = contentRect->AnchoredPosition().y;
}

void ScrollRect::OnDrag(PointerEventData& event) {
  LayoutRect* contentRect = content.Get();
  Vec2 local;
  if (!dragging_ || event.pointerId != dragPointer_ || contentRect == nullptr || !PointerLocal(event, local)) return;
  const float current = contentRect->AnchoredPosition().y;
  // Measured from the start of the drag, not from the last event, so rounding and rubber
  // resistance do not build up.
  float y = contentStartY_ + (local.y - pointerStart_.y);
  const float offset = OffsetFor(y - current);
  // This puts the content exactly on the edge; the elastic mode then lets it past by the damped
  // amount.
  y += offset;
  if (movementType == MovementType::Elastic && offset != 0.0f) {
    Span view;
    Span span;
    if (Spans(view, span)) y -= RubberDelta(offset, view.max - view.min);
  }
  SetContentY(y);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
  // Another pointer's end leaves the current drag alone.
  if (event.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
  LayoutRect* contentRect = content.Get();
  if (contentRect == nullptr || event.scrollDelta.y == 0.0f) return;
  // A notch pushed away from the player shows what is above: the content moves down.
  const float current = contentRect->AnchoredPosition().y;
  float y = current - event.scrollDelta.y * scrollSensitivity;
  // Other modes may leave the bounds here; the elastic one is pulled back by LateUpdate.
  if (movementType == MovementType::Clamped) y += OffsetFor(y - current);
  wheelThisFrame_ = true;
  SetContentY(y);
}

void ScrollRect::OnDisable() {
  // Without this, a drag cut short by disabling would still hold back the spring and fling after
  // enabling.
  dragging_ = false;
  velocity_ = {};
}

// Moves content that nobody is dragging, then compares its y with the last frame's, so drags,
// wheel steps and outside changes are reported through the same path.
void ScrollRect::LateUpdate() {
  LayoutRect* contentRect = content.Get();
  moving_ = false;
  if (contentRect == nullptr) return;
  const float dt = Time::UnscaledDeltaTime();
  const float current = contentRect->AnchoredPosition().y;
  if (!dragging_) {
    const float offset = OffsetFor(0.0f);
    if (offset != 0.0f || velocity_.y != 0.0f) {
      float y = current;
      if (movementType == MovementType::Elastic && offset != 0.0f) {
        float speed = velocity_.y;
        // A frame with a wheel step uses triple the smooth time, so the spring resists the wheel
        // less.
        y = SmoothDamp(current, current + offset, speed, elasticity * (wheelThisFrame_ ? 3.0f : 1.0f), dt);
        velocity_.y = std::fabs(speed) < kRestSpeed ? 0.0f : speed;
      } else if (inertia) {
        // The power makes the slowdown independent of frame rate: at a rate of 0.25, half a second
        // halves the speed however many frames it took.
        velocity_.y *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_.y) < kRestSpeed) velocity_.y = 0.0f;
        y += velocity_.y * dt;
      } else {
        velocity_.y = 0.0f;
      }
      if (movementType == MovementType::Clamped) {
        const float back = OffsetFor(y - current);
        if (back != 0.0f) {
          y += back;
          velocity_.y = 0.0f;
        }
      }
      SetContentY(y);
    }
  }
  const float now = contentRect->AnchoredPosition().y;
  if (dragging_ && inertia && dt > 0.0f && previousKnown_) {
    const float speed = (now - previousY_) / dt;
    // Blends towards the measured speed, so one uneven frame does not decide the fling: at 60
    // frames per second it closes a sixth of the gap, and from 0.1 seconds on all of it.
    velocity_.y += (speed - velocity_.y) * std::min(1.0f, dt * 10.0f);
  }
  // The first frame just records the position; there is no earlier one to report a change from.
  if (!previousKnown_) {
    previousY_ = now;
    previousKnown_ = true;
  } else if (now != previousY_) {
    // Stored before the callback, so a listener that moves the content triggers a new notification
    // next frame.
    previousY_ = now;
    onValueChanged.Invoke(NormalizedPosition());
  }
  wheelThisFrame_ = false;
  moving_ = dragging_ || velocity_.y != 0.0f || OffsetFor(0.0f) != 0.0f;
}

}  // namespace engine::ui
