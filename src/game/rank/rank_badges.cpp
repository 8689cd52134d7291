#include "game/rank/rank_badges.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/painter.hpp"

namespace Korb::Pintara {
namespace {

using engine::Painter;
using platform::Rgba;
using platform::Vec2;

struct Metal {
  Rgba rim;
  Rgba base;
  Rgba light;
};

// Bronze, silver, gold, emerald, violet: one per tier of five ranks.
constexpr std::array<Metal, 5> kMetals{{
    {{0.47f, 0.26f, 0.12f, 1}, {0.80f, 0.50f, 0.27f, 1}, {0.98f, 0.76f, 0.52f, 1}},
    {{0.38f, 0.43f, 0.52f, 1}, {0.72f, 0.77f, 0.84f, 1}, {0.96f, 0.98f, 1.00f, 1}},
    {{0.62f, 0.41f, 0.05f, 1}, {0.98f, 0.76f, 0.20f, 1}, {1.00f, 0.94f, 0.62f, 1}},
    {{0.05f, 0.38f, 0.27f, 1}, {0.18f, 0.72f, 0.51f, 1}, {0.64f, 0.96f, 0.81f, 1}},
    {{0.29f, 0.16f, 0.56f, 1}, {0.57f, 0.40f, 0.93f, 1}, {0.86f, 0.78f, 1.00f, 1}},
}};
constexpr Rgba kCream{1.0f, 0.97f, 0.89f, 1.0f};
constexpr Rgba kShadow{0.0f, 0.0f, 0.0f, 0.35f};

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Distances of shapes centred on the origin, y down (so "up" is negative y).
float Circle(Vec2 p, float r) { return Length(p) - r; }

// A hexagon with flat top and bottom, `r` from the centre to each flat side.
float Hexagon(Vec2 p, float r) {
  const Vec2 k{-0.866025404f, 0.5f};
  const float kz = 0.577350269f;
  p = {std::fabs(p.x), std::fabs(p.y)};
  const float d = 2.0f * std::min(Dot(k, p), 0.0f);
  p = {p.x - d * k.x, p.y - d * k.y};
  const Vec2 q{p.x - std::clamp(p.x, -kz * r, kz * r), p.y - r};
  return Length(q) * (q.y < 0.0f ? -1.0f : 1.0f);
}

// A five-pointed star, point up; `inner` is the inner radius as a share of `r`.
float Star(Vec2 p, float r, float inner) {
  const Vec2 k1{0.809016994f, -0.587785252f};
  const Vec2 k2{-k1.x, k1.y};
  p = {std::fabs(p.x), -p.y};
  float d = 2.0f * std::max(Dot(k1, p), 0.0f);
  p = {p.x - d * k1.x, p.y - d * k1.y};
  d = 2.0f * std::max(Dot(k2, p), 0.0f);
  p = {p.x - d * k2.x, p.y - d * k2.y};
  p.x = std::fabs(p.x);
  p.y -= r;
  const Vec2 ba{inner * -k1.y, inner * k1.x - 1.0f};
  const float h = std::clamp(Dot(p, ba) / Dot(ba, ba), 0.0f, r);
  const Vec2 e{p.x - ba.x * h, p.y - ba.y * h};
  return Length(e) * ((p.y * ba.x - p.x * ba.y) < 0.0f ? -1.0f : 1.0f);
}

float RoundBox(Vec2 p, Vec2 half, float radius) {
  const Vec2 q{std::fabs(p.x) - half.x + radius, std::fabs(p.y) - half.y + radius};
  const float outside = Length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)});
  return outside + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A heraldic shield: flat-sided with rounded top corners and a point at the bottom, where two
// large circles meet.
float Shield(Vec2 p, float r) {
  const float box = RoundBox({p.x, p.y - 0.06f * r}, {0.82f * r, 0.94f * r}, 0.2f * r);
  const float left = Circle({p.x - 0.93f * r, p.y + 0.55f * r}, 1.75f * r);
  const float right = Circle({p.x + 0.93f * r, p.y + 0.55f * r}, 1.75f * r);
  return std::max(box, std::max(left, right));
}

// The crest's crown: a band with three points, each tipped with a ball, resting on the medal.
float Crown(Vec2 p, float r) {
  const std::vector<Vec2> outline{{-0.56f * r, -0.62f * r}, {-0.62f * r, -1.02f * r}, {-0.30f * r, -0.80f * r},
                                  {0.0f, -1.12f * r},       {0.30f * r, -0.80f * r},  {0.62f * r, -1.02f * r},
                                  {0.56f * r, -0.62f * r}};
  float d = Painter::PolygonDistance(p, outline) - 0.03f * r;
  for (const Vec2 tip : {Vec2{-0.62f * r, -1.04f * r}, Vec2{0.0f, -1.14f * r}, Vec2{0.62f * r, -1.04f * r}}) {
    d = std::min(d, Circle({p.x - tip.x, p.y - tip.y}, 0.09f * r));
  }
  return d;
}

