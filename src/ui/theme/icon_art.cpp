// The icons, drawn as signed distances on a 128-unit square (scaled to the picture) so every icon
// has the same stroke weight (18 units) and optical size (about 100 units across).

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/painter.hpp"
#include "ui/theme/theme_art.hpp"

namespace Korb::Theme {
namespace {

using engine::Painter;
using platform::Vec2;

constexpr float kStroke = 9.0f;  // half the stroke weight, in 128ths
constexpr float kPi = std::numbers::pi_v<float>;

// The fields below are negative inside the shape, zero on its edge and positive outside, with y
// growing downwards. This helper fixes the standard stroke; icons that need a thinner line call
// Painter::CapsuleDistance with their own half-width.
float Capsule(Vec2 p, Vec2 a, Vec2 b) { return Painter::CapsuleDistance(p, a, b, kStroke); }
float Circle(Vec2 p, Vec2 c, float r) { return Painter::CircleDistance(p, c, r); }
float Box(Vec2 p, platform::RectF r, float radius) { return Painter::RoundedRectDistance(p, r, radius); }
// Folding the circle's distance with fabs measures from its rim both ways, so r 40 with halfWidth
// 9 fills the radii from 31 to 49.
float Ring(Vec2 p, Vec2 c, float r, float halfWidth) { return std::fabs(Circle(p, c, r)) - halfWidth; }
float Union(float a, float b) { return std::min(a, b); }
// Inside only where p is inside a and outside b, so the order of the arguments matters: b is the
// part cut away.
float Subtract(float a, float b) { return std::max(a, -b); }

// Ten corners alternate between the outer and inner radius, starting straight up at -90 degrees
// and stepping by 36. The centre is at y 68 because an outer radius of 54 reaches 54 up but only
// about 44 down, which leaves the star roughly centred on the square.
std::vector<Vec2> StarPoints(float outer, float inner) {
  std::vector<Vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = -kPi / 2 + static_cast<float>(i) * kPi / 5;
    const float r = (i % 2 == 0) ? outer : inner;
    points.push_back({64.0f + r * std::cos(angle), 68.0f + r * std::sin(angle)});
  }
  return points;
}

float StarField(Vec2 p) {
  // The field is evaluated point by point, so the polygon is built on the first call and kept.
  static const std::vector<Vec2> points = StarPoints(54.0f, 23.0f);
  return Painter::PolygonDistance(p, points) - 4.0f;  // softened tips
}

float StarOutlineField(Vec2 p) {
  static const std::vector<Vec2> points = StarPoints(54.0f, 23.0f);
  const float d = Painter::PolygonDistance(p, points) - 4.0f;
  // Inside only while d lies between -11 and 0. At d = -5 the result is max(-5, -6) = -5, on the
  // band; at d = -20 it is max(-20, 9) = 9, in the hollow middle.
  return std::max(d, -(d + 11.0f));  // a band 11 units wide inside the star's edge
}

float HintField(Vec2 p) {
  const float bulb = Circle(p, {64, 50}, 36);
  const float neck = Box(p, {46, 60, 36, 30}, 6);
  const float glass = Union(bulb, neck);
  const float screw = Union(Box(p, {44, 96, 40, 10}, 5), Box(p, {50, 110, 28, 10}, 5));
  // A filament gap keeps the glass from reading as a plain disc.
  const float filament = Capsule(p, {64, 80}, {64, 56}) + kStroke - 3.0f;
  return Union(Subtract(glass, filament), screw);
}

float GiftField(Vec2 p) {
  const float lid = Box(p, {14, 42, 100, 24}, 6);
  const float body = Box(p, {22, 70, 84, 46}, 6);
  // Runs from y 40 to 120, past the lid's top at 42 and the body's bottom at 116, so it splits the
  // box right through.
  const float ribbonGap = Box(p, {59, 40, 10, 80}, 0);
  const float box = Subtract(Union(lid, body), ribbonGap);
  // The bow: two loops meeting at the ribbon.
  const float bow = Union(Ring(p, {48, 28}, 12, 5), Ring(p, {80, 28}, 12, 5));
  // The cut removes the loops below y 38. They would otherwise reach y 45 and run into the lid,
  // which starts at 42; now 4 units stay clear, the same gap as between lid and body.
  return Union(box, Subtract(bow, Box(p, {0, 38, 128, 90}, 0)));
}

float LockField(Vec2 p) {
  // Only the ring above y 62 is kept, and the body from y 60 covers the cut edge. The legs span x
  // 30 to 46 and 82 to 98, exactly the ring's width at its sides, and carry them straight down
  // into the body.
  const float shackle = std::max(Ring(p, {64, 50}, 26, 8), p.y - 62.0f);
  const float legs = Union(Box(p, {30, 48, 16, 18}, 0), Box(p, {82, 48, 16, 18}, 0));
  const float body = Box(p, {22, 60, 84, 58}, 12);
  const float keyhole = Union(Circle(p, {64, 82}, 9), Box(p, {60, 84, 8, 18}, 3));
  return Union(Subtract(body, keyhole), Union(shackle, legs));
}

float BackField(Vec2 p) {
  const Vec2 tip{30, 64};
  return Union(Capsule(p, tip, {102, 64}), Union(Capsule(p, tip, {62, 32}), Capsule(p, tip, {62, 96})));
}

float SettingsField(Vec2 p) {
  const Vec2 c{64, 64};
  const float dx = p.x - c.x;
  const float dy = p.y - c.y;
  // The nearest of eight teeth, turned upright.
  const float step = 2 * kPi / 8;
  // Eight teeth come from one box: the point's angle is rounded to the nearest multiple of 45
  // degrees and the point is turned back by that much, onto the tooth along +x. A point at 50
  // degrees snaps to 45 and is tested at 5.
  const float angle = std::atan2(dy, dx);
  const float snapped = std::round(angle / step) * step;
  const float cs = std::cos(-snapped);
  const float sn = std::sin(-snapped);
  const Vec2 local{dx * cs - dy * sn, dx * sn + dy * cs};
  // Starts 30 units from the centre, inside the wheel's radius of 40, so no gap opens between
  // tooth and wheel.
  const float tooth = Box(local, {30, -11, 28, 22}, 5);
  const float wheel = Circle(p, c, 40);
  return Subtract(Union(wheel, tooth), Circle(p, c, 16));
}

float PlayField(Vec2 p) {
  static const std::vector<Vec2> triangle{{40, 26}, {40, 102}, {104, 64}};
  return Painter::PolygonDistance(p, triangle) - 6.0f;
}

// x1 is the tip. The left one spans x 44 to 80 and the right one 48 to 84, so each sits 2 units
// off centre towards the way it points.
float ChevronField(Vec2 p, bool left) {
  const float x0 = left ? 80.0f : 48.0f;
  const float x1 = left ? 44.0f : 84.0f;
  return Union(Capsule(p, {x0, 26}, {x1, 64}), Capsule(p, {x1, 64}, {x0, 102}));
}

float CheckField(Vec2 p) { return Union(Capsule(p, {24, 68}, {52, 96}), Capsule(p, {52, 96}, {104, 36})); }

float CloseField(Vec2 p) { return Union(Capsule(p, {32, 32}, {96, 96}), Capsule(p, {96, 32}, {32, 96})); }

float ShareField(Vec2 p) {
  const Vec2 top{92, 30};
  const Vec2 mid{36, 64};
  const Vec2 bottom{92, 98};
  const float nodes = Union(Circle(p, top, 17), Union(Circle(p, mid, 17), Circle(p, bottom, 17)));
  // The links run from centre to centre; their ends disappear inside the nodes.
  const float links =
      Union(Painter::CapsuleDistance(p, mid, top, 5.5f), Painter::CapsuleDistance(p, mid, bottom, 5.5f));
  return Union(nodes, links);
}

float GridField(Vec2 p) {
  // Far outside everything, so the first Union replaces it.
  float d = 1e9f;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Cells of 24 at a pitch of 32 leave gaps of 8 and end at 108, giving the same margin of 20
      // on both sides.
      const float x = 20.0f + static_cast<float>(col) * 32.0f;
      const float y = 20.0f + static_cast<float>(row) * 32.0f;
      d = Union(d, Box(p, {x, y, 24, 24}, 6));
    }
  }
  return d;
}

