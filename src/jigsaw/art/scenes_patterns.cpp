// The patterns: waves of overlapping scales, and a sun of glass triangles.

#include <algorithm>
#include <cmath>
#include <vector>

#include "jigsaw/art/scenes.hpp"

namespace Korb::Pintara::jigsaw_art {
namespace {

constexpr float W = kPictureWidth;
constexpr float H = kPictureHeight;

}  // namespace

void PaintOceanWaves(SceneBrush& b) {
  // A sky of paper with a red sun over a sea of scales: rows from the back (top) to the front, each
  // half a scale lower and shifted by half a scale, so the front rows cover all but the arches of
  // the rows behind them. Each scale is rings of blue on fine cream lines.
  constexpr float kRadius = 76.0f;
  constexpr float kRowStep = kRadius * 0.5f;
  constexpr float kHorizon = 470.0f;
  b.Gradient({0, 0, W, kHorizon + kRadius}, Hex(0xf6efdc), Hex(0xecdcc0));
  b.Glow({560, 250}, 230, Hex(0xf3b27a, 0.45f));
  b.Circle({560, 250}, 120, Hex(0xd8453a));
  // Two faint clouds across the sun.
  b.Capsule({360, 300}, {700, 300}, 10, Hex(0xf6efdc, 0.85f));
  b.Capsule({470, 330}, {780, 330}, 7, Hex(0xf6efdc, 0.85f));
  const Rgba rings[] = {Hex(0x173e73), Hex(0x2a5f9b), Hex(0x4a86c0), Hex(0x8dbadf)};
  const Rgba line = Hex(0xf2ead6);
  // Under the scales, so where their soft edges meet no sky shows through.
  b.Rect({0, kHorizon, W, H - kHorizon}, rings[0]);
  const int rows = static_cast<int>((H + kRadius - kHorizon) / kRowStep) + 1;
  const int columns = static_cast<int>((W + kRadius * 2.0f) / (kRadius * 2.0f)) + 1;
  for (int row = 0; row < rows; ++row) {
    const float y = kHorizon + kRowStep * static_cast<float>(row);
    const float shift = (row % 2 == 0) ? 0.0f : kRadius;
    for (int column = 0; column < columns; ++column) {
      const Vec2 c{-kRadius + shift + kRadius * 2.0f * static_cast<float>(column), y};
      // Only the upper half can show: the rows in front cover the rest.
      b.Shape([&](Vec2 p) { return field::Intersect(field::Circle(p, c, kRadius), p.y - y - 1.0f); },
              {c.x - kRadius, c.y - kRadius, 2 * kRadius, kRadius + 2}, line);
      for (int ring = 0; ring < 4; ++ring) {
        const float r = kRadius * (1.0f - 0.235f * static_cast<float>(ring)) - 5.0f;
        b.Shape([&](Vec2 p) { return field::Intersect(field::Circle(p, c, r), p.y - y - 1.0f); },
                {c.x - r, c.y - r, 2 * r, r + 2}, rings[ring]);
        if (ring < 3) {
          const float inner = r - kRadius * 0.235f + 5.0f;
          b.Shape([&](Vec2 p) { return field::Intersect(field::Circle(p, c, inner), p.y - y - 1.0f); },
                  {c.x - inner, c.y - inner, 2 * inner, inner + 2}, line);
        }
      }
    }
  }
}

void PaintSunMosaic(SceneBrush& b) {
  b.Rect({0, 0, W, H}, Hex(0x1a1630));
  // Glass of the sun's colours near its centre, cooling towards the corners.
  const Rgba bands[] = {Hex(0xffe27a), Hex(0xffc04d), Hex(0xf8913a), Hex(0xe9583f), Hex(0xc93d63),
                        Hex(0x93397a), Hex(0x5e3b8c), Hex(0x3c4a9a), Hex(0x2e5fa8), Hex(0x2a7ab0)};
  constexpr int kBands = 10;
  constexpr float kCell = 105.0f;
  constexpr float kGap = 3.5f;
  const Vec2 sun{420, 460};
  SceneRandom random(31);
  const int rows = static_cast<int>(std::ceil(H / kCell));
  const int columns = static_cast<int>(std::ceil(W / kCell));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const float x = kCell * static_cast<float>(column);
      const float y = kCell * static_cast<float>(row);
      const bool flip = (row + column) % 2 == 0;
      const Vec2 a{x, y};
      const Vec2 bq{x + kCell, y};
      const Vec2 c{x + kCell, y + kCell};
      const Vec2 d{x, y + kCell};
      const std::vector<std::vector<Vec2>> triangles = flip ? std::vector<std::vector<Vec2>>{{a, bq, c}, {a, c, d}}
                                                            : std::vector<std::vector<Vec2>>{{a, bq, d}, {bq, c, d}};
      for (const std::vector<Vec2>& triangle : triangles) {
        const Vec2 centre{(triangle[0].x + triangle[1].x + triangle[2].x) / 3,
                          (triangle[0].y + triangle[1].y + triangle[2].y) / 3};
        const float distance = std::hypot(centre.x - sun.x, centre.y - sun.y);
        const float jitter = random.Range(-0.7f, 0.7f);
        const int band = std::clamp(static_cast<int>(distance / 78.0f + jitter), 0, kBands - 1);
        Rgba color = bands[band];
        color = Mix(color, Hex(0xffffff), random.Range(0.0f, 0.12f));
        b.Shape([&](Vec2 p) { return field::Polygon(p, triangle) + kGap; }, {x, y, kCell, kCell}, color);
        // A soft glint on each pane, as on glass.
        const Vec2 glint{centre.x - 10, centre.y - 12};
        b.Soft(
            [&](Vec2 p) {
              if (field::Polygon(p, triangle) + kGap + 2.0f > 0.0f) return 0.0f;
              const float t = 1.0f - std::hypot(p.x - glint.x, p.y - glint.y) / 34.0f;
              return t > 0.0f ? 0.22f * t * t : 0.0f;
            },
            {x, y, kCell, kCell}, Hex(0xffffff));
      }
    }
  }
}

}  // namespace Korb::Pintara::jigsaw_art
