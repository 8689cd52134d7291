/*
 * Holds a polygon as local points and answers for its shape in the world. The setters and the
 * constructor end in PointsChanged, which stores the new offset-free box before it calls
 * ShapeChanged. Outline and bounds carry local points to the world, while the cover test brings
 * the world point back to local space.
 */
#include "engine/world2d/polygon_collider2d.hpp"

#include "engine/world2d/shape_geometry.hpp"

namespace engine::world2d {

// A new polygon is the unit square's outline, like a new box, until its points are set.
PolygonCollider2D::PolygonCollider2D() : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {
  PointsChanged();
}

void PolygonCollider2D::SetPoints(std::span<const Vec2> points) {
  points_.assign(points.begin(), points.end());
  PointsChanged();
}

void PolygonCollider2D::SetPoints(std::vector<Vec2>&& points) {
  points_ = std::move(points);
  PointsChanged();
}

void PolygonCollider2D::PointsChanged() {
  pointBounds_ = points_.size() >= 3 ? geometry::BoundsOf(points_) : Bounds2D{};
  ShapeChanged();
}

Bounds2D PolygonCollider2D::LocalBounds() const {
  // The offset is added on each call instead of being stored, so changing it needs no new pass
  // over the points.
  if (pointBounds_.Empty()) return {};
  return {pointBounds_.min + Offset(), pointBounds_.max + Offset()};
}

void PolygonCollider2D::WorldOutline(std::vector<Vec2>& out) const {
  const Affine2& toWorld = Placed().toWorld;
  const Vec2 offset = Offset();
  out.resize(points_.size());
  for (std::size_t i = 0; i < points_.size(); ++i) out[i] = toWorld.Apply(points_[i] + offset);
}

Bounds2D PolygonCollider2D::ComputeBounds(const Affine2& toWorld) const {
  const Bounds2D local = LocalBounds();
  if (local.Empty()) return {};
  const Vec2 lo = local.min;
  const Vec2 hi = local.max;
  // Rotation can make any corner the extreme one, so all four are mapped. The result encloses the
  // polygon but can be looser than its outline.
  Bounds2D bounds;
  bounds.Add(toWorld.Apply(lo));
  bounds.Add(toWorld.Apply(Vec2{hi.x, lo.y}));
  bounds.Add(toWorld.Apply(hi));
  bounds.Add(toWorld.Apply(Vec2{lo.x, hi.y}));
  return bounds;
}

bool PolygonCollider2D::Covers(Vec2 world, const Placement& placement) const {
  const Vec2 local = placement.toLocal.Apply(world) - Offset();
  return geometry::OutlineContains(points_, local);
}

}  // namespace engine::world2d