float StackField(Vec2 p) {
  // Three cards, the front one whole, the two behind showing only their top edges.
  const float front = Box(p, {18, 52, 92, 60}, 10);
  // Each card behind is cut by a rectangle that begins 6 units above and beside the card in front.
  // The middle one shows y 34 to 46 and the back one y 16 to 28: strips 12 high with a gap of 6
  // below. A card that moves needs its cutter moved too.
  const float middle = Subtract(Box(p, {28, 34, 72, 60}, 9), Box(p, {12, 46, 104, 70}, 12));
  const float back = Subtract(Box(p, {38, 16, 52, 60}, 8), Box(p, {22, 28, 84, 70}, 11));
  return Union(front, Union(middle, back));
}

float CalendarField(Vec2 p) {
  // A page with its binding rings over the top edge, a heading band and a grid of days.
  const float page = Subtract(Box(p, {16, 26, 96, 90}, 12), Box(p, {28, 54, 72, 50}, 4));
  float days = 1e9f;
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 3; ++col) {
      days = Union(
          days, Box(p, {34.0f + static_cast<float>(col) * 22.0f, 60.0f + static_cast<float>(row) * 22.0f, 16, 16}, 3));
    }
  }
  const float rings = Union(Capsule(p, {42, 14}, {42, 34}), Capsule(p, {86, 14}, {86, 34}));
  return Union(Union(page, days), rings);
}

