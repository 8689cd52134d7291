// The animals: a fox in the autumn wood, an owl on its branch under the moon, a whale in the deep
// and two koi among the lily pads.

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "jigsaw/art/scenes.hpp"

namespace Korb::Pintara::jigsaw_art {
namespace {

constexpr float W = kPictureWidth;
constexpr float H = kPictureHeight;

// A polygon with its corners rounded by `round` units.
void SoftPolygon(SceneBrush& b, const std::vector<Vec2>& points, float round, Rgba color) {
  // The box grows from the first point, so the list must not be empty.
  float x0 = points[0].x;
  float x1 = x0;
  float y0 = points[0].y;
  float y1 = y0;
  for (const Vec2& p : points) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  // Taking `round` off the distance moves the whole outline outwards, which turns the corners into
  // arcs and also makes the shape larger: the fox's ear, 170 to 370 across, covers 160 to 380 with
  // a round of 10. The box grows by the same amount so that the rim is not cut off.
  b.Shape([&](Vec2 p) { return field::Polygon(p, points) - round; },
          {x0 - round, y0 - round, x1 - x0 + 2 * round, y1 - y0 + 2 * round}, color);
}

// Reflects across the vertical line x = axis: with axis 420, x = 170 becomes 670. The points keep
// their order, so the outline runs the other way round.
std::vector<Vec2> Mirrored(const std::vector<Vec2>& points, float axis) {
  std::vector<Vec2> out;
  out.reserve(points.size());
  for (const Vec2& p : points) out.push_back({2 * axis - p.x, p.y});
  return out;
}

}  // namespace

// Painted from back to front, since each shape covers what lies under it: wood and leaves, body,
// ears, head, then the face. The right-hand ear is the left one mirrored about `axis`, so the two
// cannot drift apart.
void PaintRedFox(SceneBrush& b) {
  b.Gradient({0, 0, W, H}, Hex(0x2f6a5c), Hex(0x183338));
  // Light through the leaves, and leaves falling.
  SceneRandom random(17);
  for (int i = 0; i < 18; ++i) {
    b.Circle({random.Range(0, W), random.Range(0, 700)}, random.Range(20, 60),
             Hex(0xd9f2b0, random.Range(0.04f, 0.1f)));
  }
  const Rgba leaves[] = {Hex(0xe8842f), Hex(0xd9552b), Hex(0xf0b13a)};
  // A leaf whose centre falls in the middle box is dropped rather than moved, so fewer than 16 may
  // show. The test looks at the centre only; a leaf near the border can still reach a little way
  // into the box.
  for (int i = 0; i < 16; ++i) {
    const Vec2 at{random.Range(20, W - 20), random.Range(20, H - 60)};
    if (at.y > 280 && at.y < 1000 && at.x > 120 && at.x < 720) continue;  // not over the fox
    b.Ellipse(at, {random.Range(14, 22), 8}, leaves[i % 3], random.Range(0, 180));
  }
  const float axis = 420.0f;
  const Rgba orange = Hex(0xe4672a);
  const Rgba deep = Hex(0xb94b1c);
  const Rgba cream = Hex(0xf7efe4);
  const Rgba dark = Hex(0x2b1d19);
  // Shoulders and chest.
  b.Ellipse({axis, 1150}, {360, 260}, orange);
  // Both ellipses have their centres below the picture's bottom edge at 1120, so only their tops
  // show, the orange from y = 890 and the cream from 910.
  b.Ellipse({axis, 1140}, {140, 230}, cream);
  // Ears.
  const std::vector<Vec2> ear{{170, 400}, {235, 110}, {370, 300}};
  const std::vector<Vec2> inner{{210, 370}, {243, 190}, {320, 310}};
  // The ears go down before the head, whose upper edge then overlaps their bases.
  SoftPolygon(b, ear, 10, orange);
  SoftPolygon(b, Mirrored(ear, axis), 10, orange);
  SoftPolygon(b, inner, 6, dark);
  SoftPolygon(b, Mirrored(inner, axis), 6, dark);
  // The head, its lighter muzzle and cheeks, and the darker blaze on the brow.
  SoftPolygon(b, {{150, 400}, {420, 300}, {690, 400}, {730, 580}, {560, 780}, {420, 880}, {280, 780}, {110, 580}}, 14,
              orange);
  SoftPolygon(b, {{380, 318}, {460, 318}, {420, 520}}, 8, deep);
  // The lower corners repeat the head's at (560, 780) and (280, 780), and the chin goes 5 units
  // lower, so no orange is left under the cream. Reshaping the head means moving these points too.
  SoftPolygon(b, {{110, 585}, {300, 610}, {420, 700}, {540, 610}, {730, 585}, {560, 780}, {420, 885}, {280, 780}}, 14,
              cream);
  // Eyes and nose.
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 eye{axis + side * 105, 548};
    // The left eye turns by 18 degrees and the right by -18, so both slant down towards the nose.
    b.Ellipse(eye, {40, 20}, dark, side * -18);
    // The highlight is offset the same way in both eyes, not mirrored, as the light comes from one
    // side.
    b.Circle({eye.x + 10, eye.y - 5}, 6, Hex(0xffffff, 0.9f));
  }
  SoftPolygon(b, {{388, 790}, {452, 790}, {420, 832}}, 10, dark);
  b.Circle({410, 796}, 5, Hex(0xffffff, 0.5f));
}