using Shape = std::function<float(Vec2)>;

Shape TierShape(int tier, float r) {
  switch (tier) {
    case 0:
      return [r](Vec2 p) { return Circle(p, r); };
    case 1:
      return [r](Vec2 p) { return Shield(p, r); };
    case 2:
      return [r](Vec2 p) { return Hexagon(p, 0.9f * r) - 0.06f * r; };
    case 3:
      return [r](Vec2 p) { return Star(p, 0.94f * r, 0.62f) - 0.08f * r; };
    default:
      return [r](Vec2 p) { return std::min(Circle({p.x, p.y + 0.05f * r}, 0.86f * r), Crown(p, r)); };
  }
}

Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

platform::PixelImage RankBadges::Draw(int rank, int pixels) {
  rank = std::clamp(rank, 0, kCount - 1);
  const int tier = rank / 5;
  const int pips = rank % 5 + 1;
  const Metal& metal = kMetals[static_cast<std::size_t>(tier)];
  Painter painter(pixels, pixels);
  const auto size = static_cast<float>(pixels);
  const Vec2 centre{size * 0.5f, size * 0.5f};
  const float r = size * (tier == 4 ? 0.40f : 0.44f);
  const Shape shape = TierShape(tier, r);
  const platform::RectF all{0, 0, size, size};
  auto at = [centre](Vec2 p, Vec2 offset = {}) { return Vec2{p.x - centre.x - offset.x, p.y - centre.y - offset.y}; };
  const float shift = tier == 4 ? 0.14f * r : 0.0f;  // the crest sits lower, under its crown

  // Soft drop shadow, rim, body, and a gloss over the upper half of the body.
  painter.FillField([&](Vec2 p) { return shape(at(p, {0, shift + 0.05f * r})) - 0.02f * r; }, all, kShadow);
  painter.FillField([&](Vec2 p) { return shape(at(p, {0, shift})); }, all, metal.rim);
  const float rim = 0.09f * r;
  painter.FillField([&](Vec2 p) { return shape(at(p, {0, shift})) + rim; }, all, metal.base);
  painter.FillField(
      [&](Vec2 p) {
        const Vec2 q = at(p, {0, shift});
        return std::max(shape(q) + rim, q.y + 0.08f * r);
      },
      all, Mix(metal.light, metal.base, 0.35f));
  // A thin engraved line inside the body.
  painter.FillField(
      [&](Vec2 p) {
        const float d = shape(at(p, {0, shift})) + 0.2f * r;
        return std::fabs(d) - 0.018f * r;
      },
      all, Mix(metal.rim, metal.base, 0.35f));

  // The emblem: a cream star (a round gem on the star-shaped tier), with a dark edge.
  const Vec2 emblem{0.0f, shift - 0.08f * r};
  const bool gem = tier == 3;
  auto emblemShape = [&](Vec2 p) {
    const Vec2 q = at(p, emblem);
    return gem ? Circle(q, 0.26f * r) : Star(q, 0.38f * r, 0.48f);
  };
  painter.FillField([&](Vec2 p) { return emblemShape(p) - 0.035f * r; }, all, metal.rim);
  painter.FillField(emblemShape, all, kCream);

  // One pip per rank within the tier, on an arc under the emblem.
  const float pipRadius = 0.065f * r;
  const float spacing = 0.19f * r;
  for (int i = 0; i < pips; ++i) {
    const float x = (static_cast<float>(i) - static_cast<float>(pips - 1) * 0.5f) * spacing;
    const float y = shift + 0.48f * r - 0.25f * (x * x) / r;
    const Vec2 pip{centre.x + x, centre.y + y};
    painter.FillCircle(pip, pipRadius + 0.03f * r, metal.rim);
    painter.FillCircle(pip, pipRadius, kCream);
  }
  return painter.Take();
}

std::vector<std::shared_ptr<engine::ui::Sprite>> RankBadges::MakePlaceholders() {
  std::vector<std::shared_ptr<engine::ui::Sprite>> sprites;
  sprites.reserve(kCount);
  for (int rank = 0; rank < kCount; ++rank) sprites.push_back(engine::ui::Sprite::Make(platform::PixelImage(1, 1)));
  return sprites;
}

}  // namespace Korb::Pintara
