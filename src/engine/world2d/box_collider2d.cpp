/*
 * Answers a box collider's geometry questions from its local size and offset. Outline and bounds
 * carry the corners into world space, while the point test brings the point into local space,
 * where the box is axis-aligned.
 */
#include "engine/world2d/box_collider2d.hpp"

#include <algorithm>
#include <cmath>

namespace engine::world2d {

void BoxCollider2D::SetSize(Vec2 size) {
  // Clamped before comparing, so {-1, 2} on a box of {0, 2} counts as no change.
  size = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
  if (size == size_) return;
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::WorldOutline(std::vector<Vec2>& out) const {
  const Affine2& toWorld = Placed().toWorld;
  const Vec2 c = Offset();
  const Vec2 h = size_ * 0.5f;
  out = {toWorld.Apply({c.x - h.x, c.y - h.y}), toWorld.Apply({c.x + h.x, c.y - h.y}),
         toWorld.Apply({c.x + h.x, c.y + h.y}), toWorld.Apply({c.x - h.x, c.y + h.y})};
}

Bounds2D BoxCollider2D::ComputeBounds(const Affine2& toWorld) const {
  // A box without area gets empty bounds.
  if (size_.x <= 0.0f || size_.y <= 0.0f) return {};
  const Vec2 c = Offset();
  const Vec2 h = size_ * 0.5f;
  Bounds2D bounds;
  // All four corners are needed: a unit square turned by 45 degrees spans about 1.41 each way.
  bounds.Add(toWorld.Apply(Vec2{c.x - h.x, c.y - h.y}));
  bounds.Add(toWorld.Apply(Vec2{c.x + h.x, c.y - h.y}));
  bounds.Add(toWorld.Apply(Vec2{c.x + h.x, c.y + h.y}));
  bounds.Add(toWorld.Apply(Vec2{c.x - h.x, c.y + h.y}));
  return bounds;
}

bool BoxCollider2D::Covers(Vec2 world, const Placement& placement) const {
  const Vec2 local = placement.toLocal.Apply(world) - Offset();
  // A hair of slack for the round trip through the inverse: a point on a turned box's edge stays in.
  constexpr float kSlack = 1e-5f;
  return std::fabs(local.x) <= size_.x * 0.5f + kSlack && std::fabs(local.y) <= size_.y * 0.5f + kSlack;
}

}  // namespace engine::world2d
