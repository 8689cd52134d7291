// The landscapes: mountains at dawn, a sunset over the sea, desert dunes, balloons over the hills,
// a forest under the moon and the northern lights over a snowy valley.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "jigsaw/art/scenes.hpp"

namespace Korb::Pintara::jigsaw_art {
namespace {

constexpr float W = kPictureWidth;
constexpr float H = kPictureHeight;

// Horizontal streaks of light on water under `x`, narrowing and fading away from the horizon.
void Reflection(SceneBrush& brush, float x, float top, float bottom, float width, Rgba color) {
  // The seed is fixed, so every call gets the same ragged pattern, scaled to its own width.
  SceneRandom random(7);
  // One streak every 22 units: from 815 to 1040 that is 11 rows, the last at 1035. Rounding up
  // never puts a row at or past `bottom`, so t stays below 1; with bottom equal to top there are
  // no rows and nothing is divided by zero.
  const int rows = static_cast<int>(std::ceil((bottom - top) / 22.0f));
  for (int row = 0; row < rows; ++row) {
    const float y = top + 22.0f * static_cast<float>(row);
    const float t = (y - top) / (bottom - top);
    // The perspective narrows a streak towards 40% of the width while the random factor breaks the
    // edge. Thickness goes from 6 towards 4 in the same way and the alpha towards 30% of the
    // colour's own.
    const float half = width * (1.0f - 0.6f * t) * random.Range(0.45f, 1.0f);
    const float shift = random.Range(-18.0f, 18.0f);
    brush.Capsule({x - half + shift, y}, {x + half + shift, y}, 4.0f + 2.0f * (1.0f - t),
                  Alpha(color, color.a * (1.0f - 0.7f * t)));
  }
}

}  // namespace

// Painted from far to near, sky, sun, two ranges, lake and shores, so each layer hides the lower
// edge of the one behind it.
void PaintMountainDawn(SceneBrush& b) {
  b.Gradient({0, 0, W, 560}, Hex(0x34457f), Hex(0xe79a7c));
  // Starts with the colour the first gradient ends on, so no seam shows at y = 560. It stops at
  // 760, and the front range covers the strip between there and the lake at 800.
  b.Gradient({0, 560, W, 200}, Hex(0xe79a7c), Hex(0xfbd3a2));
  b.Glow({560, 600}, 300, Hex(0xffe6bd, 0.75f));
  // The ranges are painted over the sun's lower part, which makes it rise from behind them.
  b.Circle({560, 600}, 86, Hex(0xfff2d8));
  Cloud(b, {210, 250}, 260, Hex(0xf6c3b5, 0.55f));
  Cloud(b, {650, 170}, 200, Hex(0xf3b9b0, 0.45f));
  // The far range, then the snowy peaks in front of it.
  b.Polygon({{0, 640},
             {90, 560},
             {170, 600},
             {270, 480},
             {360, 570},
             {430, 530},
             {520, 610},
             {620, 505},
             {720, 585},
             {840, 520},
             {840, 780},
             {0, 780}},
            Hex(0xa18bbb));
  b.Polygon({{0, 720},
             {120, 610},
             {200, 660},
             {320, 430},
             {420, 600},
             {500, 560},
             {610, 670},
             {720, 540},
             {840, 650},
             {840, 820},
             {0, 820}},
            Hex(0x6b5a96));
  // Each snow cap begins at the very point of its peak in the polygon above, here (320, 430); a
  // peak that moves must take its cap along.
  b.Polygon({{320, 430}, {362, 508}, {340, 496}, {322, 520}, {300, 492}, {278, 506}}, Hex(0xf3eef8));
  b.Polygon({{720, 540}, {762, 578}, {744, 576}, {728, 596}, {712, 574}, {690, 582}}, Hex(0xf0e8f6));
  b.Polygon({{120, 610}, {150, 637}, {132, 636}, {118, 650}, {104, 634}, {94, 636}}, Hex(0xece2f2));
  // The lake, with the sky and the sun in it.
  b.Gradient({0, 800, W, 320}, Hex(0xf1b58f), Hex(0x3a4a85));
  // Uses the sun's x of 560, so the streaks lie straight below it.
  Reflection(b, 560, 815, 1040, 120, Hex(0xfff0d0, 0.75f));
  // Near shores and their firs.
  b.Ellipse({60, 1000}, {320, 170}, Hex(0x27345c));
  b.Ellipse({820, 1010}, {240, 150}, Hex(0x27345c));
  b.Hills(1010, {{55, 0.005f, 1.0f}, {10, 0.028f, 2.0f}}, Hex(0x1b2444));
  // Sines of x stand in for random numbers: the feet vary by 20 units and the heights between 110
  // and 190, the same on each drawing.
  for (float x : {40.0f, 95.0f, 150.0f, 700.0f, 760.0f, 815.0f}) {
    const float foot = 1000.0f - 20.0f * std::sin(x * 0.02f);
    PineTree(b, {x, foot}, 150.0f + 40.0f * std::sin(x), Hex(0x141b33));
  }
}

void PaintSunsetSea(SceneBrush& b) {
  // Three gradients make the sky, each starting with the colour the last one ended on, at y = 300
  // and 560. The last runs to 650, 10 units past the horizon, so the sea painted from 640 leaves
  // no gap.
  b.Gradient({0, 0, W, 300}, Hex(0x2a1a4d), Hex(0x8c3a6b));
  b.Gradient({0, 300, W, 260}, Hex(0x8c3a6b), Hex(0xf07c42));
  b.Gradient({0, 560, W, 90}, Hex(0xf07c42), Hex(0xffc46c));
  b.Glow({420, 640}, 380, Hex(0xffd38a, 0.7f));
  b.Shape(
      [](Vec2 p) {
        // p.y - 640 is negative above the horizon, so the intersection keeps the upper half of the
        // disc. The box ends 2 units below the cut to leave room for its soft edge.
        return field::Intersect(field::Circle(p, {420, 640}, 130), p.y - 640);
      },
      {290, 500, 260, 142}, Hex(0xffe29e));
  // Long evening clouds.
  for (const auto& [y, x0, x1, a] :
       {std::tuple{170.0f, -40.0f, 380.0f, 0.35f}, std::tuple{230.0f, 420.0f, 880.0f, 0.3f},
        std::tuple{420.0f, 80.0f, 520.0f, 0.35f}, std::tuple{470.0f, 560.0f, 900.0f, 0.3f}}) {
    b.Capsule({x0, y}, {x1, y}, 9, Hex(0xf7a07e, a));
    // A thinner, fainter streak 16 units lower, drawn in by 60 on the left and 40 on the right,
    // gives each cloud a ragged underside.
    b.Capsule({x0 + 60, y + 16}, {x1 - 40, y + 16}, 5, Hex(0xf7a07e, a * 0.8f));
  }
  // Has to follow the glow, whose lower half it covers, and precede the reflection, which lies on
  // the water.
  b.Gradient({0, 640, W, 480}, Hex(0xd05e55), Hex(0x23173f));
  Reflection(b, 420, 652, 1060, 150, Hex(0xffd590, 0.85f));
  // A sailing boat on the horizon, and birds going home.
  const Rgba boat = Hex(0x22122b);
  b.Polygon({{520, 770}, {700, 770}, {676, 798}, {546, 798}}, boat);
  // The mast runs 2 units into the hull so that they join. The sails stand 6 units to either side
  // of its centre line, which leaves a thin strip of sky along the mast.
  b.Capsule({612, 590}, {612, 772}, 3, boat);
  b.Polygon({{606, 600}, {606, 756}, {520, 756}}, boat);
  b.Polygon({{618, 624}, {618, 756}, {690, 756}}, boat);
  for (const auto& [x, y, s] : {std::tuple{170.0f, 330.0f, 1.0f}, std::tuple{240.0f, 300.0f, 0.8f},
                                std::tuple{210.0f, 380.0f, 0.7f}, std::tuple{640.0f, 360.0f, 0.6f}}) {
    // Two strokes meeting at (x, y) make a bird. s scales the wings and their thickness alike, so
    // the smaller birds look farther away.
    b.Capsule({x - 22 * s, y - 8 * s}, {x, y}, 3.0f * s, boat);
    b.Capsule({x, y}, {x + 22 * s, y - 8 * s}, 3.0f * s, boat);
  }
}

void PaintDesertDunes(SceneBrush& b) {
  b.Gradient({0, 0, W, 700}, Hex(0x4f9fd0), Hex(0xf7dcae));
  b.Glow({640, 290}, 260, Hex(0xfff4d2, 0.8f));
  b.Circle({640, 290}, 70, Hex(0xfff6dc));
  // The sky stops at y = 700, and this crest, 640 give or take 42, stays above that all the way
  // across. The nearer dunes then each cover the foot of the one behind.
  b.Hills(640, {{30, 0.007f, 0.5f}, {12, 0.018f, 2.0f}}, Hex(0xebb980));
  b.Hills(760, {{48, 0.006f, 2.6f}, {10, 0.02f, 1.0f}}, Hex(0xdc9a5f));
  // The lee of each dune: between its crest and the same line moved right and down.
  b.Shape(
      [](Vec2 p) {
        // Repeats the base and waves of the Hills call above; the two must stay equal, or the
        // shade leaves the crest.
        const float dune = field::Below(p, 760, {{48, 0.006f, 2.6f}, {10, 0.02f, 1.0f}});
        const float lee = field::Below({p.x - 90, p.y}, 790, {{48, 0.006f, 2.6f}, {10, 0.02f, 1.0f}});
        return field::Intersect(dune, -lee);
      },
      {0, 680, W, 260}, Hex(0xc7814a));
  b.Hills(900, {{62, 0.005f, 4.0f}, {15, 0.015f, 0.3f}}, Hex(0xcd7b43));
  b.Shape(
      [](Vec2 p) {
        const float dune = field::Below(p, 900, {{62, 0.005f, 4.0f}, {15, 0.015f, 0.3f}});
        // The same construction for the nearer dune, with a larger shift of 110 right and 35 down
        // and so a broader shade.
        const float lee = field::Below({p.x - 110, p.y}, 935, {{62, 0.005f, 4.0f}, {15, 0.015f, 0.3f}});
        return field::Intersect(dune, -lee);
      },
      {0, 800, W, 260}, Hex(0xb7673a));
  b.Hills(1020, {{40, 0.004f, 1.2f}, {8, 0.02f, 0.8f}}, Hex(0xa95c30));
  // A saguaro on the front dune, and a second one far off.
  const Rgba cactus = Hex(0x3b7650);
  b.Capsule({200, 1010}, {200, 760}, 26, cactus);
  // Each arm is two capsules sharing an end point, and their round caps form the elbow.
  b.Capsule({200, 880}, {140, 880}, 18, cactus);
  b.Capsule({140, 880}, {140, 800}, 18, cactus);
  b.Capsule({200, 850}, {258, 850}, 18, cactus);
  b.Capsule({258, 850}, {258, 780}, 18, cactus);
  b.Capsule({205, 1000}, {205, 770}, 8, Hex(0x4f9165, 0.7f));
  b.Capsule({600, 760}, {600, 700}, 9, Hex(0x6f8f5a));
  b.Capsule({600, 728}, {584, 728}, 6, Hex(0x6f8f5a));
  b.Capsule({584, 728}, {584, 708}, 6, Hex(0x6f8f5a));
  for (const auto& [x, y] : {std::pair{250.0f, 200.0f}, std::pair{290.0f, 230.0f}}) {
    b.Capsule({x - 16, y - 6}, {x, y}, 3, Hex(0x5a4030));
    b.Capsule({x, y}, {x + 16, y - 6}, 3, Hex(0x5a4030));
  }
}

namespace {

// A balloon: a round envelope narrowing to its mouth, in gores of two colours, its basket on ropes.
void Balloon(SceneBrush& b, Vec2 c, float r, Rgba first, Rgba second) {
  auto envelope = [c, r](Vec2 p) {
    // A circle joined to a trapezium that narrows from 0.78 r to 0.22 r at the mouth. Its top edge
    // lies within the circle, so only the sloping sides show, and the seam is rounded in
    // proportion to r to look alike at every size.
    const float round = field::Circle(p, c, r);
    const float taper = field::Polygon(p, {{c.x - r * 0.78f, c.y + r * 0.35f},
                                           {c.x + r * 0.78f, c.y + r * 0.35f},
                                           {c.x + r * 0.22f, c.y + r * 1.22f},
                                           {c.x - r * 0.22f, c.y + r * 1.22f}});
    return field::SmoothUnion(round, taper, r * 0.25f);
  };
  // Reaches 1.3 r below the centre, enough for the mouth at 1.22 r. The gores and the light use
  // the same box, as both are intersected with the envelope.
  const platform::RectF area{c.x - r * 1.1f, c.y - r * 1.1f, r * 2.2f, r * 2.4f};
  b.Shape(envelope, area, first);
  // Gores: bands that bend with the envelope, narrow at its mouth.
  for (float k : {-0.62f, 0.0f, 0.62f}) {
    b.Shape(
        [&](Vec2 p) {
          // Stays 1 down to the middle of the balloon, then shrinks to a floor of 0.25 near the
          // mouth. It scales both the gore's offset and its width: for r = 150 an outer gore is
          // centred 93 units out and 51 wide at the middle, but about 23 out and 13 wide at the
          // mouth.
          const float taper = std::clamp(1.0f - (p.y - c.y) / (r * 1.6f), 0.25f, 1.0f);
          const float centre = c.x + k * r * taper;
          return field::Intersect(envelope(p), std::fabs(p.x - centre) - r * 0.17f * taper);
        },
        area, second);
  }
  // Light from the upper left.
  b.Shape(
      [&](Vec2 p) {
        // Removes a circle of the same radius moved right and down, which leaves a crescent of
        // light along the upper left.
        return field::Intersect(envelope(p), -field::Circle(p, {c.x + r * 0.25f, c.y + r * 0.2f}, r));
      },
      area, Hex(0xffffff, 0.16f));
  const Rgba rope = Hex(0x5a4030);
  // The ropes start just inside the mouth and end just inside the basket, which is painted last
  // and covers their ends. The lower limit of 1 keeps them visible on a small balloon: r = 36
  // alone would give 0.72.
  b.Capsule({c.x - r * 0.2f, c.y + r * 1.2f}, {c.x - r * 0.14f, c.y + r * 1.5f}, std::max(1.0f, r * 0.02f), rope);
  b.Capsule({c.x + r * 0.2f, c.y + r * 1.2f}, {c.x + r * 0.14f, c.y + r * 1.5f}, std::max(1.0f, r * 0.02f), rope);
  b.RoundedRect({c.x - r * 0.17f, c.y + r * 1.48f, r * 0.34f, r * 0.24f}, r * 0.05f, Hex(0x8a5a34));
}

}  // namespace

void PaintHotAirBalloons(SceneBrush& b) {
  b.Gradient({0, 0, W, H}, Hex(0x5db7ea), Hex(0xe4f5fc));
  // The clouds come first, so any balloon that meets one floats in front of it.
  Cloud(b, {180, 560}, 300, Hex(0xffffff, 0.85f));
  Cloud(b, {690, 500}, 240, Hex(0xffffff, 0.8f));
  Cloud(b, {520, 150}, 200, Hex(0xffffff, 0.7f));
  Balloon(b, {150, 200}, 36, Hex(0x8e5bd1), Hex(0xf2d24b));
  Balloon(b, {640, 290}, 96, Hex(0x2f6fd6), Hex(0xf4f4f4));
  Balloon(b, {300, 400}, 150, Hex(0xe2473f), Hex(0xf6c042));
  Balloon(b, {640, 690}, 62, Hex(0x3aa76d), Hex(0xf2894a));
  b.Hills(900, {{32, 0.006f, 1.0f}, {10, 0.02f, 3.0f}}, Hex(0x86c97c));
  b.Hills(985, {{26, 0.008f, 4.0f}, {8, 0.03f, 1.0f}}, Hex(0x55a362));
  SceneRandom random(11);
  for (int i = 0; i < 9; ++i) {
    // Trees are 95 units apart with up to 20 of shift each, so neighbours stay at least 55 apart
    // and the row still looks uneven.
    const float x = 40.0f + static_cast<float>(i) * 95.0f + random.Range(-20, 20);
    const float y = 1000.0f + random.Range(0, 60);
    b.Capsule({x, y}, {x, y + 30}, 5, Hex(0x6b4a2e));
    // Painted after the trunk to cover its top; even the largest crown ends 22 units below y and
    // leaves the foot of the trunk showing.
    b.Circle({x, y - 10}, random.Range(22, 32), Hex(0x2f7d45));
  }
}

void PaintMoonlitForest(SceneBrush& b) {
  b.Gradient({0, 0, W, 820}, Hex(0x0a1130), Hex(0x2b4570));
  StarField(b, {0, 0, W, 560}, 90, 3);
  b.Glow({620, 240}, 260, Hex(0xf7f0d0, 0.45f));
  b.Shape(
      [](Vec2 p) {
        // The circle taken away is smaller and sits up and to the right, which leaves a crescent
        // open on that side. The sky and the glow painted before show through the opening.
        return field::Subtract(field::Circle(p, {620, 240}, 84), field::Circle(p, {662, 214}, 74));
      },
      {520, 140, 200, 200}, Hex(0xf6f0d4));
  b.Polygon({{0, 660}, {140, 560}, {260, 640}, {380, 540}, {520, 650}, {640, 580}, {840, 690}, {840, 820}, {0, 820}},
            Hex(0x22385e));
  // Three rows of firs, darker as they come nearer.
  const Rgba rows[] = {Hex(0x1b2f52), Hex(0x122443), Hex(0x0a152b)};
  const float feet[] = {790.0f, 920.0f, 1080.0f};
  const float heights[] = {150.0f, 220.0f, 330.0f};
  // The far row comes first and each nearer one is painted over it. Every row has its own seed, so
  // a change to one leaves the trees of the others where they are.
  for (int row = 0; row < 3; ++row) {
    SceneRandom random(static_cast<std::uint32_t>(20 + row));
    // Fills the ground from just above the feet to the bottom edge in the row's own colour, so the
    // trunks run into it without a gap.
    b.Rect({0, feet[row] - 6, W, H - feet[row] + 6}, rows[row]);
    const float step = heights[row] * 0.42f;
    float x = -20.0f + random.Range(0, step);
    // Trees may be centred up to 20 units outside either edge, so the forest does not stop short
    // of the border. The step is at least 0.8 of its base value, which guarantees that the loop
    // ends; in the far row it lies between about 50 and 79 units.
    while (x < W + 20.0f) {
      PineTree(b, {x, feet[row]}, heights[row] * random.Range(0.75f, 1.15f), rows[row]);
      x += step * random.Range(0.8f, 1.25f);
    }
  }
  // Fireflies over the nearest row.
  SceneRandom flies(5);
  for (int i = 0; i < 14; ++i) {
    const Vec2 at{flies.Range(20, W - 20), flies.Range(880, 1080)};
    // A faint wide disc under a small bright one gives the fly its glow.
    b.Circle(at, 10, Hex(0xf8e27a, 0.15f));
    b.Circle(at, 3.5f, Hex(0xfdf2a8));
  }
}

void PaintNorthernLights(SceneBrush& b) {
  b.Gradient({0, 0, W, 760}, Hex(0x050f26), Hex(0x15405e));
  StarField(b, {0, 0, W, 700}, 110, 9);
  // Curtains of light: bands along slow waves, brightest at their lower edge and fading upwards,
  // streaked in rays; green, with violet at their tops.
  struct Curtain {
    // base is the middle height of the lower edge, which swings by amplitude along a sine of x;
    // length is how far the green light reaches up from it.
    float base, amplitude, frequency, phase, length;
  };
  for (const Curtain c : {Curtain{300.0f, 70.0f, 0.009f, 0.5f, 220.0f}, Curtain{430.0f, 50.0f, 0.012f, 2.1f, 150.0f}}) {
    const float base = c.base;
    const float amplitude = c.amplitude;
    const float frequency = c.frequency;
    const float phase = c.phase;
    const float length = c.length;
    const auto curtain = [=](Vec2 p, float reach, float strength) {
      const float edge = base + amplitude * std::sin(p.x * frequency + phase);
      const float up = edge - p.y;  // how far above the lower edge
      if (up < -8.0f || up > reach) return 0.0f;
      // Rises from 0 to 1 over the 8 units below the edge, so that the edge is soft, then falls to
      // 0 at `reach`. Squared below, it leaves a quarter of the light halfway up.
      const float fall = up < 0.0f ? 1.0f + up / 8.0f : 1.0f - up / reach;
      // Varies the light between 0.3 and 1 along x. The inner sine shifts the phase of the outer
      // one, so the rays are not evenly spaced.
      const float rays = 0.65f + 0.35f * std::sin(p.x * 0.21f + std::sin(p.x * 0.05f) * 3.0f);
      return strength * fall * fall * rays;
    };
    // The top allows for the highest crest plus 1.5 lengths, which is where the violet light ends;
    // the bottom leaves 10 units for the soft edge of 8.
    const platform::RectF area{0, base - amplitude - length * 1.5f, W, amplitude * 2 + length * 1.5f + 10};
    b.Soft([=](Vec2 p) { return curtain(p, length, 0.55f); }, area, Hex(0x5cf2a6));
    // Asking 0.6 lengths further down lifts the violet curtain by that much. With a reach of 0.9
    // lengths it overlaps the green and goes on to 1.5: for a length of 220, from 132 to 330 units
    // above the green's edge.
    b.Soft([=](Vec2 p) { return curtain({p.x, p.y + length * 0.6f}, length * 0.9f, 0.35f); }, area, Hex(0xa77cf2));
  }
  b.Polygon({{0, 720}, {160, 560}, {260, 640}, {400, 500}, {540, 650}, {660, 580}, {840, 700}, {840, 960}, {0, 960}},
            Hex(0xbdd3ea));
  // The shaded flanks, away from the light of the sky.
  b.Polygon({{400, 500}, {540, 650}, {500, 680}, {450, 760}, {420, 900}}, Hex(0x93abca));
  // Each flank repeats ridge points of the range above, here (160, 560) and (260, 640), so the
  // shade follows the skyline only while both lists agree.
  b.Polygon({{160, 560}, {260, 640}, {230, 660}, {190, 760}}, Hex(0x93abca));
  b.Polygon({{660, 580}, {840, 700}, {840, 760}, {740, 700}}, Hex(0x93abca));
  b.Hills(900, {{34, 0.006f, 0.7f}, {9, 0.025f, 2.0f}}, Hex(0xe6f0fa));
  b.Hills(1030, {{28, 0.007f, 3.4f}}, Hex(0xf4f8fd));
  for (float x : {60.0f, 120.0f, 700.0f, 770.0f, 820.0f}) PineTree(b, {x, 1010.0f}, 170.0f, Hex(0x0d1c2e));
  // A cabin with a lit window.
  b.Rect({430, 900, 170, 110}, Hex(0x4a3226));
  b.Polygon({{410, 905}, {515, 830}, {620, 905}}, Hex(0xf4f8fd));
  // A smaller dark roof over the white one leaves a rim of snow, 16 units deep at the ridge.
  b.Polygon({{418, 912}, {515, 846}, {612, 912}}, Hex(0x2e1f18));
  // Light falling on the snow, centred below the window. It comes before the window and the door,
  // so it does not tint them.
  b.Glow({490, 1040}, 90, Hex(0xffd27a, 0.35f));
  b.Rect({470, 935, 40, 40}, Hex(0xffd98a));
  b.Rect({488, 935, 4, 40}, Hex(0x4a3226));
  b.Rect({540, 950, 36, 60}, Hex(0x2e1f18));
}

}  // namespace Korb::Pintara::jigsaw_art
