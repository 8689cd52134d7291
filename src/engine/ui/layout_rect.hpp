#pragma once
// The layout rectangle of an interface element: where it sits in its parent's rectangle (anchors,
// pivot, anchored position, size delta) and how it is scaled and turned about its pivot. Positions
// and sizes are canvas units, y up. The computed placement is cached and recomputed only after a
// setter here or a change above (a parent's rectangle, the screen size, a new parent).
//
// Scale and rotation are the scene object's own (SceneObject::LocalScale / LocalRotation; the
// setters here are shorthands): they change where the element is drawn and hit, never its size, so
// layout groups do not move anything when an element pulses or turns.
//
// An object under a canvas without a LayoutRect behaves as a rectangle stretched over its parent.
//
// A change of size (size delta or anchors), and a child rectangle coming, going or being switched
// on or off, marks the layout group of the parent for the next layout pass (layout_rebuilder.hpp).

#include <array>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/layout_frame.hpp"
#include "engine/ui/ui_geometry.hpp"
#include "engine/ui/ui_object_info.hpp"

namespace engine::ui {

class LayoutRect : public Component {
 public:
  [[nodiscard]] Vec2 AnchorMin() const { return anchorMin_; }
  [[nodiscard]] Vec2 AnchorMax() const { return anchorMax_; }
  [[nodiscard]] Vec2 Pivot() const { return pivot_; }
  [[nodiscard]] Vec2 AnchoredPosition() const { return anchoredPosition_; }
  [[nodiscard]] Vec2 SizeDelta() const { return sizeDelta_; }
  [[nodiscard]] Vec3 LocalScale() const { return Object().LocalScale(); }
  /// Angles in degrees about x, y and z. z turns the rectangle in the screen plane; x and y tilt it (drawn
  /// flattened, without perspective), which is what a card flip needs.
  [[nodiscard]] Vec3 LocalRotation() const { return Object().LocalRotation(); }

  void SetAnchorMin(Vec2 value) { ChangeSize(anchorMin_, value); }
  void SetAnchorMax(Vec2 value) { ChangeSize(anchorMax_, value); }
  void SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
  }
  void SetPivot(Vec2 value) { Change(pivot_, value); }
  void SetAnchoredPosition(Vec2 value) { Change(anchoredPosition_, value); }
  void SetSizeDelta(Vec2 value) { ChangeSize(sizeDelta_, value); }
  void SetLocalScale(Vec3 value) { Object().SetLocalScale(value); }
  void SetLocalScale(float uniform) { SetLocalScale(Vec3{uniform, uniform, uniform}); }
  void SetLocalRotation(Vec3 degrees) { Object().SetLocalRotation(degrees); }
  /// Turns the rectangle in the screen plane (degrees, counter-clockwise as seen on screen).
  void SetLocalRotation(float zDegrees) {
    const Vec3 current = LocalRotation();
    SetLocalRotation(Vec3{current.x, current.y, zDegrees});
  }

  /// The lower-left corner's offset from the lower-left anchor, and the upper-right corner's from
  /// the upper-right anchor (parent units). Setting one edge pair keeps the other where it is.
  [[nodiscard]] Vec2 OffsetMin() const;
  [[nodiscard]] Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 value);
  void SetOffsetMax(Vec2 value);

  /// Only for a rectangle directly under a canvas whose root is a portrait column narrower than the
  /// window: sit in the whole window instead (a background that fills the sides).
  [[nodiscard]] bool FillsWindow() const { return fillsWindow_; }
  void SetFillsWindow(bool fills) { Change(fillsWindow_, fills); }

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
  /// frame of its canvas, or an empty detached frame outside any canvas. A plain object between
  /// with a scale or rotation of its own counts as a rectangle stretched over its parent.
  static const LayoutFrame& ParentFrameOf(const SceneObject& object);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnParentChanged() override;
  void OnTransformChanged() override { Moved(); }

 private:
  template <typename T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Moved();
  }
  template <typename T>
  void ChangeSize(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Moved();
    MarkLayouts();
  }
  /// The placement is computed again, and the canvas draws this element's subtree again.
  void Moved();
  /// The layout of the parent, and this element's own layout, need a new pass.
  void MarkLayouts();
  void MarkParentLayout(SceneObject* parent);
  void Compute(const LayoutFrame& parent);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0.0f, 0.0f};
  Vec2 sizeDelta_{100.0f, 100.0f};
  bool fillsWindow_ = false;

  LayoutFrame frame_;
  std::uint64_t parentVersion_ = 0;
  bool dirty_ = true;
  UiObjectInfo* info_ = nullptr;      // the object's record, which this rectangle keeps alive
  Handle<SceneObject> layoutParent_;  // the parent whose layout this element was last counted in
  // The parent's record, looked up again only when the registry changed, so a board that resizes
  // hundreds of cells a move pays no look-up per cell.
  std::shared_ptr<UiObjectInfo> parentInfo_;
  const SceneObject* parentInfoOf_ = nullptr;
  std::uint64_t parentLookedUpAt_ = 0;
};

}  // namespace engine::ui
