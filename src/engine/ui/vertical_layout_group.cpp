/*
 * Measures a column of children and places them from top to bottom. Total answers both size
 * queries with one loop that differs only in which size it reads, while Arrange first sums the
 * children's heights, then turns the surplus or shortage into one rule for every child and places
 * them in order.
 */
#include "engine/ui/vertical_layout_group.hpp"

#include <algorithm>
#include <vector>

#include "engine/ui/layout_rect.hpp"

namespace engine::ui {

Vec2 VerticalLayoutGroup::Total(bool minimum) {
  const Padding& pad = GetPadding();
  const Vec2 own = OwnSize();
  const std::vector<LayoutRect*> children = LayoutChildren();
  float width = 0.0f;
  float height = 0.0f;
  for (LayoutRect* child : children) {
    const ChildSize w = MeasureChild(*child, Axis::Horizontal, own);
    const ChildSize h = MeasureChild(*child, Axis::Vertical, own);
    // Children share the width, so the widest one decides it, while their heights add up.
    width = std::max(width, minimum ? w.min : w.preferred);
    height += minimum ? h.min : h.preferred;
  }
  // The test also covers an empty column, where size() - 1 would wrap round to a huge unsigned
  // number.
  if (children.size() > 1) height += spacing_ * static_cast<float>(children.size() - 1);
  return {pad.left + pad.right + width, pad.top + pad.bottom + height};
}

Vec2 VerticalLayoutGroup::PreferredSize() { return Total(false); }

Vec2 VerticalLayoutGroup::MinSize() { return Total(true); }

void VerticalLayoutGroup::Arrange() {
  const Padding& pad = GetPadding();
  const Vec2 own = OwnSize();
  const float innerWidth = std::max(0.0f, own.x - pad.left - pad.right);
  const float innerHeight = std::max(0.0f, own.y - pad.top - pad.bottom);
  const std::vector<LayoutRect*> children = LayoutChildren();
  if (children.empty()) return;

  // Kept from a first pass, because the totals must be known before the first child can be placed.
  std::vector<ChildSize> heights;
  heights.reserve(children.size());
  float preferred = 0.0f;
  float minimum = 0.0f;
  float flexible = 0.0f;
  for (LayoutRect* child : children) {
    heights.push_back(MeasureChild(*child, Axis::Vertical, own));
    preferred += heights.back().preferred;
    minimum += heights.back().min;
    flexible += heights.back().flexible;
  }
  const float gaps = spacing_ * static_cast<float>(children.size() - 1);
  const float room = innerHeight - gaps;
  // Negative when the children do not fit. With room 100, preferred 140 and minimum 60, extra is
  // -40 and shrink is 40 / 80 = 0.5, so a child of 80 with minimum 40 gets 60.
  const float extra = room - preferred;
  // How far each child moves from its preferred height: a share of the surplus, or a common
  // fraction of the way down to its minimum.
  const float shrink = extra >= 0.0f || preferred <= minimum ? 0.0f : std::min(1.0f, -extra / (preferred - minimum));
  float y = pad.top;
  // Only without flexible children is there surplus left to align; otherwise they take up all of
  // it.
  if (extra > 0.0f && flexible <= 0.0f) y += extra * VerticalShare();

  for (std::size_t i = 0; i < children.size(); ++i) {
    LayoutRect& child = *children[i];
    const ChildSize& h = heights[i];
    float height = h.preferred;
    if (extra > 0.0f && flexible > 0.0f) {
      height += extra * h.flexible / flexible;
    } else if (extra < 0.0f) {
      height -= (h.preferred - h.min) * shrink;
    }
    float width = innerWidth;
    float x = pad.left;
    if (!controlChildWidth_) {
      width = MeasureChild(child, Axis::Horizontal, own).preferred;
      x += (innerWidth - width) * HorizontalShare();
    }
    Place(child, {x, y}, {width, height});
    y += height + spacing_;
  }
}

}  // namespace engine::ui