// The order carries the depth: the moon covers the stars behind it, the owl covers the branch, and
// the feet come last so that they grip it from the front.
void PaintNightOwl(SceneBrush& b) {
  b.Gradient({0, 0, W, H}, Hex(0x0e1838), Hex(0x2c3d70));
  StarField(b, {0, 0, W, 700}, 70, 13);
  b.Glow({610, 320}, 300, Hex(0xf4ecd0, 0.45f));
  b.Circle({610, 320}, 165, Hex(0xf1e8cb));
  // The moon's darker spots are not clipped to its disc; each has to lie within 165 units of (610,
  // 320) by its own numbers. The farthest reaches about 113.
  for (const auto& [x, y, r] : {std::tuple{560.0f, 270.0f, 30.0f}, std::tuple{660.0f, 380.0f, 22.0f},
                                std::tuple{680.0f, 260.0f, 16.0f}, std::tuple{540.0f, 390.0f, 14.0f}}) {
    b.Circle({x, y}, r, Hex(0xe1d6b4));
  }
  // The branch, with a few leaves.
  const Rgba bark = Hex(0x4a3222);
  // The ends lie 30 units outside the picture on either side, so the capsule's round caps do not
  // show.
  b.Capsule({-30, 930}, {870, 880}, 28, bark);
  b.Capsule({640, 893}, {760, 820}, 12, bark);
  for (const auto& [x, y, a] : {std::tuple{765.0f, 805.0f, -30.0f}, std::tuple{730.0f, 800.0f, 40.0f},
                                std::tuple{110.0f, 950.0f, 20.0f}, std::tuple{80.0f, 905.0f, -40.0f}}) {
    b.Ellipse({x, y}, {34, 14}, Hex(0x3f6b45), a);
  }
  const float axis = 420.0f;
  const Rgba feathers = Hex(0x8a5a3a);
  const Rgba wing = Hex(0x6b4328);
  const Rgba belly = Hex(0xdcbd8e);
  // Body, wings and belly with its rows of feather marks.
  b.Ellipse({axis, 690}, {185, 240}, feathers);
  // The wings are a mirrored pair written out by hand: 162 units either side of the axis with
  // opposite tilts, leaning in at the top. The belly is painted after them and covers their inner
  // edges.
  b.Ellipse({258, 720}, {70, 185}, wing, 10);
  b.Ellipse({582, 720}, {70, 185}, wing, -10);
  b.Ellipse({axis, 745}, {125, 165}, belly);
  for (int row = 0; row < 4; ++row) {
    const float y = 650.0f + static_cast<float>(row) * 56.0f;
    const int count = row % 2 == 0 ? 3 : 2;
    for (int i = 0; i < count; ++i) {
      // Centres each row on the axis: three marks sit at -62, 0 and 62, two at -31 and 31.
      // Alternating the counts puts the marks of one row between those of the next, like
      // overlapping feathers.
      const float x = axis + (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * 62.0f;
      b.Capsule({x - 14, y - 8}, {x, y}, 4, Hex(0xa67b52));
      b.Capsule({x, y}, {x + 14, y - 8}, 4, Hex(0xa67b52));
    }
  }
  // Head, tufts, the pale discs round the eyes, the eyes and the beak.
  const std::vector<Vec2> tuft{{250, 380}, {268, 250}, {350, 350}};
  // The tufts come before the head, which hides their lower ends and leaves the points standing
  // out.
  b.Polygon(tuft, feathers);
  b.Polygon(Mirrored(tuft, axis), feathers);
  b.Ellipse({axis, 455}, {190, 150}, feathers);
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 eye{axis + side * 82, 462};
    // The eyes are 164 units apart, so the pale discs overlap by 8. The second disc starts at x =
    // 416 and does not touch the first eye's yellow, which ends at 394.
    b.Circle(eye, 86, Hex(0xe9d4aa));
    b.Circle(eye, 56, Hex(0xf2b632));
    b.Circle(eye, 30, Hex(0x1a1208));
    b.Circle({eye.x - 10, eye.y - 12}, 10, Hex(0xffffff, 0.9f));
  }
  b.Polygon({{398, 518}, {442, 518}, {420, 578}}, Hex(0xe39a2d));
  // Feet on the branch.
  for (const float x : {370.0f, 470.0f}) {
    // Three toes spread from one point. The branch's centre line passes x = 370 at about y = 908,
    // so the toes lie across it; moving the branch means moving the feet.
    for (const float toe : {-14.0f, 0.0f, 14.0f}) b.Capsule({x, 900}, {x + toe, 925}, 6, Hex(0xe39a2d));
  }
}

