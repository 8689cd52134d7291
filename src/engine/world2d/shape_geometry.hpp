#pragma once
// Exact tests between the world shapes of colliders: points, circles and outlines (closed
// polygons, convex or not, self-crossing allowed). Touching counts as overlapping.

#include <span>

#include "engine/world2d/bounds2d.hpp"

namespace engine::world2d::geometry {

/// Whether the closed outline covers `p` by the non-zero winding rule: where a self-crossing
/// outline (a drawn ribbon that crosses itself) covers a point twice, the point is still inside.
/// Points on an edge are inside. Fewer than three corners cover nothing.
[[nodiscard]] bool OutlineContains(std::span<const Vec2> outline, Vec2 p);

/// Whether the closed segments a-b and c-d share a point.
[[nodiscard]] bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

[[nodiscard]] Bounds2D BoundsOf(std::span<const Vec2> points);

[[nodiscard]] bool OutlinesOverlap(std::span<const Vec2> a, std::span<const Vec2> b);
[[nodiscard]] bool CircleOutlineOverlap(Vec2 center, float radius, std::span<const Vec2> outline);

}  // namespace engine::world2d::geometry
