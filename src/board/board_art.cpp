#include "board/board_art.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.hpp"

namespace Korb::Pintara {
namespace {

using engine::Painter;
using platform::Vec2;
using Metrics = BoardArtMetrics;

constexpr int kCellPixels = 128;
constexpr platform::Rgba kWhite{1, 1, 1, 1};

// The board's pictures keep no pixels: each is drawn again whenever a texture is made of it.
BoardArt::SpritePtr Painted(int width, int height, std::function<void(Painter&)> paint) {
  return engine::ui::Sprite::MakePainted({width, height}, {}, std::move(paint));
}

enum Side { kTop = 1, kBottom = 2, kLeft = 4, kRight = 8 };

// The distance to the arms of a path from the cell's centre to the named sides of an n-pixel cell
// (each arm runs a pixel past the edge, so neighbouring pieces overlap instead of leaving a seam).
float ArmsDistance(Vec2 p, int sides, float size) {
  const float half = size * Metrics::kPathWidth * 0.5f;
  const float mid = size * 0.5f;
  float d = 1e9f;
  if (sides & kTop) d = std::min(d, Painter::RoundedRectDistance(p, {mid - half, -1.0f, half * 2, mid + 1.0f}, 0));
  if (sides & kBottom) d = std::min(d, Painter::RoundedRectDistance(p, {mid - half, mid, half * 2, mid + 1.0f}, 0));
  if (sides & kLeft) d = std::min(d, Painter::RoundedRectDistance(p, {-1.0f, mid - half, mid + 1.0f, half * 2}, 0));
  if (sides & kRight) d = std::min(d, Painter::RoundedRectDistance(p, {mid, mid - half, mid + 1.0f, half * 2}, 0));
  return d;
}

// A path piece: arms to the named sides joined by a round disc at the centre (which is also the
// rounded tip of a stub); a straight piece needs no disc.
BoardArt::SpritePtr PathPiece(int n, int sides, bool straightThrough) {
  return Painted(n, n, [n, sides, straightThrough](Painter& painter) {
    const float size = static_cast<float>(n);
    auto field = [&](Vec2 p) {
      const float arms = ArmsDistance(p, sides, size);
      if (straightThrough) return arms;
      return std::min(arms, Painter::CircleDistance(p, {size * 0.5f, size * 0.5f}, size * Metrics::kPathWidth * 0.5f));
    };
    painter.FillField(field, {0, 0, size, size}, kWhite);
  });
}

// The tutorial's pointing hand: a fist with the index finger up and the thumb along its side,
// light with a dark outline and a soft shadow so it reads on the dark board and on every line
// colour. Laid out on a unit-wide box kHandAspect high (y down); `width` pixels wide.
void PaintHand(Painter& painter) {
  const float w = static_cast<float>(painter.Width());
  const float h = w * BoardArt::kHandAspect;
  auto at = [w](float x, float y) { return Vec2{x * w, y * w}; };
  auto silhouette = [&](Vec2 p) {
    float d = Painter::CapsuleDistance(p, at(0.40f, 0.11f), at(0.40f, 0.62f), w * 0.085f);  // index finger
    d = std::min(d, Painter::RoundedRectDistance(p, {w * 0.24f, w * 0.52f, w * 0.56f, w * 0.50f}, w * 0.17f));
    for (const auto& [x, top] : {std::pair{0.545f, 0.555f}, {0.665f, 0.585f}, {0.770f, 0.630f}}) {
      d = std::min(d, Painter::CapsuleDistance(p, at(x, top), at(x, top + 0.13f), w * 0.068f));  // folded fingers
    }
    d = std::min(d, Painter::CapsuleDistance(p, at(0.29f, 0.78f), at(0.15f, 0.60f), w * 0.075f));  // thumb
    return std::min(d, Painter::RoundedRectDistance(p, {w * 0.31f, w * 0.98f, w * 0.44f, w * 0.24f}, w * 0.05f));
  };
  const platform::RectF all{0, 0, w, h};
  const float outline = w * 0.035f;
  painter.FillField(
      [&](Vec2 p) {
        return silhouette({p.x - w * 0.03f, p.y - w * 0.03f}) - outline;
      },
      all, {0, 0, 0, 0.30f});  // shadow
  painter.FillField([&](Vec2 p) { return silhouette(p) - outline; }, all, {0.13f, 0.12f, 0.16f, 1.0f});
  painter.FillField(silhouette, all, {1.0f, 0.93f, 0.85f, 1.0f});
  // Creases between the folded fingers and a cuff line at the wrist.
  const platform::Rgba crease{0.62f, 0.50f, 0.43f, 1.0f};
  for (const float x : {0.605f, 0.718f}) {
    painter.FillCapsule(at(x, 0.60f), at(x, 0.70f), w * 0.008f, crease);
  }
  painter.FillCapsule(at(0.34f, 0.985f), at(0.72f, 0.985f), w * 0.010f, crease);
}

BoardArt::SpritePtr MakeHand(int width) {
  const float h = static_cast<float>(width) * BoardArt::kHandAspect;
  return Painted(width, static_cast<int>(std::lround(h)), PaintHand);
}

}  // namespace

const BoardArt& BoardArt::Get() {
  static const BoardArt art(kCellPixels);
  return art;
}

BoardArt::DotShape BoardArt::CircleShape() {
  return [](Vec2 p) { return Painter::CircleDistance(p, {0.5f, 0.5f}, Metrics::kDotRadius); };
}

BoardArt::EndPoints BoardArt::MakeEndPoints(const DotShape& shape, int pixels, const DotShape& silhouette) {
  const int n = std::max(8, pixels);
  const float size = static_cast<float>(n);
  // A connection of a hollow shape reaches a little into its rim, so the two overlap instead of
  // meeting at a soft edge that would show as a seam.
  const float rimOverlap = size * 0.04f;
  auto dot = [&](int side) {
    return Painted(n, n, [=](Painter& painter) {
      auto field = [&](Vec2 p) {
        // The shape is defined on the unit cell; distances scale with the picture.
        const Vec2 unit{p.x / size, p.y / size};
        float arms = ArmsDistance(p, side, size);
        if (silhouette) arms = std::max(arms, -silhouette(unit) * size - rimOverlap);
        return std::min(shape(unit) * size, arms);
      };
      painter.FillField(field, {0, 0, size, size}, kWhite);
    });
  };
  return EndPoints{dot(0), dot(kTop), dot(kBottom), dot(kLeft), dot(kRight)};
}

BoardArt::BoardArt(int cellPixels) {
  const int n = cellPixels;
  const float size = static_cast<float>(n);
  auto solid = [](int width, int height, platform::Rgba color) {
    return Painted(width, height, [color](Painter& painter) { painter.Clear(color); });
  };
  cell = solid(n, n, BoardColors::kCell);
  block = Painted(n, n, [n, size](Painter& painter) {
    const float inset = size * Metrics::kBlockInset;
    const platform::RectF body{inset, inset, size - inset * 2, size - inset * 2};
    painter.FillRoundedRect(body, size * Metrics::kBlockRadius, BoardColors::kBlock);
    // Diagonal hatching inside the block, so it reads as solid ground rather than an empty cell.
    const platform::Rgba hatch{0.33f, 0.355f, 0.45f, 1.0f};
    for (int k = -n; k < n; k += n / 6) {
      const float offset = static_cast<float>(k);
      painter.FillField(
          [&](Vec2 p) {
            const float stripe = std::fabs((p.x - p.y) - offset) / std::sqrt(2.0f) - size * 0.025f;
            return std::max(stripe, Painter::RoundedRectDistance(p, body, size * Metrics::kBlockRadius) + size * 0.05f);
          },
          body, hatch);
    }
  });
  placed = solid(n, n, kWhite);  // tinted by the line colour, with the placed alpha of the view
  const int line = std::max(2, static_cast<int>(std::lround(size * Metrics::kGridLine * 0.5f)));
  gridLineHorizontal = solid(n, line, BoardColors::kGridLine);
  gridLineVertical = solid(line, n, BoardColors::kGridLine);
  const int border = std::max(3, static_cast<int>(std::lround(size * Metrics::kBorder)));
  borderHorizontal = solid(n, border, BoardColors::kBorder);
  borderVertical = solid(border, n, BoardColors::kBorder);
  {
    // The outer corners: a quarter disc whose centre is the board's corner, which is the corner of
    // the piece that touches the cell.
    const float b = static_cast<float>(border);
    auto corner = [&](Vec2 centre) {
      return Painted(border, border,
                     [centre, b](Painter& painter) { painter.FillCircle(centre, b, BoardColors::kBorder); });
    };
    borderTopLeft = corner({b, b});
    borderTopRight = corner({0, b});
    borderBottomLeft = corner({b, 0});
    borderBottomRight = corner({0, 0});
  }
  straightVertical = PathPiece(n, kTop | kBottom, true);
  straightHorizontal = PathPiece(n, kLeft | kRight, true);
  stubTop = PathPiece(n, kTop, false);
  stubBottom = PathPiece(n, kBottom, false);
  stubLeft = PathPiece(n, kLeft, false);
  stubRight = PathPiece(n, kRight, false);
  cornerTopLeft = PathPiece(n, kTop | kLeft, false);
  cornerTopRight = PathPiece(n, kTop | kRight, false);
  cornerBottomLeft = PathPiece(n, kBottom | kLeft, false);
  cornerBottomRight = PathPiece(n, kBottom | kRight, false);
  // The drag cursor: a soft disc that fades out towards its rim.
  cursor = Painted(n, n, [size](Painter& painter) {
    painter.FillField(
        [&](Vec2 p) {
          return Painter::CircleDistance(p, {size * 0.5f, size * 0.5f}, size * 0.48f);
        },
        {0, 0, size, size}, {1, 1, 1, 0.35f});
    painter.FillCircle({size * 0.5f, size * 0.5f}, size * 0.32f, {1, 1, 1, 0.55f});
  });
  hand = MakeHand(n);
}

}  // namespace Korb::Pintara
