/*
 * Takes shapes in picture units and hands them to the Painter in pixels. Rect, RoundedRect,
 * Circle, Ring, Capsule and Polygon multiply their numbers by scale_ and pass them straight on.
 * Ellipse, Hills, Gradient and Glow go through Shape or Soft, which turn each pixel back into
 * units and ask a callback there. The field functions know nothing of the scale, so scenes can
 * combine them inside such callbacks. The brush only refers to its painter, which must outlive it.
 */
#include "jigsaw/art/scene_brush.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Korb::Pintara::jigsaw_art {
namespace {

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// The vertical distance to y = base + Σ waves over the slope's length: the distance to the line
// near it, negative below it.
float WavyDistance(Vec2 p, float base, const Wave* first, const Wave* last) {
  float y = base;
  float slope = 0.0f;
  for (const Wave* w = first; w != last; ++w) {
    y += w->amplitude * std::sin(w->frequency * p.x + w->phase);
    slope += w->amplitude * w->frequency * std::cos(w->frequency * p.x + w->phase);
  }
  // The vertical gap overstates the distance where the line is steep: on a slope of 1, a gap of 10
  // units counts as about 7.1.
  return (y - p.y) / std::sqrt(1.0f + slope * slope);
}

}  // namespace

SceneBrush::SceneBrush(engine::Painter& painter, float scale) : painter_(painter), scale_(scale) {}

void SceneBrush::Shape(const Field& shape, platform::RectF bounds, Rgba color) {
  const float s = scale_;
  const float inverse = 1.0f / s;
  // At scale 2, pixel (100, 40) is asked at (50, 20) and a distance of 3 units goes back as 6
  // pixels, so the painter's soft edge stays one pixel wide at any scale.
  painter_.FillField(
      [&](Vec2 px) {
        return shape({px.x * inverse, px.y * inverse}) * s;
      },
      {bounds.x * s, bounds.y * s, bounds.w * s, bounds.h * s}, color);
}

void SceneBrush::Soft(const Field& coverage, platform::RectF bounds, Rgba color) {
  const float inverse = 1.0f / scale_;
  // The painter takes one pixel of soft edge at distance 0: a "distance" of 0.5 - c covers c.
  painter_.FillField(
      [&](Vec2 px) {
        // Full coverage gives -0.5 and none gives 0.5. This is no length, so unlike in Shape it is
        // not multiplied by the scale.
        return 0.5f - coverage({px.x * inverse, px.y * inverse});
      },
      {bounds.x * scale_, bounds.y * scale_, bounds.w * scale_, bounds.h * scale_}, color);
}

void SceneBrush::Gradient(platform::RectF rect, Rgba top, Rgba bottom) {
  // An empty height would divide by zero in the callback below.
  if (rect.h <= 0.0f) return;
  Rect(rect, top);
  const float y0 = rect.y;
  const float h = rect.h;
  Soft([=](Vec2 p) { return std::clamp((p.y - y0) / h, 0.0f, 1.0f); }, rect, bottom);
}

void SceneBrush::Glow(Vec2 centre, float radius, Rgba color) {
  Soft(
      [=](Vec2 p) {
        const float t = 1.0f - Length(p.x - centre.x, p.y - centre.y) / radius;
        // Squaring makes the fade gentle: a quarter of the colour is left at half the radius. The
        // test comes first because in the corners of the square t is negative, and its square
        // would light them.
        return t > 0.0f ? t * t : 0.0f;
      },
      {centre.x - radius, centre.y - radius, radius * 2, radius * 2}, color);
}

void SceneBrush::Rect(platform::RectF rect, Rgba color) {
  painter_.FillRect({rect.x * scale_, rect.y * scale_, rect.w * scale_, rect.h * scale_}, color);
}

void SceneBrush::RoundedRect(platform::RectF rect, float radius, Rgba color) {
  painter_.FillRoundedRect({rect.x * scale_, rect.y * scale_, rect.w * scale_, rect.h * scale_}, radius * scale_,
                           color);
}

void SceneBrush::Circle(Vec2 centre, float radius, Rgba color) {
  painter_.FillCircle({centre.x * scale_, centre.y * scale_}, radius * scale_, color);
}

