/*
 * Rasterises shapes by evaluating a signed distance at the centre of each pixel near the shape and
 * turning it into edge coverage. The Fill and Stroke methods pair a distance function with a
 * bounding box and pass both to FillField, directly or through another Fill method. FillField
 * clips the box to the picture, then writes a pixel outright or hands it to Blend. Shapes
 * composite onto what image_ already holds, so the order of calls decides what ends up on top.
 */
#include "engine/render/painter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

// Sizes below 1 are raised to 1, so the picture has at least one pixel.
Painter::Painter(int width, int height) : image_(std::max(1, width), std::max(1, height)) {}

// Overwrites all four channels instead of compositing, so a transparent colour really erases.
void Painter::Clear(Rgba color) {
  const auto r = static_cast<std::uint8_t>(std::lround(Clamp01(color.r) * 255.0f));
  const auto g = static_cast<std::uint8_t>(std::lround(Clamp01(color.g) * 255.0f));
  const auto b = static_cast<std::uint8_t>(std::lround(Clamp01(color.b) * 255.0f));
  const auto a = static_cast<std::uint8_t>(std::lround(Clamp01(color.a) * 255.0f));
  for (std::size_t i = 0; i + 3 < image_.rgba.size(); i += 4) {
    image_.rgba[i] = r;
    image_.rgba[i + 1] = g;
    image_.rgba[i + 2] = b;
    image_.rgba[i + 3] = a;
  }
}

// Does no bounds check: x and y must lie inside the picture, which FillField ensures by clipping.
// Half-opaque white over opaque black gives outA = 0.5 + 1 * 0.5 = 1 and channels of 0.5, stored
// as 128.
void Painter::Blend(int x, int y, Rgba color, float coverage) {
  const float srcA = Clamp01(color.a) * coverage;
  // Besides saving work, this keeps outA above zero for the division below.
  if (srcA <= 0.0f) return;
  std::uint8_t* px = image_.Pixel(x, y);
  const float dstA = static_cast<float>(px[3]) / 255.0f;
  const float outA = srcA + dstA * (1.0f - srcA);
  auto channel = [&](int i, float src) {
    const float dst = static_cast<float>(px[i]) / 255.0f;
    // Colours are weighted by their alphas, then divided by outA to return to straight alpha. Over
    // a fully transparent pixel the source colour comes out unchanged.
    const float out = (Clamp01(src) * srcA + dst * dstA * (1.0f - srcA)) / outA;
    px[i] = static_cast<std::uint8_t>(std::lround(Clamp01(out) * 255.0f));
  };
  channel(0, color.r);
  channel(1, color.g);
  channel(2, color.b);
  px[3] = static_cast<std::uint8_t>(std::lround(Clamp01(outA) * 255.0f));
}

void Painter::FillField(const DistanceField& field, platform::RectF bounds, Rgba color) {
  // Coverage reaches half a pixel past the boundary, so the box grows by one pixel to keep the
  // soft edge. A box wholly off the picture leaves an empty range.
  const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y)) - 1);
  const int x1 = std::min(image_.width, static_cast<int>(std::ceil(bounds.x + bounds.w)) + 1);
  const int y1 = std::min(image_.height, static_cast<int>(std::ceil(bounds.y + bounds.h)) + 1);
  // An opaque colour over a fully covered pixel replaces it: the same bytes Blend would write,
  // without its arithmetic (most pixels of a solid shape).
  const bool opaque = color.a >= 1.0f;
  const std::uint8_t solid[4] = {static_cast<std::uint8_t>(std::lround(Clamp01(color.r) * 255.0f)),
                                 static_cast<std::uint8_t>(std::lround(Clamp01(color.g) * 255.0f)),
                                 static_cast<std::uint8_t>(std::lround(Clamp01(color.b) * 255.0f)), 255};
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float d = field(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      // One pixel of soft edge centred on the boundary.
      const float coverage = Clamp01(0.5f - d);
      if (opaque && coverage >= 1.0f) {
        std::copy(solid, solid + 4, image_.Pixel(x, y));
      } else {
        Blend(x, y, color, coverage);
      }
    }
  }
}

float Painter::CircleDistance(Vec2 p, Vec2 centre, float radius) {
  return Length(p.x - centre.x, p.y - centre.y) - radius;
}

