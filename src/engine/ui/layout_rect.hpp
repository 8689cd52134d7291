#pragma once
// The layout rectangle of an interface element: where it sits in its parent's rectangle (anchors,
// pivot, anchored position, size delta) and how it is scaled and turned about its pivot. Positions
// and sizes are canvas units, y up. The computed placement is cached and recomputed only after a
// setter here or a change above (a parent's rectangle, the screen size, a new parent).
//
// An object under a canvas without a LayoutRect behaves as a rectangle stretched over its parent.

#include <array>

#include "engine/core/component.hpp"
#include "engine/ui/layout_frame.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace engine::ui {

class LayoutRect : public Component {
 public:
  [[nodiscard]] Vec2 AnchorMin() const { return anchorMin_; }
  [[nodiscard]] Vec2 AnchorMax() const { return anchorMax_; }
  [[nodiscard]] Vec2 Pivot() const { return pivot_; }
  [[nodiscard]] Vec2 AnchoredPosition() const { return anchoredPosition_; }
  [[nodiscard]] Vec2 SizeDelta() const { return sizeDelta_; }
  [[nodiscard]] Vec3 LocalScale() const { return localScale_; }
  /// Angles in degrees about x, y and z. z turns the rectangle in the screen plane; x and y tilt it (drawn
  /// flattened, without perspective), which is what a card flip needs.
  [[nodiscard]] Vec3 LocalRotation() const { return localRotation_; }

  void SetAnchorMin(Vec2 value) { Change(anchorMin_, value); }
  void SetAnchorMax(Vec2 value) { Change(anchorMax_, value); }
  void SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
  }
  void SetPivot(Vec2 value) { Change(pivot_, value); }
  void SetAnchoredPosition(Vec2 value) { Change(anchoredPosition_, value); }
  void SetSizeDelta(Vec2 value) { Change(sizeDelta_, value); }
  void SetLocalScale(Vec3 value) { Change(localScale_, value); }
  void SetLocalScale(float uniform) { SetLocalScale(Vec3{uniform, uniform, uniform}); }
  void SetLocalRotation(Vec3 degrees) { Change(localRotation_, degrees); }
  /// Turns the rectangle in the screen plane (degrees, counter-clockwise as seen on screen).
  void SetLocalRotation(float zDegrees) { SetLocalRotation(Vec3{localRotation_.x, localRotation_.y, zDegrees}); }

  /// The local rectangle, relative to the pivot.
  [[nodiscard]] Rectangle Rect() { return Frame().rect; }
  [[nodiscard]] Vec2 Size() {
    const Rectangle r = Rect();
    return {r.width, r.height};
  }
  /// Sets the size along one axis keeping the anchors (adjusts the size delta).
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  /// Corners in canvas units (origin at the screen's bottom-left, y up): bottom-left, top-left,
  /// top-right, bottom-right.
  [[nodiscard]] std::array<Vec2, 4> GetWorldCorners();
  /// The same corners in window pixels (origin top-left, y down).
  [[nodiscard]] std::array<Vec2, 4> GetScreenCorners();
  /// The screen point as a local point relative to the pivot, y up. False when the rectangle is
  /// squashed flat (zero scale) and no such point exists.
  bool ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& localPoint);
  [[nodiscard]] bool ContainsScreenPoint(Vec2 screenPoint);
  /// The centre of the rectangle in window pixels (handy for taps in tests and scenarios).
  [[nodiscard]] Vec2 ScreenCenter();

  /// The up-to-date placement, looking up the tree for the frame this rectangle sits in.
  const LayoutFrame& Frame();
  /// The placement inside `parent` (the canvas's walk hands the parent frame down).
  const LayoutFrame& FrameIn(const LayoutFrame& parent);

  /// The frame an object's own rectangle sits in: the nearest rectangle above it, or the screen
  /// frame of its canvas, or an empty detached frame outside any canvas.
  static const LayoutFrame& ParentFrameOf(const SceneObject& object);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  template <typename T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    dirty_ = true;
  }
  void Compute(const LayoutFrame& parent);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0.0f, 0.0f};
  Vec2 sizeDelta_{100.0f, 100.0f};
  Vec3 localScale_{1.0f, 1.0f, 1.0f};
  Vec3 localRotation_{0.0f, 0.0f, 0.0f};

  LayoutFrame frame_;
  std::uint64_t parentVersion_ = 0;
  bool dirty_ = true;
};

}  // namespace engine::ui