float SunField(Vec2 p) {
  const Vec2 c{64, 64};
  float d = Circle(p, c, 25);
  for (int i = 0; i < 8; ++i) {
    const float angle = static_cast<float>(i) * kPi / 4;
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    // With round ends of 6.5, a ray starts at radius 33.5, clear of the disc's 25, and ends at
    // 56.5.
    const Vec2 from{c.x + direction.x * 40, c.y + direction.y * 40};
    const Vec2 to{c.x + direction.x * 50, c.y + direction.y * 50};
    d = Union(d, Painter::CapsuleDistance(p, from, to, 6.5f));
  }
  return d;
}

float TrophyField(Vec2 p) {
  // A cup with a flat rim, two handles, a stem and a base.
  const float bowl = Union(Box(p, {32, 18, 64, 28}, 6), std::max(Circle(p, {64, 42}, 32), 42.0f - p.y));
  const float leftHandle = std::max(Ring(p, {32, 40}, 14, 5.5f), p.x - 32.0f);
  const float rightHandle = std::max(Ring(p, {96, 40}, 14, 5.5f), 96.0f - p.x);
  const float stem = Box(p, {57, 72, 14, 22}, 2);
  const float base = Box(p, {36, 92, 56, 18}, 6);
  return Union(Union(bowl, Union(leftHandle, rightHandle)), Union(stem, base));
}

float StopwatchField(Vec2 p) {
  // The centre lies 8 units low to leave room for the crown, whose neck runs into the ring.
  const Vec2 c{64, 72};
  const float dial = Ring(p, c, 40, kStroke);
  const float crown = Union(Box(p, {50, 10, 28, 12}, 4), Box(p, {59, 20, 10, 12}, 0));
  const float hand = Capsule(p, c, {64, 48});
  const float button = Painter::CapsuleDistance(p, {92, 34}, {99, 27}, 6.5f);
  return Union(Union(dial, crown), Union(hand, button));
}

