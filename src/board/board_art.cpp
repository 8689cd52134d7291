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

BoardArt::SpritePtr Make(Painter& painter) { return engine::ui::Sprite::Make(painter.Take()); }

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
  Painter painter(n, n);
  const float size = static_cast<float>(n);
  auto field = [&](Vec2 p) {
    const float arms = ArmsDistance(p, sides, size);
    if (straightThrough) return arms;
    return std::min(arms, Painter::CircleDistance(p, {size * 0.5f, size * 0.5f}, size * Metrics::kPathWidth * 0.5f));
  };
  painter.FillField(field, {0, 0, size, size}, kWhite);
  return Make(painter);
}

}  // namespace

const BoardArt& BoardArt::Get() {
  static const BoardArt art(kCellPixels);
  return art;
}

BoardArt::DotShape BoardArt::CircleShape() {
  return [](Vec2 p) { return Painter::CircleDistance(p, {0.5f, 0.5f}, Metrics::kDotRadius); };
}

BoardArt::EndPoints BoardArt::MakeEndPoints(const DotShape& shape) const {
  const int n = pixels_;
  const float size = static_cast<float>(n);
  auto dot = [&](int side) {
    Painter painter(n, n);
    auto field = [&](Vec2 p) {
      // The shape is defined on the unit cell; distances scale with the picture.
      return std::min(shape(Vec2{p.x / size, p.y / size}) * size, ArmsDistance(p, side, size));
    };
    painter.FillField(field, {0, 0, size, size}, kWhite);
    return Make(painter);
  };
  return EndPoints{dot(0), dot(kTop), dot(kBottom), dot(kLeft), dot(kRight)};
}

BoardArt::BoardArt(int cellPixels) : pixels_(cellPixels) {
  const int n = cellPixels;
  const float size = static_cast<float>(n);
  auto solid = [](int width, int height, platform::Rgba color) {
    Painter painter(width, height);
    painter.Clear(color);
    return Make(painter);
  };
  cell = solid(n, n, BoardColors::kCell);
  {
    Painter painter(n, n);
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
    block = Make(painter);
  }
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
      Painter painter(border, border);
      painter.FillCircle(centre, b, BoardColors::kBorder);
      return Make(painter);
    };
    borderTopLeft = corner({b, b});
    borderTopRight = corner({0, b});
    borderBottomLeft = corner({b, 0});
    borderBottomRight = corner({0, 0});
  }
  endPoints = MakeEndPoints(CircleShape());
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
  {
    // The drag cursor: a soft disc that fades out towards its rim.
    Painter painter(n, n);
    painter.FillField(
        [&](Vec2 p) {
          return Painter::CircleDistance(p, {size * 0.5f, size * 0.5f}, size * 0.48f);
        },
        {0, 0, size, size}, {1, 1, 1, 0.35f});
    painter.FillCircle({size * 0.5f, size * 0.5f}, size * 0.32f, {1, 1, 1, 0.55f});
    cursor = Make(painter);
  }
}

}  // namespace Korb::Pintara
