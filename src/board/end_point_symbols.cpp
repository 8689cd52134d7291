/*
 * Builds a fixed list of glyphs as distance functions and turns them into white pictures whose
 * alpha is the shape. Callers give an index and an on-screen size; the index is wrapped into the
 * list, the size is rounded to a size class, and the sprite for that pair is made once and cached
 * for the run. Sprites and the coverage values go through the same painting helper, so both show
 * the same shape. The ink choice stands apart: it uses only the dot's colour and shares no state
 * with the glyphs.
 */
#include "board/end_point_symbols.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/render/painter.hpp"

namespace Korb::Pintara {
namespace {

using engine::Painter;
using platform::Vec2;

// Glyphs are distances on the unit square (0..1, y down), each within about 0.45 of the centre so
// its soft edge stays inside the picture. Strokes are wide (0.13 and more of the side): a thin line
// would vanish at 16 pixels.
using Glyph = std::function<float(Vec2)>;

struct SymbolDef {
  const char* name;
  Glyph glyph;
};

// Takes edges, not a size: left and right are both x positions, and the width and height are
// derived here.
float Box(Vec2 p, float left, float top, float right, float bottom, float radius = 0.04f) {
  return Painter::RoundedRectDistance(p, {left, top, right - left, bottom - top}, radius);
}

// Subtracting `rounding` moves the outline outwards by that much, so corners turn round and the
// shape ends up larger than its points: the triangle's base at y 0.88 reaches 0.90.
Glyph Polygon(std::vector<Vec2> points, float rounding = 0.02f) {
  return [points = std::move(points), rounding](Vec2 p) { return Painter::PolygonDistance(p, points) - rounding; };
}

// Keeps what is inside `a` and outside `b`. Distances are negative inside, so negating `b` swaps
// its inside and outside, and max intersects the two; min, used below, joins shapes.
float Subtract(float a, float b) { return std::max(a, -b); }

// List order decides which line gets which symbol, so inserting or moving an entry changes the
// symbols of existing levels.
const std::vector<SymbolDef>& Definitions() {
  static const std::vector<SymbolDef> symbols = [] {
    constexpr float kBar = 0.14f;  // half a bar's width
    std::vector<SymbolDef> list;
    list.push_back({"disc", [](Vec2 p) { return Painter::CircleDistance(p, {0.5f, 0.5f}, 0.31f); }});
    // A narrower plus than the other bars: a wide one would nearly fill the diamond's outline.
    list.push_back({"plus", [](Vec2 p) {
                      constexpr float kArm = 0.105f;
                      return std::min(Box(p, 0.5f - kArm, 0.04f, 0.5f + kArm, 0.96f),
                                      Box(p, 0.04f, 0.5f - kArm, 0.96f, 0.5f + kArm));
                    }});
    list.push_back({"triangle", Polygon({{0.5f, 0.06f}, {0.95f, 0.88f}, {0.05f, 0.88f}})});
    list.push_back({"square", [](Vec2 p) { return Box(p, 0.08f, 0.08f, 0.92f, 0.92f); }});
    list.push_back({"cross", [](Vec2 p) {
                      return std::min(Painter::CapsuleDistance(p, {0.16f, 0.16f}, {0.84f, 0.84f}, kBar),
                                      Painter::CapsuleDistance(p, {0.84f, 0.16f}, {0.16f, 0.84f}, kBar));
                    }});
    list.push_back({"diamond", Polygon({{0.5f, 0.03f}, {0.97f, 0.5f}, {0.5f, 0.97f}, {0.03f, 0.5f}})});
    // The absolute value measures from the circle's line instead of its disc, giving a band 0.11
    // to each side: radius 0.21 to 0.43.
    list.push_back({"ring", [](Vec2 p) { return std::fabs(Painter::CircleDistance(p, {0.5f, 0.5f}, 0.32f)) - 0.11f; }});
    list.push_back({"star", [](Vec2 p) {
                      std::vector<Vec2> points;
                      for (int k = 0; k < 10; ++k) {
                        // Starts at -90 degrees, which is up because y points down, and steps by
                        // 36 degrees.
                        const float angle = -1.5707963f + 0.62831853f * static_cast<float>(k);
                        const float r = k % 2 == 0 ? 0.49f : 0.19f;
                        // The centre sits at 0.55 because a five-pointed star reaches further up
                        // than down: its points then span about 0.06 to 0.95.
                        points.push_back({0.5f + r * std::cos(angle), 0.55f + r * std::sin(angle)});
                      }
                      return Painter::PolygonDistance(p, points) - 0.01f;
                    }});
    list.push_back({"bar", [](Vec2 p) { return Box(p, 0.04f, 0.5f - kBar - 0.02f, 0.96f, 0.5f + kBar + 0.02f); }});
    list.push_back({"pillar", [](Vec2 p) { return Box(p, 0.5f - kBar - 0.02f, 0.04f, 0.5f + kBar + 0.02f, 0.96f); }});
    list.push_back({"triangle down", Polygon({{0.05f, 0.12f}, {0.95f, 0.12f}, {0.5f, 0.94f}})});
    list.push_back({"frame", [](Vec2 p) {
                      return Subtract(Box(p, 0.05f, 0.05f, 0.95f, 0.95f, 0.0f),
                                      Box(p, 0.26f, 0.26f, 0.74f, 0.74f, 0.0f));
                    }});
    list.push_back({"checker", [](Vec2 p) {
                      return std::min(Box(p, 0.06f, 0.06f, 0.5f, 0.5f, 0.02f), Box(p, 0.5f, 0.5f, 0.94f, 0.94f, 0.02f));
                    }});
    list.push_back({"hollow diamond", [](Vec2 p) {
                      static const std::vector<Vec2> outer{{0.5f, 0.02f}, {0.98f, 0.5f}, {0.5f, 0.98f}, {0.02f, 0.5f}};
                      static const std::vector<Vec2> inner{{0.5f, 0.23f}, {0.77f, 0.5f}, {0.5f, 0.77f}, {0.23f, 0.5f}};
                      return Subtract(Painter::PolygonDistance(p, outer), Painter::PolygonDistance(p, inner));
                    }});
    list.push_back({"half disc", [](Vec2 p) {
                      // The second term cuts the circle at its own centre line and keeps the part
                      // above, so the shape spans y 0.28 to 0.74.
                      return std::max(Painter::CircleDistance(p, {0.5f, 0.74f}, 0.46f), p.y - 0.74f);
                    }});
    // The centre point is listed twice so the outline pinches there; rounding is 0 because growing
    // the outline would thicken the waist.
    list.push_back(
        {"hourglass",
         Polygon({{0.1f, 0.06f}, {0.9f, 0.06f}, {0.5f, 0.5f}, {0.9f, 0.94f}, {0.1f, 0.94f}, {0.5f, 0.5f}}, 0.0f)});
    return list;
  }();  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the symbols live for the run; nothing leaks
  return symbols;
}

constexpr std::size_t kClassCount = std::size(EndPointSymbols::kSizeClasses);

// 20 pixels gives the 32 class; anything above 128 falls through to the last class and is scaled
// up.
std::size_t ClassIndex(float pixels) {
  for (std::size_t i = 0; i < kClassCount; ++i) {
    if (static_cast<float>(EndPointSymbols::kSizeClasses[i]) >= pixels) return i;
  }
  return kClassCount - 1;
}

std::size_t SymbolIndex(int index) {
  const int count = EndPointSymbols::Count();
  // The remainder of a negative number is negative in C++, hence the second step: with 16 symbols,
  // -1 becomes 15.
  return static_cast<std::size_t>(((index % count) + count) % count);
}

// Expects a square painter, since only the width is read. Positions are scaled down to the unit
// square and the distance back up to pixels: 0.1 on a 32 pixel picture is 3.2 pixels.
void Paint(const Glyph& glyph, Painter& painter) {
  const auto size = static_cast<float>(painter.Width());
  painter.FillField([&](Vec2 p) { return glyph({p.x / size, p.y / size}) * size; }, {0, 0, size, size}, {1, 1, 1, 1});
}

// Relative luminance of a colour (sRGB), as the contrast rule defines it.
float Luminance(platform::Rgba c) {
  auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

}  // namespace

int EndPointSymbols::Count() { return static_cast<int>(Definitions().size()); }

std::vector<std::string> EndPointSymbols::Names() {
  std::vector<std::string> names;
  for (const SymbolDef& symbol : Definitions()) names.emplace_back(symbol.name);
  return names;
}

int EndPointSymbols::SizeClassFor(float pixels) { return kSizeClasses[ClassIndex(pixels)]; }

const BoardArt::SpritePtr& EndPointSymbols::Sprite(int index, float pixels) {
  using Row = std::array<BoardArt::SpritePtr, kClassCount>;
  // Sized once and never resized, so the references handed out stay valid.
  static std::vector<Row> drawn(Definitions().size());
  const std::size_t symbol = SymbolIndex(index);
  const std::size_t sizeClass = ClassIndex(pixels);
  BoardArt::SpritePtr& slot = drawn[symbol][sizeClass];
  if (!slot) {
    const int n = kSizeClasses[sizeClass];
    // The pictures keep no pixels: each is drawn again whenever a texture is made of it.
    slot = engine::ui::Sprite::MakePainted({n, n}, {},
                                           [symbol](Painter& painter) { Paint(Definitions()[symbol].glyph, painter); });
  }
  return slot;
}

std::vector<float> EndPointSymbols::Coverage(int index, int pixels) {
  Painter painter(pixels, pixels);
  Paint(Definitions()[SymbolIndex(index)].glyph, painter);
  const platform::PixelImage image = painter.Take();
  std::vector<float> coverage;
  coverage.reserve(static_cast<std::size_t>(pixels) * static_cast<std::size_t>(pixels));
  // Pixels are four bytes with alpha last, so the walk starts at byte 3; the fill is white, and
  // only alpha carries the shape.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) coverage.push_back(static_cast<float>(image.rgba[i]) / 255.0f);
  return coverage;
}

platform::Rgba EndPointSymbols::InkOn(platform::Rgba dotColor, bool onGround) {
  if (onGround) return {dotColor.r, dotColor.g, dotColor.b, 1.0f};
  constexpr platform::Rgba kDark{0.06f, 0.065f, 0.09f, 1.0f};
  constexpr platform::Rgba kLight{1.0f, 1.0f, 1.0f, 1.0f};
  const float dot = Luminance(dotColor);
  // Contrast ratios against each ink. Pure blue (luminance 0.07) gives about 2.2 against dark and
  // 8.6 against white, so white wins; pure red (0.21) gives about 4.7 and 4.0, so dark wins. A tie
  // goes to dark.
  const float againstDark = (dot + 0.05f) / (Luminance(kDark) + 0.05f);
  const float againstLight = (Luminance(kLight) + 0.05f) / (dot + 0.05f);
  return againstDark >= againstLight ? kDark : kLight;
}

}  // namespace Korb::Pintara
