#pragma once
// Lays the children out one below the other, from the top of the rectangle, `spacing` apart.
//
// Heights: each child gets its preferred height. Room left over goes to the children with a
// flexible height, in proportion to their weights (a flexible spacer takes the extra height of a
// tall phone); with no flexible child the block sits by the vertical alignment. When the room is
// short, every child shrinks from its preferred height towards its minimum by the same fraction
// (children without a minimum of their own do not shrink); below the sum of the minimums the
// children keep their minimums and run past the bottom.
//
// Widths: with controlChildWidth (the default) every child spans the width less the padding;
// otherwise each keeps its preferred width and sits by the horizontal alignment.

#include "engine/ui/layout_group.hpp"

namespace engine::ui {

class VerticalLayoutGroup : public LayoutGroup {
 public:
  [[nodiscard]] float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { Change(spacing_, spacing); }
  [[nodiscard]] bool ControlChildWidth() const { return controlChildWidth_; }
  void SetControlChildWidth(bool control) { Change(controlChildWidth_, control); }

  [[nodiscard]] Vec2 PreferredSize() override;
  [[nodiscard]] Vec2 MinSize() override;
  void Arrange() override;

 private:
  [[nodiscard]] Vec2 Total(bool minimum);

  float spacing_ = 0.0f;
  bool controlChildWidth_ = true;
};

}  // namespace engine::ui
