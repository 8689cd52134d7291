#pragma once
// The base of the layout groups: places the children of its object inside its rectangle, less the
// padding. Children that take part are active, have a LayoutRect and do not ignore layout; each is
// pinned to the group's top-left corner (anchors and size delta set, pivot kept) and sized and
// moved there. Scale and rotation of children are left alone, so a pulsing child never moves its
// neighbours.
//
// What a child asks for comes from its LayoutElement, else from a nested group's preferred size,
// else from its current rectangle (see layout_element.hpp). Settings changed through the setters
// mark the layout for the next pass (layout_rebuilder.hpp).

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace engine::ui {

class LayoutRect;

/// Room kept free inside a group's rectangle, canvas units.
struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
  friend bool operator==(const Padding&, const Padding&) = default;
};

/// Where children (or the block of them) sit when they do not fill the room.
enum class LayoutAlignment : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// What one child asks for along one axis.
struct ChildSize {
  float min = 0.0f;
  float preferred = 0.0f;
  float flexible = 0.0f;
};

class LayoutGroup : public Component {
 public:
  [[nodiscard]] const Padding& GetPadding() const { return padding_; }
  void SetPadding(Padding padding);
  [[nodiscard]] LayoutAlignment ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(LayoutAlignment alignment);

  /// The size this group asks for, padding included: what its children ask for, laid out its way.
  [[nodiscard]] virtual Vec2 PreferredSize() = 0;
  /// The smallest size it can live with (the preferred size unless a layout can shrink).
  [[nodiscard]] virtual Vec2 MinSize() { return PreferredSize(); }
  /// Places the children now. The layout pass calls it; others mark the layout instead.
  virtual void Arrange() = 0;

  /// Marks this layout for the next pass.
  void SetDirty();

  /// What `child` asks for along `axis`; `parentSize` is this group's size, for children whose
  /// anchors still stretch.
  [[nodiscard]] static ChildSize MeasureChild(LayoutRect& child, Axis axis, Vec2 parentSize);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// The children that take part, in sibling order.
  [[nodiscard]] std::vector<LayoutRect*> LayoutChildren() const;
  /// This group's rectangle size now.
  [[nodiscard]] Vec2 OwnSize();
  /// Pins `child` to the top-left corner of this group's rectangle: its top-left corner lands
  /// `offset` right of and below that corner (y grows downwards here), with `size`.
  static void Place(LayoutRect& child, Vec2 offset, Vec2 size);
  /// How much of the room left beside a narrower block goes before it, by the alignment: 0 (left,
  /// upper), 0.5 (centre, middle) or 1 (right, lower).
  [[nodiscard]] float HorizontalShare() const;
  [[nodiscard]] float VerticalShare() const;

  template <typename T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }

 private:
  Padding padding_;
  LayoutAlignment childAlignment_ = LayoutAlignment::UpperLeft;
};

}  // namespace engine::ui
