/*
 * Caches a collider's world placement and decides which of two colliders is on top. Shape queries
 * go through Placed(), which asks the subclass for new bounds only when the shape revision or the
 * world's placement count differs from its stamp. Enabling takes a new sequence number and
 * registers with Physics2D; disabling or destruction unregisters.
 */
#include "engine/world2d/collider2d.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/world2d/physics2d.hpp"
#include "engine/world2d/world_revisions.hpp"

namespace engine::world2d {
namespace {
std::uint64_t gNextEnableSequence = 1;
}  // namespace

// Normally unregistered already (OnDisable); a collider destroyed with its world goes here.
Collider2D::~Collider2D() { Physics2D::Unregister(*this); }

void Collider2D::SetOffset(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::OnEnable() {
  enableSequence_ = gNextEnableSequence++;
  Physics2D::Register(*this);
}

void Collider2D::OnDisable() { Physics2D::Unregister(*this); }

const Collider2D::Placement& Collider2D::Placed() const {
  const std::uint64_t placements = WorldRevisions::Placements();
  // Shape revisions start at 1 and their stamp at 0, so the first call computes.
  if (placedAtShape_ == shapeRevision_ && placedAtPlacements_ == placements) return placement_;
  placement_.toWorld = WorldMatrixOf(Object());
  placement_.invertible = placement_.toWorld.Invert(placement_.toLocal);
  // A circle of radius 0.5 scaled by 2 and 0 has no inverse, yet its world radius is 1, so circles
  // get bounds regardless.
  placement_.bounds =
      placement_.invertible || ShapeKind() == Kind::Circle ? ComputeBounds(placement_.toWorld) : Bounds2D{};
  placedAtShape_ = shapeRevision_;
  placedAtPlacements_ = placements;
  return placement_;
}

bool Collider2D::OverlapPoint(Vec2 world) const {
  const Placement& placed = Placed();
  return placed.bounds.Contains(world) && Covers(world, placed);
}

void Collider2D::WorldCircle(Vec2& center, float& radius) const {
  center = {};
  radius = 0.0f;
}

void Collider2D::WorldOutline(std::vector<Vec2>& out) const { out.clear(); }

bool Collider2D::IsAbove(const Collider2D& a, const Collider2D& b) {
  if (a.order_ != b.order_) return a.order_ > b.order_;
  return a.enableSequence_ < b.enableSequence_;
}

}  // namespace engine::world2d