void PaintBlueWhale(SceneBrush& b) {
  b.Gradient({0, 0, W, H}, Hex(0x2186b8), Hex(0x081f45));
  // Shafts of light, slanting to the right and widening from 70 units at the surface to 130 at the
  // bottom. They are spaced so that they do not cross, which would show as brighter patches.
  for (const float x : {60.0f, 260.0f, 470.0f, 650.0f}) {
    b.Polygon({{x, 0}, {x + 70, 0}, {x + 230, H}, {x + 100, H}}, Hex(0xffffff, 0.05f));
  }
  // A school of small fish.
  SceneRandom random(23);
  for (int i = 0; i < 12; ++i) {
    const Vec2 at{random.Range(520, 800), random.Range(120, 330)};
    b.Ellipse(at, {16, 7}, Hex(0xf5c04a));
    // The tail is on the left, so the fish swim to the right. It starts 14 units from the centre
    // while the body reaches 16, which closes the joint.
    b.Polygon({{at.x - 14, at.y}, {at.x - 28, at.y - 9}, {at.x - 28, at.y + 9}}, Hex(0xf5c04a));
  }
  // The sea floor and its weed.
  b.Hills(1040, {{26, 0.01f, 1.0f}, {8, 0.04f, 2.0f}}, Hex(0x0b3340));
  for (int i = 0; i < 12; ++i) {
    const float x = 30.0f + 70.0f * static_cast<float>(i);
    // The sine of x serves as a fixed irregular pattern: heights stay between 20 and 100 units and
    // take no draws from `random`.
    const float h = 60 + 40 * std::sin(x * 0.7f);
    b.Capsule({x, 1060}, {x + 12 * std::sin(x), 1060 - h}, 7, Hex(0x1f6b52));
  }
  // The whale: body, tail, pale grooved belly, flipper, eye.
  const Rgba back = Hex(0x3a5e90);
  const float tilt = -8.0f;
  // The outline is kept as a function because the belly and the grooves are intersected with it
  // below; changing it here changes all three together.
  auto body = [tilt](Vec2 p) { return field::Ellipse(p, {470, 600}, {300, 122}, tilt); };
  b.Polygon({{200, 585}, {205, 690}, {70, 660}, {70, 630}}, back);
  b.Ellipse({62, 590}, {76, 26}, back, -42);
  b.Ellipse({62, 706}, {76, 26}, back, 42);
  // The box is written by hand around the tilted ellipse, which spans about 172 to 768 across and
  // 472 to 728 down. A larger or steeper body needs a larger box, or its edge is cut straight.
  b.Shape(body, {160, 440, 620, 320}, back);
  b.Shape(
      [&](Vec2 p) {
        return field::Intersect(body(p), field::Ellipse(p, {500, 690}, {290, 80}, tilt));
      },
      {160, 560, 620, 220}, Hex(0xa9c8e0));
  for (int i = 0; i < 4; ++i) {
    const float y = 660.0f + static_cast<float>(i) * 14.0f;
    b.Shape(
        [&](Vec2 p) {
          // Each groove falls 60 units over a run of 400, about 8.5 degrees, which nearly follows
          // the body's tilt of -8. The intersection trims the ends at the whale's outline.
          return field::Intersect(body(p), field::Capsule(p, {330, y + 24}, {730, y - 36}, 2.5f));
        },
        {300, 600, 460, 140}, Hex(0x7ea3c4));
  }
  b.Ellipse({560, 712}, {86, 26}, Hex(0x2f4f7c), 32);
  b.Circle({690, 596}, 10, Hex(0x0d1a2e));
  b.Capsule({650, 640}, {765, 604}, 3, Hex(0x24436c));
  // Bubbles rising from its head.
  for (const auto& [x, y, r] :
       {std::tuple{700.0f, 460.0f, 12.0f}, std::tuple{720.0f, 400.0f, 9.0f}, std::tuple{705.0f, 350.0f, 14.0f},
        std::tuple{730.0f, 300.0f, 7.0f}, std::tuple{715.0f, 250.0f, 10.0f}}) {
    b.Ring({x, y}, r, 3, Hex(0xd8f0ff, 0.7f));
    // Offset and size both follow r, so the highlight stays in the upper left of each bubble: for
    // r = 12 it is 4.2 units out each way with a radius of 3.
    b.Circle({x - r * 0.35f, y - r * 0.35f}, r * 0.25f, Hex(0xffffff, 0.7f));
  }
}

