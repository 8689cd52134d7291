/*
 * Keeps one shared list of enabled colliders and answers point and overlap queries by walking it.
 * Colliders enter and leave it as they are enabled, disabled or destroyed. The list is not kept in
 * top-first order, so OverlapPoint tracks the best hit as it goes, and the queries that fill a
 * vector sort what they appended. A pair test compares world boxes first and turns to the exact
 * shapes only if those overlap.
 */
#include "engine/world2d/physics2d.hpp"

#include <algorithm>

#include "engine/world2d/collider2d.hpp"
#include "engine/world2d/shape_geometry.hpp"

namespace engine::world2d {
namespace {

std::vector<Collider2D*>& Live() {
  static std::vector<Collider2D*> colliders;
  return colliders;
}

void SortTopFirst(std::vector<Collider2D*>& colliders, std::size_t from) {
  std::sort(colliders.begin() + static_cast<std::ptrdiff_t>(from), colliders.end(),
            [](const Collider2D* a, const Collider2D* b) { return Collider2D::IsAbove(*a, *b); });
}

}  // namespace

const std::vector<Collider2D*>& Physics2D::LiveColliders() { return Live(); }

void Physics2D::Register(Collider2D& collider) {
  std::vector<Collider2D*>& live = Live();
  // A collider listed twice would be reported twice by OverlapPointAll.
  if (std::find(live.begin(), live.end(), &collider) == live.end()) live.push_back(&collider);
}

// Erasing a collider that is not listed does nothing, so the destructor may call this after
// OnDisable already has.
void Physics2D::Unregister(Collider2D& collider) { std::erase(Live(), &collider); }

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
  Collider2D* top = nullptr;
  for (Collider2D* collider : Live()) {
    // The cheap order test first: a collider under the best so far need not be tested at all.
    if (top != nullptr && !Collider2D::IsAbove(*collider, *top)) continue;
    if (collider->OverlapPoint(point)) top = collider;
  }
  return top;
}

std::size_t Physics2D::OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out) {
  const std::size_t from = out.size();
  for (Collider2D* collider : Live()) {
    if (collider->OverlapPoint(point)) out.push_back(collider);
  }
  // Only the new entries are sorted; what the caller already had in the vector keeps its place.
  SortTopFirst(out, from);
  return out.size() - from;
}

bool Physics2D::Overlaps(const Collider2D& a, const Collider2D& b) {
  if (&a == &b) return !a.WorldBounds().Empty();
  if (!a.WorldBounds().Overlaps(b.WorldBounds()) || a.WorldBounds().Empty() || b.WorldBounds().Empty()) return false;
  const bool aCircle = a.ShapeKind() == Collider2D::Kind::Circle;
  const bool bCircle = b.ShapeKind() == Collider2D::Kind::Circle;
  Vec2 centerA;
  Vec2 centerB;
  float radiusA = 0.0f;
  float radiusB = 0.0f;
  if (aCircle && bCircle) {
    a.WorldCircle(centerA, radiusA);
    b.WorldCircle(centerB, radiusB);
    const float reach = radiusA + radiusB;
    // Radii 1 and 2 with centres 3 apart give 9 <= 9, so circles that just touch pass this test.
    return LengthSquared(centerA - centerB) <= reach * reach;
  }
  std::vector<Vec2> outlineA;
  std::vector<Vec2> outlineB;
  if (aCircle || bCircle) {
    const Collider2D& circle = aCircle ? a : b;
    const Collider2D& other = aCircle ? b : a;
    // centerA and radiusA hold the circle here even when the circle is b.
    circle.WorldCircle(centerA, radiusA);
    other.WorldOutline(outlineB);
    return geometry::CircleOutlineOverlap(centerA, radiusA, outlineB);
  }
  a.WorldOutline(outlineA);
  b.WorldOutline(outlineB);
  return geometry::OutlinesOverlap(outlineA, outlineB);
}

std::size_t Physics2D::OverlapCollider(const Collider2D& collider, std::vector<Collider2D*>& out) {
  const std::size_t from = out.size();
  for (Collider2D* other : Live()) {
    if (other != &collider && Overlaps(collider, *other)) out.push_back(other);
  }
  SortTopFirst(out, from);
  return out.size() - from;
}

}  // namespace engine::world2d
