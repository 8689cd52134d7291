#pragma once
// Keeps a column laid out by a VerticalLayoutGroup inside its parent when even its children's
// least heights do not fit: the column is then made as tall as it needs (its top edge stays) and
// scaled down about its top centre by the shortfall, so everything in it stays whole and visible,
// a little smaller, instead of running past the bottom (under a home bar or a banner's room). With
// room enough it is its parent's size at scale 1 and the group shrinks its children as usual.
//
// The column must be stretched over its parent. Checked once a frame, after the frame's changes
// (a banner's room, a new entry), before the layout pass, so a frame never shows the overflow.

#include "engine/core/component.hpp"

namespace Korb {

class ScaleColumnToFit : public engine::Component {
 public:
  /// The scale now applied (1 while the column fits).
  [[nodiscard]] float Scale() const { return scale_; }

 protected:
  void LateUpdate() override;

 private:
  float scale_ = 1.0f;
};

}  // namespace Korb
