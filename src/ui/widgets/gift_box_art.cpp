/*
 * Paints the gift box's body and lid in layers from back to front: shadow, dark shape, lighter
 * face, then ribbon. Measures are fractions of the width, with y running downwards, so the two
 * pictures keep their proportions at any size. The sprite makers hand over a drawing function and
 * the picture's size; Body and Lid do the painting. The order of the fills matters, since each
 * covers part of the one before.
 */
#include "ui/widgets/gift_box_art.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.hpp"
#include "ui/theme/palette.hpp"

namespace Korb {
namespace {

using engine::Painter;
using platform::Rgba;
using platform::Vec2;
using Theme::Palette;

constexpr Rgba kBoxDark{0.12f, 0.30f, 0.70f, 1.0f};
constexpr Rgba kRibbonDark{0.78f, 0.55f, 0.08f, 1.0f};
constexpr Rgba kShine{1.0f, 1.0f, 1.0f, 0.18f};

// Heights are cut to whole pixels: 256 wide gives 204, not 204.8. Sprite and painter both take
// their size from here, so they agree.
platform::SizeI BodySize(int pixels) { return {pixels, static_cast<int>(static_cast<float>(pixels) * 0.8f)}; }
platform::SizeI LidSize(int pixels) { return {pixels, static_cast<int>(static_cast<float>(pixels) * 0.6f)}; }

}  // namespace

std::shared_ptr<engine::ui::Sprite> GiftBoxArt::BodySprite(int pixels) {
  // The width is captured by value because the drawing may run after this call has returned.
  return engine::ui::Sprite::MakeDrawn(BodySize(pixels), [pixels] { return Body(pixels); });
}

std::shared_ptr<engine::ui::Sprite> GiftBoxArt::LidSprite(int pixels) {
  return engine::ui::Sprite::MakeDrawn(LidSize(pixels), [pixels] { return Lid(pixels); });
}

platform::PixelImage GiftBoxArt::Body(int pixels) {
  const auto w = static_cast<float>(pixels);
  const float h = w * 0.8f;
  Painter painter(BodySize(pixels).width, BodySize(pixels).height);
  const float inset = w * 0.08f;
  // At 100 pixels the box spans x 8 to 92 and y 0 to 77; its shadow, 3 lower, ends on the
  // picture's bottom edge at 80.
  const platform::RectF box{inset, 0.0f, w - 2.0f * inset, h - w * 0.03f};
  painter.FillRoundedRect({box.x, box.y + w * 0.03f, box.w, box.h}, w * 0.06f, {0, 0, 0, 0.35f});
  painter.FillRoundedRect(box, w * 0.06f, kBoxDark);
  // Narrower by 2 % of the width on each side and 4 % shorter, so the dark box shows as a rim at
  // the sides and bottom.
  painter.FillRoundedRect({box.x + w * 0.02f, box.y, box.w - w * 0.04f, box.h - w * 0.04f}, w * 0.05f,
                          Palette::kAccent);
  painter.FillRect({box.x + w * 0.04f, box.y, box.w * 0.22f, box.h - w * 0.06f}, kShine);
  // The ribbon down the middle, with a darker edge.
  const float ribbon = w * 0.16f;
  painter.FillRect({(w - ribbon) * 0.5f - w * 0.012f, box.y, ribbon + w * 0.024f, box.h - w * 0.01f}, kRibbonDark);
  painter.FillRect({(w - ribbon) * 0.5f, box.y, ribbon, box.h - w * 0.03f}, Palette::kGold);
  return painter.Take();
}

platform::PixelImage GiftBoxArt::Lid(int pixels) {
  const auto w = static_cast<float>(pixels);
  const float h = w * 0.6f;
  Painter painter(LidSize(pixels).width, LidSize(pixels).height);
  const float band = w * 0.22f;
  // At 100 pixels the band spans x 3 to 97 and y 36 to 58, reaching 5 past the body's box on each
  // side and leaving 2 below for its shadow.
  const platform::RectF lid{w * 0.03f, h - band - w * 0.02f, w * 0.94f, band};
  // The bow: two loops and a knot, above the band.
  const Vec2 knot{w * 0.5f, lid.y - w * 0.02f};
  // The sign mirrors one loop's outline about the knot.
  for (const float side : {-1.0f, 1.0f}) {
    const std::vector<Vec2> loop{knot,
                                 {knot.x + side * w * 0.30f, knot.y - w * 0.20f},
                                 {knot.x + side * w * 0.34f, knot.y - w * 0.05f},
                                 {knot.x + side * w * 0.22f, knot.y + w * 0.02f}};
    // Taking a margin off the distance swells the polygon by that much and rounds its corners; the
    // gold pass swells it less, which leaves a dark outline.
    painter.FillField([&](Vec2 p) { return Painter::PolygonDistance(p, loop) - w * 0.035f; }, {0, 0, w, h},
                      kRibbonDark);
    painter.FillField([&](Vec2 p) { return Painter::PolygonDistance(p, loop) - w * 0.012f; }, {0, 0, w, h},
                      Palette::kGold);
  }
  // Painted after both loops, to cover the point where they meet.
  painter.FillCircle(knot, w * 0.075f, kRibbonDark);
  painter.FillCircle(knot, w * 0.055f, Palette::kGold);
  // The band, with the ribbon across it.
  painter.FillRoundedRect({lid.x, lid.y + w * 0.02f, lid.w, lid.h}, w * 0.05f, {0, 0, 0, 0.3f});
  painter.FillRoundedRect(lid, w * 0.05f, kBoxDark);
  painter.FillRoundedRect({lid.x, lid.y, lid.w, lid.h - w * 0.03f}, w * 0.05f, Palette::kAccentBright);
  const float ribbon = w * 0.16f;
  painter.FillRect({(w - ribbon) * 0.5f, lid.y, ribbon, lid.h - w * 0.005f}, kRibbonDark);
  painter.FillRect({(w - ribbon) * 0.5f + w * 0.012f, lid.y, ribbon - w * 0.024f, lid.h - w * 0.03f}, Palette::kGold);
  return painter.Take();
}

}  // namespace Korb
