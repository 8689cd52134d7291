/*
 * Turns a local radius and offset into a world circle, which the base class caches as its bounding
 * box and hands back to Covers for point tests, so those need no matrix work.
 */
#include "engine/world2d/circle_collider2d.hpp"

#include <algorithm>
#include <cmath>

namespace engine::world2d {

void CircleCollider2D::SetRadius(float radius) {
  // std::max hands back 0 for NaN as well, as its comparison is then false.
  radius = std::max(0.0f, radius);
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::Place(const Affine2& toWorld, Vec2& center, float& radius) const {
  center = toWorld.Apply(Offset());
  const float scaleX = std::hypot(toWorld.a, toWorld.b);
  const float scaleY = std::hypot(toWorld.c, toWorld.d);
  // With radius 0.5 and world scales 2 and 3, the circle gets radius 1.5.
  radius = radius_ * std::max(scaleX, scaleY);
}

void CircleCollider2D::WorldCircle(Vec2& center, float& radius) const { Place(Placed().toWorld, center, radius); }

Bounds2D CircleCollider2D::ComputeBounds(const Affine2& toWorld) const {
  Vec2 center;
  float radius = 0.0f;
  Place(toWorld, center, radius);
  return radius > 0.0f ? Bounds2D::Around(center, {radius, radius}) : Bounds2D{};
}

bool CircleCollider2D::Covers(Vec2 world, const Placement& placement) const {
  // The bounds are the circle's box: its centre and radius follow from them.
  const Vec2 center = placement.bounds.Center();
  const float radius = (placement.bounds.max.x - placement.bounds.min.x) * 0.5f;
  return LengthSquared(world - center) <= radius * radius;
}

}  // namespace engine::world2d