float Painter::CapsuleDistance(Vec2 p, Vec2 a, Vec2 b, float radius) {
  const float abx = b.x - a.x;
  const float aby = b.y - a.y;
  const float lengthSquared = abx * abx + aby * aby;
  // Projects p onto the segment as a fraction of its length. When a equals b, t stays 0 and the
  // capsule becomes a circle.
  float t = lengthSquared > 0.0f ? ((p.x - a.x) * abx + (p.y - a.y) * aby) / lengthSquared : 0.0f;
  t = Clamp01(t);
  return Length(p.x - (a.x + abx * t), p.y - (a.y + aby * t)) - radius;
}

float Painter::RoundedRectDistance(Vec2 p, platform::RectF rect, float radius) {
  // A radius above half the shorter side would make the straight parts negative, so it is capped
  // there.
  radius = std::min({radius, rect.w * 0.5f, rect.h * 0.5f});
  const float cx = rect.x + rect.w * 0.5f;
  const float cy = rect.y + rect.h * 0.5f;
  const float qx = std::fabs(p.x - cx) - (rect.w * 0.5f - radius);
  const float qy = std::fabs(p.y - cy) - (rect.h * 0.5f - radius);
  // Only one of these two terms is nonzero at a time. For a 10 x 6 rectangle with radius 2, the
  // centre has qx = -3 and qy = -1, giving 0 - 1 - 2 = -3, the distance to the nearest long side.
  const float outside = Length(std::max(qx, 0.0f), std::max(qy, 0.0f));
  const float inside = std::min(std::max(qx, qy), 0.0f);
  return outside + inside - radius;
}

float Painter::PolygonDistance(Vec2 p, const std::vector<Vec2>& points) {
  // Too few points enclose no area; the huge distance reads as far outside.
  if (points.size() < 3) return 1e9f;
  float best = 1e30f;
  // Flips at each edge crossed to the right of p, so an odd count means inside, whichever the
  // winding. Horizontal edges fail the test's first half, which keeps ey nonzero in its division.
  bool inside = false;
  // j trails i by one and starts at the last point, so the closing edge is included.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2 a = points[j];
    const Vec2 b = points[i];
    const float ex = b.x - a.x;
    const float ey = b.y - a.y;
    const float wx = p.x - a.x;
    const float wy = p.y - a.y;
    const float lengthSquared = ex * ex + ey * ey;
    const float t = lengthSquared > 0.0f ? Clamp01((wx * ex + wy * ey) / lengthSquared) : 0.0f;
    const float dx = wx - ex * t;
    const float dy = wy - ey * t;
    best = std::min(best, dx * dx + dy * dy);
    // Even-odd crossing test along +x.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * ex / ey) inside = !inside;
  }
  const float distance = std::sqrt(best);
  return inside ? -distance : distance;
}

void Painter::FillRect(platform::RectF rect, Rgba color) { FillRoundedRect(rect, 0.0f, color); }

void Painter::FillRoundedRect(platform::RectF rect, float radius, Rgba color) {
  FillField([&](Vec2 p) { return RoundedRectDistance(p, rect, radius); }, rect, color);
}

void Painter::FillCircle(Vec2 centre, float radius, Rgba color) {
  FillField([&](Vec2 p) { return CircleDistance(p, centre, radius); },
            {centre.x - radius, centre.y - radius, radius * 2.0f, radius * 2.0f}, color);
}

void Painter::StrokeCircle(Vec2 centre, float radius, float thickness, Rgba color) {
  const float half = thickness * 0.5f;
  // Taking the absolute value turns the circle's outline into the centre line of a ring: radius 10
  // and thickness 2 cover 9 to 11.
  FillField([&](Vec2 p) { return std::fabs(CircleDistance(p, centre, radius)) - half; },
            {centre.x - radius - half, centre.y - radius - half, (radius + half) * 2.0f, (radius + half) * 2.0f},
            color);
}

void Painter::FillCapsule(Vec2 a, Vec2 b, float radius, Rgba color) {
  const platform::RectF bounds{std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius,
                               std::fabs(a.x - b.x) + radius * 2.0f, std::fabs(a.y - b.y) + radius * 2.0f};
  FillField([&](Vec2 p) { return CapsuleDistance(p, a, b, radius); }, bounds, color);
}

void Painter::FillPolygon(const std::vector<Vec2>& points, Rgba color) {
  // Must come before points[0] is read, since the list may be empty.
  if (points.size() < 3) return;
  float minX = points[0].x;
  float maxX = points[0].x;
  float minY = points[0].y;
  float maxY = points[0].y;
  for (const Vec2& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  FillField([&](Vec2 p) { return PolygonDistance(p, points); }, {minX, minY, maxX - minX, maxY - minY}, color);
}

}  // namespace engine
