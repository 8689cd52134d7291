#pragma once
// Small vector helpers for world geometry (world units, y up).

#include <cmath>

#include "platform/geometry.hpp"

namespace engine::world2d {

using platform::Vec2;

[[nodiscard]] inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
[[nodiscard]] inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
[[nodiscard]] inline Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
[[nodiscard]] inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
[[nodiscard]] inline Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
[[nodiscard]] inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
/// The z of the 3D cross product: > 0 when b turns counter-clockwise from a.
[[nodiscard]] inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
[[nodiscard]] inline float LengthSquared(Vec2 a) { return Dot(a, a); }
[[nodiscard]] inline float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
/// The vector turned a quarter counter-clockwise.
[[nodiscard]] inline Vec2 LeftNormal(Vec2 a) { return {-a.y, a.x}; }
[[nodiscard]] inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

/// Squared distance from `p` to the segment a-b.
[[nodiscard]] inline float SegmentDistanceSquared(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float lengthSquared = LengthSquared(ab);
  float t = lengthSquared > 0.0f ? Dot(p - a, ab) / lengthSquared : 0.0f;
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return LengthSquared(p - (a + ab * t));
}

}  // namespace engine::world2d