namespace {

// A koi seen from above: a long body turned by `degrees`, its tail fan and fins, patches of colour.
void Koi(SceneBrush& b, Vec2 c, float length, float degrees, Rgba skin, Rgba patch) {
  const float a = degrees * 3.14159265f / 180.0f;
  // At 0 degrees the fish points up the picture, at 90 to the right, which matches an ellipse
  // whose long radius is its y radius.
  const Vec2 along{std::sin(a), -std::cos(a)};  // head direction
  const Vec2 across{-along.y, along.x};
  // Maps the fish's own coordinates to the picture: t runs from the centre towards the head and s
  // to its right side. at(half, 0) is the nose and a negative t lies towards the tail.
  auto at = [&](float t, float s) { return Vec2{c.x + along.x * t + across.x * s, c.y + along.y * t + across.y * s}; };
  const float half = length * 0.5f;
  // Shadow under it on the bottom of the pond.
  b.Ellipse({c.x + 14, c.y + 18}, {length * 0.16f, half}, Hex(0x04202a, 0.35f), degrees);
  // The tail starts inside the body at 0.9 of the half length, so no gap shows. Its tips reach
  // 1.35 and the notch between them 1.2: for a length of 360, 243 and 216 units behind the centre.
  b.Polygon(
      {at(-half * 0.9f, 0), at(-half * 1.35f, -length * 0.16f), at(-half * 1.2f, 0), at(-half * 1.35f, length * 0.16f)},
      Alpha(skin, 0.85f));
  // The fins are centred just outside the body's half width of 0.15 lengths; the body is painted
  // next and hides their inner parts.
  b.Ellipse(at(half * 0.1f, -length * 0.16f), {length * 0.05f, length * 0.12f}, Alpha(skin, 0.8f), degrees + 40);
  b.Ellipse(at(half * 0.1f, length * 0.16f), {length * 0.05f, length * 0.12f}, Alpha(skin, 0.8f), degrees - 40);
  auto body = [&](Vec2 p) { return field::Ellipse(p, c, {length * 0.15f, half}, degrees); };
  // A square of side `length` round the centre holds the body at any angle. The patches can use it
  // too, as they are intersected with the body.
  const platform::RectF area{c.x - half, c.y - half, length, length};
  b.Shape(body, area, skin);
  // t counts in half lengths along the fish, while s and r count in whole lengths.
  for (const auto& [t, s, r] :
       {std::tuple{0.55f, 0.0f, 0.13f}, std::tuple{0.05f, 0.05f, 0.12f}, std::tuple{-0.45f, -0.04f, 0.1f}}) {
    const Vec2 spot = at(half * t, length * s);
    const float radius = length * r;
    b.Shape([&](Vec2 p) { return field::Intersect(body(p), field::Circle(p, spot, radius)); }, area, patch);
  }
  // The eyes must fit where the body narrows: for a length of 360 they sit 25 units off the centre
  // line, where the body is about 34 wide on each side.
  b.Circle(at(half * 0.78f, -length * 0.07f), length * 0.015f, Hex(0x1a1a1a));
  b.Circle(at(half * 0.78f, length * 0.07f), length * 0.015f, Hex(0x1a1a1a));
}

void LilyPad(SceneBrush& b, Vec2 c, float r, float notchDegrees, Rgba color) {
  const float a = notchDegrees * 3.14159265f / 180.0f;
  // The notch opens 0.35 radians, about 20 degrees, to each side of its direction, with 0 degrees
  // pointing right. The sides run to 1.3 r because a triangle ending at r would have its far edge
  // inside the rim and leave a sliver of pad across the notch.
  const Vec2 side1{c.x + std::cos(a + 0.35f) * r * 1.3f, c.y + std::sin(a + 0.35f) * r * 1.3f};
  const Vec2 side2{c.x + std::cos(a - 0.35f) * r * 1.3f, c.y + std::sin(a - 0.35f) * r * 1.3f};
  b.Shape(
      [&](Vec2 p) {
        return field::Subtract(field::Circle(p, c, r), field::Polygon(p, {c, side1, side2}));
      },
      {c.x - r, c.y - r, 2 * r, 2 * r}, color);
  for (int i = 1; i < 6; ++i) {
    // Five veins, 1 radian apart, counted from the middle of the notch. The first and the last
    // both miss the opening, which reaches only 0.35 radians either way.
    const float v = a + static_cast<float>(i) * 1.0f;
    b.Capsule(c, {c.x + std::cos(v) * r * 0.8f, c.y + std::sin(v) * r * 0.8f}, 1.8f, Hex(0x2a6b3a, 0.6f));
  }
}

}  // namespace

