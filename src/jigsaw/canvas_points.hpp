#pragma once
// Points of the canvas (units from the screen's bottom-left, y up) for elements in any parent: where
// an element's pivot is, and the anchored position that brings it to a point. The jigsaw's hand and
// flying pieces are placed by such points, whatever lies between them and the canvas.

#include <optional>

#include "engine/ui/layout_rect.hpp"

namespace Korb::Pintara::canvas_points {

/// Where `rect`'s pivot is on the canvas.
[[nodiscard]] engine::ui::Vec2 PivotOf(engine::ui::LayoutRect& rect);

/// The anchored position that puts `rect`'s pivot at `point`; none when its parent is squashed flat.
[[nodiscard]] std::optional<engine::ui::Vec2> AnchoredPositionAt(engine::ui::LayoutRect& rect, engine::ui::Vec2 point);

/// `point` in the frame of `rect`'s parent (units from the parent's pivot, y up).
[[nodiscard]] std::optional<engine::ui::Vec2> InParentOf(engine::ui::LayoutRect& rect, engine::ui::Vec2 point);

}  // namespace Korb::Pintara::canvas_points
