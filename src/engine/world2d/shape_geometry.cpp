/*
 * Tests points, outlines and circles against each other, with touching counted as a hit. The
 * overlap tests run from cheap to costly: boxes first, then whether one shape holds a point of the
 * other, and edges last. They share one signed-area test, whose sign tells on which side of an
 * edge a point lies.
 */
#include "engine/world2d/shape_geometry.hpp"

#include <algorithm>

namespace engine::world2d::geometry {
namespace {

// In double: the sign of a cross product of float inputs is exact enough here that an edge
// crossed by a query line is never counted twice or missed.
double Orientation(Vec2 a, Vec2 b, Vec2 p) {
  // Positive when p lies left of a-b, zero when the three are in line. For a (0,0), b (1,0) and p
  // (0,1) it gives 1.
  return (static_cast<double>(b.x) - a.x) * (static_cast<double>(p.y) - a.y) -
         (static_cast<double>(b.y) - a.y) * (static_cast<double>(p.x) - a.x);
}

// Checks only the box around a-b, so it means "on the segment" only once Orientation has returned
// zero.
bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

Bounds2D SegmentBounds(Vec2 a, Vec2 b) {
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

}  // namespace

bool OutlineContains(std::span<const Vec2> outline, Vec2 p) {
  const std::size_t n = outline.size();
  if (n < 3) return false;
  int winding = 0;
  Vec2 a = outline[n - 1];
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 b = outline[i];
    if (p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y)) {
      const double side = Orientation(a, b, p);
      if (side == 0 && OnSegment(a, b, p)) return true;
      // One end of the height range is open, so a corner level with p, shared by two upward edges,
      // counts once. In the unit square from (0,0), p (0.5,0.5) has only the upward right edge on
      // its proper side, and the winding ends at 1.
      if (a.y <= p.y && b.y > p.y && side > 0) {
        ++winding;  // an upward edge with p on its left
      } else if (a.y > p.y && b.y <= p.y && side < 0) {
        --winding;  // a downward edge with p on its right
      }
    }
    a = b;
  }
  return winding != 0;
}

bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const double d1 = Orientation(c, d, a);
  const double d2 = Orientation(c, d, b);
  const double d3 = Orientation(a, b, c);
  const double d4 = Orientation(a, b, d);
  // A proper crossing needs the ends of each segment strictly on opposite sides of the other.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  // What remains is an end lying on the other segment, which also catches overlapping segments in
  // one line.
  return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) || (d3 == 0 && OnSegment(a, b, c)) ||
         (d4 == 0 && OnSegment(a, b, d));
}

Bounds2D BoundsOf(std::span<const Vec2> points) {
  Bounds2D bounds;
  for (const Vec2 p : points) bounds.Add(p);
  return bounds;
}

bool OutlinesOverlap(std::span<const Vec2> a, std::span<const Vec2> b) {
  if (a.size() < 3 || b.size() < 3) return false;
  const Bounds2D boundsA = BoundsOf(a);
  const Bounds2D boundsB = BoundsOf(b);
  if (!boundsA.Overlaps(boundsB)) return false;
  // One inside the other without crossing edges, or crossing edges.
  if (OutlineContains(a, b[0]) || OutlineContains(b, a[0])) return true;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const Vec2 a0 = a[i];
    const Vec2 a1 = a[(i + 1) % a.size()];
    const Bounds2D edge = SegmentBounds(a0, a1);
    // An edge that misses b's whole box cannot meet any of its edges, which saves the inner loop.
    if (!edge.Overlaps(boundsB)) continue;
    for (std::size_t j = 0; j < b.size(); ++j) {
      const Vec2 b0 = b[j];
      const Vec2 b1 = b[(j + 1) % b.size()];
      if (edge.Overlaps(SegmentBounds(b0, b1)) && SegmentsIntersect(a0, a1, b0, b1)) return true;
    }
  }
  return false;
}

bool CircleOutlineOverlap(Vec2 center, float radius, std::span<const Vec2> outline) {
  if (outline.size() < 3 || radius < 0.0f) return false;
  if (!BoundsOf(outline).Overlaps(Bounds2D::Around(center, {radius, radius}))) return false;
  if (OutlineContains(outline, center)) return true;
  // Squared distances are compared to avoid a square root for each edge.
  const float radiusSquared = radius * radius;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    if (SegmentDistanceSquared(center, outline[i], outline[(i + 1) % outline.size()]) <= radiusSquared) return true;
  }
  return false;
}

}  // namespace engine::world2d::geometry
