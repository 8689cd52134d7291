/*
 * Finds which live colliders a segment meets and how far along it first touches each. Run narrows
 * the colliders by bounding box and by the caller's skip, asks FirstTouch for the exact fraction,
 * and sorts the hits. FirstTouch solves circles directly and tests other shapes edge by edge with
 * CrossingAt. The outline buffer is shared between calls, so one SegmentSweep must not be used
 * from two threads at once.
 */
#include "casual/world/segment_sweep.hpp"

#include <algorithm>
#include <cmath>

#include "casual/world/vec2_operators.hpp"
#include "engine/world2d/collider2d.hpp"
#include "engine/world2d/physics2d.hpp"

namespace Korb::Casual {
namespace {

namespace w2 = engine::world2d;
using w2::Vec2;

// The fraction along a → b where it crosses the closed segment p → q; below 0 when it does not.
float CrossingAt(Vec2 a, Vec2 b, Vec2 p, Vec2 q) {
  // Solves a + t·d = p + u·e with cross products. From (0, 0) to (4, 0) against (1, -1) to (1, 1)
  // the denominator is 8, t = 2/8 = 0.25 and u = 4/8 = 0.5, a crossing at x = 1.
  const Vec2 d = b - a;
  const Vec2 e = q - p;
  const float denominator = w2::Cross(d, e);
  const Vec2 ap = p - a;
  if (std::fabs(denominator) < 1e-12f) {
    // Parallel: they meet only when collinear, at the nearer end of the overlap.
    if (std::fabs(w2::Cross(ap, d)) > 1e-9f) return -1.0f;
    const float length = w2::Dot(d, d);
    // A segment of no length has no direction to measure along, and dividing by it would fail.
    if (length <= 0.0f) return -1.0f;
    const float t0 = w2::Dot(ap, d) / length;
    const float t1 = w2::Dot(q - a, d) / length;
    const float lo = std::min(t0, t1);
    const float hi = std::max(t0, t1);
    if (hi < 0.0f || lo > 1.0f) return -1.0f;
    // An overlap that begins behind the start counts from the start itself.
    return std::max(lo, 0.0f);
  }
  const float t = w2::Cross(ap, e) / denominator;
  const float u = w2::Cross(ap, d) / denominator;
  if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f) return -1.0f;
  return t;
}

}  // namespace

float SegmentSweep::FirstTouch(const w2::Collider2D& collider, Vec2 from, Vec2 to) {
  if (collider.OverlapPoint(from)) return 0.0f;
  if (collider.ShapeKind() == w2::Collider2D::Kind::Circle) {
    Vec2 center;
    float radius = 0.0f;
    collider.WorldCircle(center, radius);
    const Vec2 d = to - from;
    const Vec2 f = from - center;
    const float a = w2::Dot(d, d);
    if (a <= 0.0f) return -1.0f;
    const float b = 2.0f * w2::Dot(f, d);
    const float c = w2::Dot(f, f) - radius * radius;
    const float discriminant = b * b - 4.0f * a * c;
    if (discriminant < 0.0f) return -1.0f;
    // The smaller root is where the segment enters. The start is known to be outside here, so both
    // roots lie on the same side of it and the exit need not be tried. From (0, 0) to (4, 0)
    // against radius 1 at (3, 0): (24 - 8) / 32 = 0.5.
    const float t = (-b - std::sqrt(discriminant)) / (2.0f * a);
    return t >= 0.0f && t <= 1.0f ? t : -1.0f;
  }
  collider.WorldOutline(outline_);
  float first = -1.0f;
  for (std::size_t i = 0; i < outline_.size(); ++i) {
    const float t = CrossingAt(from, to, outline_[i], outline_[(i + 1) % outline_.size()]);
    if (t >= 0.0f && (first < 0.0f || t < first)) first = t;
  }
  // An end inside without an edge crossed is only the rounding of an edge passing through it.
  if (first < 0.0f && collider.OverlapPoint(to)) first = 1.0f;
  return first;
}

std::size_t SegmentSweep::Run(Vec2 from, Vec2 to, const Skip& skip, std::vector<SweepHit>& hits) {
  hits.clear();
  w2::Bounds2D reach;
  reach.Add(from);
  reach.Add(to);
  for (w2::Collider2D* collider : w2::Physics2D::LiveColliders()) {
    if (!collider->WorldBounds().Overlaps(reach)) continue;
    if (skip && skip(*collider)) continue;
    const float t = FirstTouch(*collider, from, to);
    if (t >= 0.0f) hits.push_back({collider, t});
  }
  std::sort(hits.begin(), hits.end(), [](const SweepHit& a, const SweepHit& b) {
    // Compared exactly: a tolerance would make the order inconsistent, which std::sort does not
    // allow.
    if (a.t != b.t) return a.t < b.t;
    return w2::Collider2D::IsAbove(*a.collider, *b.collider);
  });
  return hits.size();
}

}  // namespace Korb::Casual
