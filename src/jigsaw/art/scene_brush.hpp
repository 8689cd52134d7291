#pragma once
// Draws a jigsaw picture's shapes in the picture's own units (kPictureWidth × kPictureHeight, y
// down) onto a Painter with `scale` pixels per unit, so one scene is drawn sharp at every screen
// size. Shapes are signed distances in units (negative inside), composed with the helpers below.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/render/painter.hpp"
#include "platform/geometry.hpp"

namespace Korb::Pintara::jigsaw_art {

using platform::Rgba;
using platform::Vec2;

inline constexpr float kPictureWidth = 840.0f;
inline constexpr float kPictureHeight = 1120.0f;

/// One sine of a wavy horizon: amplitude, wave number (per unit) and phase.
struct Wave {
  float amplitude = 0.0f;
  float frequency = 0.0f;
  float phase = 0.0f;
};

class SceneBrush {
 public:
  using Field = std::function<float(Vec2)>;

  SceneBrush(engine::Painter& painter, float scale);

  [[nodiscard]] float Scale() const { return scale_; }

  /// From `top` at the rectangle's top edge to `bottom` at its bottom edge; `bottom` is laid over
  /// `top` in proportion, so an opaque pair leaves the rectangle opaque.
  void Gradient(platform::RectF rect, Rgba top, Rgba bottom);
  void Rect(platform::RectF rect, Rgba color);
  void RoundedRect(platform::RectF rect, float radius, Rgba color);
  void Circle(Vec2 centre, float radius, Rgba color);
  void Ring(Vec2 centre, float radius, float width, Rgba color);
  void Ellipse(Vec2 centre, Vec2 radii, Rgba color, float degrees = 0.0f);
  void Capsule(Vec2 a, Vec2 b, float radius, Rgba color);
  void Polygon(const std::vector<Vec2>& points, Rgba color);
  /// Everything below y = base + Σ waves, down to `bottom`.
  void Hills(float base, std::initializer_list<Wave> waves, Rgba color, float bottom = kPictureHeight);
  /// Any shape; `bounds` (units) limits the pixels visited.
  void Shape(const Field& field, platform::RectF bounds, Rgba color);
  /// `color` laid on with a coverage of 0..1 at each point (units): glows, haze, light.
  void Soft(const Field& coverage, platform::RectF bounds, Rgba color);
  /// A round glow fading from `color` at the centre to nothing at `radius`.
  void Glow(Vec2 centre, float radius, Rgba color);

 private:
  engine::Painter& painter_;
  float scale_;
};

// Distances in units, for composing shapes.
namespace field {
[[nodiscard]] float Circle(Vec2 p, Vec2 centre, float radius);
/// A close estimate of the distance to an ellipse (exact on its axes), turned by `degrees`.
[[nodiscard]] float Ellipse(Vec2 p, Vec2 centre, Vec2 radii, float degrees = 0.0f);
[[nodiscard]] float Box(Vec2 p, platform::RectF rect, float radius = 0.0f);
[[nodiscard]] float Capsule(Vec2 p, Vec2 a, Vec2 b, float radius);
[[nodiscard]] float Polygon(Vec2 p, const std::vector<Vec2>& points);
/// Below the wavy line y = base + Σ waves (negative under it).
[[nodiscard]] float Below(Vec2 p, float base, std::initializer_list<Wave> waves);
[[nodiscard]] inline float Union(float a, float b) { return a < b ? a : b; }
[[nodiscard]] inline float Intersect(float a, float b) { return a > b ? a : b; }
[[nodiscard]] inline float Subtract(float a, float b) { return a > -b ? a : -b; }
/// A union whose seam is rounded over about `k` units.
[[nodiscard]] float SmoothUnion(float a, float b, float k);
}  // namespace field

/// The same colour with another alpha.
[[nodiscard]] constexpr Rgba Alpha(Rgba color, float alpha) { return {color.r, color.g, color.b, alpha}; }
/// From 0xRRGGBB.
[[nodiscard]] constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}
/// From `a` (t = 0) to `b` (t = 1), t clamped.
[[nodiscard]] constexpr Rgba Mix(Rgba a, Rgba b, float t) {
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// A small deterministic generator, so a scene's scattered stars and leaves fall the same way on
/// every screen.
class SceneRandom {
 public:
  explicit SceneRandom(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  /// Uniform in [lo, hi).
  float Range(float lo, float hi);

 private:
  std::uint32_t state_;
};

}  // namespace Korb::Pintara::jigsaw_art
