#pragma once
// Value types of the interface layer. Canvas and local units are y up; screen points are window
// pixels with the origin at the top-left and y down (as the input layer reports them).

#include <cstdint>

#include "engine/core/vec3.hpp"
#include "platform/geometry.hpp"

namespace engine::ui {

using platform::Vec2;

using engine::Vec3;

enum class Axis : std::uint8_t { Horizontal, Vertical };

/// An axis-aligned rectangle in y-up units: (x, y) is the bottom-left corner.
struct Rectangle {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  [[nodiscard]] float XMax() const { return x + width; }
  [[nodiscard]] float YMax() const { return y + height; }
  [[nodiscard]] Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// Edges count as inside, so a point on a shared edge hits the later (top-most) sibling.
  [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

/// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2 {
  float a = 1.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 1.0f;
  float tx = 0.0f;
  float ty = 0.0f;

  [[nodiscard]] Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  [[nodiscard]] float Determinant() const { return a * d - b * c; }
  /// False (and `out` untouched) when the map squashes the plane to a line or a point.
  bool Invert(Affine2& out) const {
    const float det = Determinant();
    if (det > -1e-12f && det < 1e-12f) return false;
    const float inv = 1.0f / det;
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
  }
  /// `m * n` applies n first, then m.
  friend Affine2 operator*(const Affine2& m, const Affine2& n) {
    return Affine2{m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
                   m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
};

}  // namespace engine::ui