void PaintKoiPond(SceneBrush& b) {
  b.Gradient({0, 0, W, H}, Hex(0x1f7a80), Hex(0x0c3a48));
  for (const auto& [x, y] : {std::pair{200.0f, 300.0f}, std::pair{620.0f, 860.0f}, std::pair{700.0f, 480.0f}}) {
    for (int i = 1; i <= 3; ++i) {
      // The rings fade as they widen: alpha 0.16, 0.08 and about 0.05 at radii 40, 80 and 120.
      b.Ring({x, y}, 40.0f * static_cast<float>(i), 3, Hex(0xbfeff0, 0.16f / static_cast<float>(i)));
    }
  }
  // The fish are painted before the pads, so a pad lies on top wherever the two meet. This one
  // heads up and slightly right, the next down to the left.
  Koi(b, {350, 600}, 360, 20, Hex(0xf6f2ea), Hex(0xef6a2b));
  Koi(b, {560, 810}, 280, -130, Hex(0xf08a32), Hex(0xfbe7c8));
  LilyPad(b, {150, 180}, 100, 40, Hex(0x4f9a55));
  LilyPad(b, {690, 250}, 130, 160, Hex(0x3f8a4a));
  LilyPad(b, {110, 960}, 110, -60, Hex(0x5aa85c));
  LilyPad(b, {760, 1040}, 90, 200, Hex(0x4f9a55));
  LilyPad(b, {300, 1080}, 70, -120, Hex(0x3f8a4a));
  // A lotus on the big pad.
  const Vec2 lotus{660, 230};
  // Each petal is pushed out along its angle and turned by the same angle, so its long axis points
  // away from the centre. The smaller, paler ring follows on top, and the yellow disc last of all
  // hides where the petals meet.
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 45.0f;
    const float rad = a * 3.14159265f / 180.0f;
    b.Ellipse({lotus.x + std::cos(rad) * 34, lotus.y + std::sin(rad) * 34}, {40, 18}, Hex(0xf4a9c6), a);
  }
  for (int i = 0; i < 6; ++i) {
    const float a = 30.0f + static_cast<float>(i) * 60.0f;
    const float rad = a * 3.14159265f / 180.0f;
    b.Ellipse({lotus.x + std::cos(rad) * 18, lotus.y + std::sin(rad) * 18}, {26, 12}, Hex(0xfbd1e1), a);
  }
  b.Circle(lotus, 14, Hex(0xf7d35a));
}

}  // namespace Korb::Pintara::jigsaw_art
