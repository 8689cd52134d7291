#include "engine/world2d/line_mesh.hpp"

#include <algorithm>
#include <cmath>

namespace engine::world2d {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// Below this turn (radians) a corner needs no fan: the gap it would fill is far under a pixel.
constexpr float kStraight = 1e-5f;

Vec2 Rotate(Vec2 v, float c, float s) { return {v.x * c - v.y * s, v.x * s + v.y * c}; }

platform::Rgba Mix(const platform::Rgba& a, const platform::Rgba& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

float LineMesh::HalfWidthAt(std::size_t vertex) const {
  if (style_.startWidth == style_.endWidth) return style_.startWidth * 0.5f;
  const float total = vertices_.back().along;
  const float t = total > 0.0f ? vertices_[vertex].along / total : 0.0f;
  return 0.5f * (style_.startWidth + (style_.endWidth - style_.startWidth) * t);
}

platform::Rgba LineMesh::ColorAt(float along) const {
  if (style_.startColor == style_.endColor) return style_.startColor;
  const float total = vertices_.back().along;
  return Mix(style_.startColor, style_.endColor, total > 0.0f ? along / total : 0.0f);
}

LineMesh::Joint LineMesh::JointAt(std::size_t vertex) const {
  Joint joint;
  if (vertex == 0 || vertex + 1 >= vertices_.size()) return joint;
  const Segment& a = segments_[vertex - 1];
  const Segment& b = segments_[vertex];
  const float cross = Cross(a.dir, b.dir);
  const float dot = Dot(a.dir, b.dir);
  joint.turn = std::atan2(std::fabs(cross), dot);
  joint.corner = joint.turn > kStraight;
  joint.leftTurn = cross >= 0.0f;
  joint.halfWidth = HalfWidthAt(vertex);
  // The inner edges cross tan(turn / 2) half widths back from the corner along each segment. Only
  // where that stays within half of both segments (the other end may need its half) do they meet.
  const float denominator = 1.0f + dot;
  if (denominator > 1e-6f) {
    const float back = joint.halfWidth * std::fabs(cross) / denominator;
    if (back <= 0.5f * std::min(a.length, b.length)) {
      joint.meets = true;
      const float inside = joint.leftTurn ? joint.halfWidth : -joint.halfWidth;
      joint.inner = vertices_[vertex].p + a.left * inside - a.dir * back;
    }
  }
  return joint;
}

void LineMesh::EmitTriangle(Vec2 a, Vec2 b, Vec2 c, platform::Rgba color) {
  LinePiece& piece = pieces_.emplace_back();
  piece.corners[0] = a;
  piece.corners[1] = b;
  piece.corners[2] = c;
  piece.corners[3] = c;
  piece.color = color;
  piece.triangle = true;
}

void LineMesh::EmitSegment(std::size_t segment, const Joint& start, const Joint& end) {
  const Vertex& v0 = vertices_[segment];
  const Vertex& v1 = vertices_[segment + 1];
  const Vec2 left = segments_[segment].left;
  const float h0 = HalfWidthAt(segment);
  const float h1 = HalfWidthAt(segment + 1);
  Vec2 left0 = v0.p + left * h0;
  Vec2 right0 = v0.p - left * h0;
  Vec2 left1 = v1.p + left * h1;
  Vec2 right1 = v1.p - left * h1;
  if (start.meets) (start.leftTurn ? left0 : right0) = start.inner;
  if (end.meets) (end.leftTurn ? left1 : right1) = end.inner;
  LinePiece& piece = pieces_.emplace_back();
  piece.corners[0] = left0;
  piece.corners[1] = left1;
  piece.corners[2] = right1;
  piece.corners[3] = right0;
  piece.color = ColorAt((v0.along + v1.along) * 0.5f);
}

void LineMesh::ArcPoints(Vec2 pivot, Vec2 from, float angle, int steps, Vec2 to) {
  const float step = angle / static_cast<float>(steps);
  const float c = std::cos(step);
  const float s = std::sin(step);
  arc_.clear();
  Vec2 offset = from;
  arc_.push_back(pivot + offset);
  for (int i = 1; i < steps; ++i) {
    offset = Rotate(offset, c, s);
    arc_.push_back(pivot + offset);
  }
  // The last point lands exactly where the next piece starts, so no sliver opens between them.
  arc_.push_back(to);
}

void LineMesh::EmitFan(Vec2 apex, std::size_t firstArcPoint, platform::Rgba color) {
  for (std::size_t i = firstArcPoint; i + 1 < arc_.size(); ++i) EmitTriangle(apex, arc_[i], arc_[i + 1], color);
}

void LineMesh::EmitCorner(std::size_t vertex, const Joint& joint) {
  if (!joint.corner) return;
  const Vec2 p = vertices_[vertex].p;
  const Vec2 in = segments_[vertex - 1].left;
  const float outside = joint.leftTurn ? -joint.halfWidth : joint.halfWidth;
  const int steps =
      style_.joinSegments <= 0
          ? 1
          : std::max(1, static_cast<int>(std::ceil(joint.turn * static_cast<float>(style_.joinSegments) / kPi)));
  // The outer side turns with the line: counter-clockwise on a left turn.
  ArcPoints(p, in * outside, joint.leftTurn ? joint.turn : -joint.turn, steps, p + segments_[vertex].left * outside);
  // The fan spreads from a corner the segments share, never from a point in the middle of an edge
  // (a rasteriser may leave a crack along such a T-junction): where the inner edges meet, from
  // that point; otherwise from the inner corner of the incoming segment's end, which sees the
  // whole arc across the corner point (both lie on the circle round it).
  EmitFan(joint.meets ? joint.inner : p - in * outside, 0, ColorAt(vertices_[vertex].along));
}

void LineMesh::EmitCap(std::size_t vertex, Vec2 from) {
  if (style_.capSegments <= 0) return;
  const Vec2 p = vertices_[vertex].p;
  // Half a turn counter-clockwise from `from` round the end to its opposite, fanned from the first
  // arc point: the segment's end corners, so the fan meets the segment along a whole edge.
  ArcPoints(p, from, kPi, style_.capSegments, p - from);
  EmitFan(arc_[0], 1, ColorAt(vertices_[vertex].along));
}

void LineMesh::Update(std::span<const Vec3> points, const LineStyle& style, std::size_t changedFrom) {
  rebuilt_ = 0;
  if (!styleKnown_ || !(style == style_)) {
    style_ = style;
    styleKnown_ = true;
    changedFrom = 0;
  }
  if (changedFrom == kUnchanged) return;
  // Width and colour follow the fraction of the length, which any change moves.
  if (!style_.Uniform()) changedFrom = 0;

  // The vertices made from points before changedFrom stand; the rest are read again.
  auto firstChanged = std::lower_bound(vertices_.begin(), vertices_.end(), changedFrom,
                                       [](const Vertex& v, std::size_t from) { return v.source < from; });
  const std::size_t keptVertices = static_cast<std::size_t>(firstChanged - vertices_.begin());
  vertices_.erase(firstChanged, vertices_.end());
  for (std::size_t i = changedFrom; i < points.size(); ++i) {
    const Vec2 p{points[i].x, points[i].y};
    if (vertices_.empty()) {
      vertices_.push_back({p, 0.0f, i});
      continue;
    }
    const Vertex& last = vertices_.back();
    const float step = Length(p - last.p);
    if (step > kSamePoint) vertices_.push_back({p, last.along + step, i});
  }
  const std::size_t segmentCount = vertices_.empty() ? 0 : vertices_.size() - 1;
  segments_.resize(segmentCount);
  for (std::size_t s = keptVertices > 0 ? keptVertices - 1 : 0; s < segmentCount; ++s) {
    const Vec2 d = vertices_[s + 1].p - vertices_[s].p;
    const float length = Length(d);
    const Vec2 dir = d * (1.0f / length);
    segments_[s] = {dir, LeftNormal(dir), length};
  }

  // A segment's pieces depend on the vertices one before to two after it.
  const std::size_t first = keptVertices >= 2 ? keptVertices - 2 : 0;
  const std::size_t keptPieces = first == 0 || first >= segmentStart_.size() ? 0 : segmentStart_[first];
  const std::size_t from = keptPieces == 0 ? 0 : first;
  pieces_.resize(keptPieces);
  segmentStart_.resize(segmentCount);
  if (vertices_.empty()) return;

  if (segmentCount == 0) {
    // One point: a round dot of the line's width, when ends are round.
    if (style_.capSegments > 0) {
      const Vec2 p = vertices_[0].p;
      const Vec2 from0{HalfWidthAt(0), 0.0f};
      ArcPoints(p, from0, 2.0f * kPi, 2 * style_.capSegments, p + from0);
      EmitFan(arc_[0], 1, ColorAt(0.0f));
    }
    rebuilt_ = pieces_.size();
    return;
  }
  if (from == 0) EmitCap(0, segments_[0].left * HalfWidthAt(0));
  Joint start = JointAt(from);
  for (std::size_t s = from; s < segmentCount; ++s) {
    const Joint end = JointAt(s + 1);
    segmentStart_[s] = pieces_.size();
    EmitSegment(s, start, end);
    if (s + 1 < segmentCount) EmitCorner(s + 1, end);
    start = end;
  }
  EmitCap(segmentCount, -segments_[segmentCount - 1].left * HalfWidthAt(segmentCount));
  rebuilt_ = pieces_.size() - keptPieces;
}

}  // namespace engine::world2d
