/*
 * Builds the fir, the star field and the cloud from SceneBrush calls, with sizes that follow from
 * the height, width or area given, so scenes can reuse them at any size.
 */
#include <algorithm>
#include <cstdint>

#include "jigsaw/art/scenes.hpp"

namespace Korb::Pintara::jigsaw_art {

void PineTree(SceneBrush& brush, Vec2 foot, float height, Rgba color) {
  const float trunk = height * 0.12f;
  brush.Rect({foot.x - height * 0.035f, foot.y - trunk, height * 0.07f, trunk}, color);
  // Three tiers, each wider and lower than the one above it, overlapping.
  for (int tier = 0; tier < 3; ++tier) {
    // For a height of 100 the tiers span 100 to 54, 76 to 30 and 52 to 6 above the foot, with half
    // widths 17, 24 and 31; the lowest 6 units of trunk stay bare.
    const float top = foot.y - height + static_cast<float>(tier) * height * 0.24f;
    const float bottom = top + height * 0.46f;
    const float half = height * (0.17f + 0.07f * static_cast<float>(tier));
    brush.Polygon({{foot.x, top}, {foot.x + half, bottom}, {foot.x - half, bottom}}, color);
  }
}

void StarField(SceneBrush& brush, platform::RectF area, int count, std::uint32_t seed) {
  SceneRandom random(seed);
  for (int i = 0; i < count; ++i) {
    const Vec2 at{random.Range(area.x, area.x + area.w), random.Range(area.y, area.y + area.h)};
    const float size = random.Range(0.0f, 1.0f);
    // Squaring keeps most stars small: 0.5 gives a radius of 2.1, and the largest stay under about
    // 4.2. Each star takes three draws, so a higher count adds stars without moving the earlier
    // ones.
    const float radius = 1.4f + size * size * 2.8f;
    if (size > 0.8f) brush.Circle(at, radius * 3.0f, Hex(0xdfe8ff, 0.10f));
    brush.Circle(at, radius, Hex(0xf4f6ff, 0.55f + 0.45f * size));
  }
}

void Cloud(SceneBrush& brush, Vec2 centre, float width, Rgba color) {
  const float w = width;
  brush.Shape(
      [&](Vec2 p) {
        float d = field::Capsule(p, {centre.x - w * 0.36f, centre.y}, {centre.x + w * 0.36f, centre.y}, w * 0.12f);
        d = field::SmoothUnion(d, field::Circle(p, {centre.x - w * 0.18f, centre.y - w * 0.08f}, w * 0.16f), 8);
        d = field::SmoothUnion(d, field::Circle(p, {centre.x + w * 0.06f, centre.y - w * 0.14f}, w * 0.21f), 8);
        d = field::SmoothUnion(d, field::Circle(p, {centre.x + w * 0.28f, centre.y - w * 0.04f}, w * 0.13f), 8);
        // Cuts off what the rounded seams add below the capsule's underside, which keeps the base
        // flat. The seams are 8 units whatever the width.
        return field::Intersect(d, p.y - (centre.y + w * 0.12f));
      },
      {centre.x - w * 0.5f, centre.y - w * 0.4f, w, w * 0.55f}, color);
}

}  // namespace Korb::Pintara::jigsaw_art