float FreeDrawField(Vec2 p) {
  // An S-shaped stroke between two dots, as a finger would draw it.
  constexpr Vec2 kFrom{26, 100};
  constexpr Vec2 kTo{102, 28};
  // A cubic Bezier curve whose ends repeat kFrom and kTo, so dots and ends must be moved together.
  // At t = 0.5 it passes through (64, 64), the middle of the square.
  const auto curve = [](float t) {
    const Vec2 a{26, 100};
    const Vec2 b{14, 34};
    const Vec2 c{114, 94};
    const Vec2 d{102, 28};
    const float u = 1.0f - t;
    return Vec2{u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
  };
  float d = Union(Circle(p, kFrom, 17), Circle(p, kTo, 17));
  constexpr int kPieces = 12;
  for (int i = 0; i < kPieces; ++i) {
    const float t0 = static_cast<float>(i) / kPieces;
    const float t1 = static_cast<float>(i + 1) / kPieces;
    // Neighbouring pieces share an end point, and their round ends hide the joints.
    d = Union(d, Painter::CapsuleDistance(p, curve(t0), curve(t1), 7.0f));
  }
  return d;
}

float SkipField(Vec2 p) {
  static const std::vector<Vec2> triangle{{26, 28}, {26, 100}, {82, 64}};
  return Union(Painter::PolygonDistance(p, triangle) - 5.0f, Box(p, {88, 28, 16, 72}, 5));
}

float PuzzleField(Vec2 p) {
  // A piece with knobs out at the top and the right and blanks in at the left and the bottom.
  const float body = Box(p, {22, 44, 64, 64}, 6);
  const float top = Union(Circle(p, {54, 30}, 14), Box(p, {47, 32, 14, 16}, 0));
  const float right = Union(Circle(p, {100, 76}, 14), Box(p, {82, 69, 16, 14}, 0));
  // Both blanks are centred on the body's edge, so they bite 12 units in. They line up with the
  // knobs opposite: y 76 for left and right, x 54 for top and bottom.
  const float blanks = Union(Circle(p, {22, 76}, 12), Circle(p, {54, 108}, 12));
  return Subtract(Union(body, Union(top, right)), blanks);
}

float IconField(Icon icon, Vec2 p) {
  switch (icon) {
    case Icon::Star:
      return StarField(p);
    case Icon::StarOutline:
      return StarOutlineField(p);
    case Icon::Hint:
      return HintField(p);
    case Icon::Gift:
      return GiftField(p);
    case Icon::Lock:
      return LockField(p);
    case Icon::Back:
      return BackField(p);
    case Icon::Settings:
      return SettingsField(p);
    case Icon::Play:
      return PlayField(p);
    case Icon::ChevronLeft:
      return ChevronField(p, true);
    case Icon::ChevronRight:
      return ChevronField(p, false);
    case Icon::Check:
      return CheckField(p);
    case Icon::Close:
      return CloseField(p);
    case Icon::Share:
      return ShareField(p);
    case Icon::Grid:
      return GridField(p);
    case Icon::Stack:
      return StackField(p);
    case Icon::Calendar:
      return CalendarField(p);
    case Icon::Sun:
      return SunField(p);
    case Icon::Trophy:
      return TrophyField(p);
    case Icon::Stopwatch:
      return StopwatchField(p);
    case Icon::FreeDraw:
      return FreeDrawField(p);
    case Icon::Skip:
      return SkipField(p);
    case Icon::Puzzle:
      return PuzzleField(p);
  }
  // Reached by a value with no case above; the huge distance gives no coverage, so a new icon
  // stays blank until it gets a case.
  return 1e9f;
}

}  // namespace

// The size must be above zero, since the scale divides by it. At 64 pixels the scale is 2: pixel
// (32, 32) samples grid point (64, 64), and a distance of 2 grid units counts as 1 pixel.
platform::PixelImage DrawIcon(Icon icon, int pixels) {
  Painter painter(pixels, pixels);
  const float size = static_cast<float>(pixels);
  const float scale = 128.0f / size;
  // Distances are measured on the 128 grid and brought back to picture pixels for the soft edge.
  painter.FillField(
      [&](Vec2 p) {
        return IconField(icon, {p.x * scale, p.y * scale}) / scale;
      },
      {0, 0, size, size}, {1, 1, 1, 1});
  return painter.Take();
}

}  // namespace Korb::Theme
