/*
 * Moves points between canvas and parent space through the world transforms of layout frames.
 * PivotOf goes up to the canvas and InParentOf comes back down, and AnchoredPositionAt joins the
 * two to find a shift.
 */
#include "jigsaw/canvas_points.hpp"

namespace Korb::Pintara::canvas_points {

engine::ui::Vec2 PivotOf(engine::ui::LayoutRect& rect) { return rect.Frame().world.Apply({0.0f, 0.0f}); }

std::optional<engine::ui::Vec2> InParentOf(engine::ui::LayoutRect& rect, engine::ui::Vec2 point) {
  const engine::ui::LayoutFrame& parent = engine::ui::LayoutRect::ParentFrameOf(rect.Object());
  engine::ui::Affine2 toParent;
  if (!parent.world.Invert(toParent)) return std::nullopt;
  return toParent.Apply(point);
}

std::optional<engine::ui::Vec2> AnchoredPositionAt(engine::ui::LayoutRect& rect, engine::ui::Vec2 point) {
  const std::optional<engine::ui::Vec2> wanted = InParentOf(rect, point);
  const std::optional<engine::ui::Vec2> now = InParentOf(rect, PivotOf(rect));
  if (!wanted || !now) return std::nullopt;
  // The anchored position moves the pivot one to one in the parent's units.
  const engine::ui::Vec2 at = rect.AnchoredPosition();
  // With the anchored position at (10, 20), the pivot at (100, 50) and the target at (130, 40),
  // the result is (40, 10).
  return engine::ui::Vec2{at.x + wanted->x - now->x, at.y + wanted->y - now->y};
}

}  // namespace Korb::Pintara::canvas_points