void SceneBrush::Ring(Vec2 centre, float radius, float width, Rgba color) {
  painter_.StrokeCircle({centre.x * scale_, centre.y * scale_}, radius * scale_, width * scale_, color);
}

void SceneBrush::Ellipse(Vec2 centre, Vec2 radii, Rgba color, float degrees) {
  // The longer radius in both directions holds the ellipse however it is turned.
  const float reach = std::max(radii.x, radii.y);
  Shape([&](Vec2 p) { return field::Ellipse(p, centre, radii, degrees); },
        {centre.x - reach, centre.y - reach, reach * 2, reach * 2}, color);
}

void SceneBrush::Capsule(Vec2 a, Vec2 b, float radius, Rgba color) {
  painter_.FillCapsule({a.x * scale_, a.y * scale_}, {b.x * scale_, b.y * scale_}, radius * scale_, color);
}

void SceneBrush::Polygon(const std::vector<Vec2>& points, Rgba color) {
  std::vector<Vec2> pixels;
  pixels.reserve(points.size());
  for (const Vec2& p : points) pixels.push_back({p.x * scale_, p.y * scale_});
  painter_.FillPolygon(pixels, color);
}

void SceneBrush::Hills(float base, std::initializer_list<Wave> waves, Rgba color, float bottom) {
  // No crest can rise above base - reach, so the box starts just over that and ends 2 units under
  // `bottom`. With base 1040 and amplitudes 26 and 8 it starts at 1004.
  float reach = 0.0f;
  for (const Wave& wave : waves) reach += std::fabs(wave.amplitude);
  const std::vector<Wave> kept(waves);
  Shape([&](Vec2 p) { return std::max(WavyDistance(p, base, kept.data(), kept.data() + kept.size()), p.y - bottom); },
        {0, base - reach - 2, kPictureWidth, bottom - (base - reach) + 4}, color);
}

namespace field {

float Circle(Vec2 p, Vec2 centre, float radius) { return Length(p.x - centre.x, p.y - centre.y) - radius; }

float Ellipse(Vec2 p, Vec2 centre, Vec2 radii, float degrees) {
  float x = p.x - centre.x;
  float y = p.y - centre.y;
  if (degrees != 0.0f) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    // Turns the point back into the ellipse's own axes; positive degrees turn the shape clockwise,
    // as y points down. The new x waits in rx because y still needs the old one.
    const float rx = c * x + s * y;
    y = -s * x + c * y;
    x = rx;
  }
  const float k0 = Length(x / radii.x, y / radii.y);
  const float k1 = Length(x / (radii.x * radii.x), y / (radii.y * radii.y));
  // k1 is zero only at the centre, where the nearest edge is the shorter radius away. Both radii
  // must be above zero.
  if (k1 <= 0.0f) return -std::min(radii.x, radii.y);
  return k0 * (k0 - 1.0f) / k1;
}

float Box(Vec2 p, platform::RectF rect, float radius) { return engine::Painter::RoundedRectDistance(p, rect, radius); }

float Capsule(Vec2 p, Vec2 a, Vec2 b, float radius) { return engine::Painter::CapsuleDistance(p, a, b, radius); }

float Polygon(Vec2 p, const std::vector<Vec2>& points) { return engine::Painter::PolygonDistance(p, points); }

float Below(Vec2 p, float base, std::initializer_list<Wave> waves) {
  return WavyDistance(p, base, waves.begin(), waves.end());
}

float SmoothUnion(float a, float b, float k) {
  // Once a and b differ by k or more this is the plain minimum; where they are equal it dips k / 4
  // below them, 2 units for k = 8. k must be above zero.
  const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
  return b + (a - b) * h - k * h * (1.0f - h);
}

}  // namespace field

float SceneRandom::Range(float lo, float hi) {
  // xorshift32: plenty for scattering stars.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The upper 24 bits fit a float exactly and give a fraction below 1. Each call moves the state
  // on, so an added call changes every later draw of a scene.
  return lo + (hi - lo) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

}  // namespace Korb::Pintara::jigsaw_art
