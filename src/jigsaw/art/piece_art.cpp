/*
 * Draws the blank card of a single jigsaw piece: a dark body with a faint weave, a bevel and a
 * dark line along the cut. Everything is derived per pixel from JigsawCut's signed distance,
 * sampled over the piece's Bounds so that its tabs are included.
 */
#include "jigsaw/art/piece_art.hpp"

#include <algorithm>
#include <cmath>

#include "jigsaw/art/scene_brush.hpp"

namespace Korb::Pintara::jigsaw_art {
namespace {

constexpr Rgba kBodyTop = Hex(0x2b3246);
constexpr Rgba kBodyBottom = Hex(0x222839);
constexpr Rgba kLight = Hex(0x4a5470);
constexpr Rgba kShade = Hex(0x151a26);
constexpr Rgba kCutLine = Hex(0x0b0e16);
constexpr float kCutLineUnits = 3.0f;
constexpr float kBevelUnits = 9.0f;
constexpr float kWeavePeriod = 14.0f;

platform::SizeI PixelSize(const JigsawCut& cut, int piece, float scale) {
  const platform::RectF bounds = cut.Bounds(piece);
  // Rounded up, so a fraction of a pixel at the right or bottom is not cut off.
  return {std::max(1, static_cast<int>(std::ceil(bounds.w * scale))),
          std::max(1, static_cast<int>(std::ceil(bounds.h * scale)))};
}

// Smooth step from 0 at edge0 to 1 at edge1; the two must differ, as their difference is the
// divisor.
float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lrint(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

platform::PixelImage DrawPiece(const JigsawCut& cut, int piece, float scale) {
  const platform::SizeI size = PixelSize(cut, piece, scale);
  platform::PixelImage image(size.width, size.height);
  const platform::RectF bounds = cut.Bounds(piece);
  const float unitsPerPixel = 1.0f / scale;
  const float step = 1.5f * unitsPerPixel;  // for the slope of the outline, where the bevel needs it
  // The light comes from above and a little from the left, as on the panels.
  const float lightX = -0.35f;
  const float lightY = -0.94f;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const platform::Vec2 p{bounds.x + (static_cast<float>(x) + 0.5f) * unitsPerPixel,
                             bounds.y + (static_cast<float>(y) + 0.5f) * unitsPerPixel};
      const float d = cut.Distance(piece, p);
      // Softens the outline over one pixel: d * scale is the distance in pixels, so coverage is 1
      // half a pixel inside, 0.5 on the outline and 0 half a pixel outside.
      const float coverage = std::clamp(0.5f - d * scale, 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      const float depth = -d;  // units inside the outline
      Rgba color = Mix(kBodyTop, kBodyBottom, (p.y - bounds.y) / std::max(1.0f, bounds.h));
      // A faint diagonal weave, as on a puzzle's card.
      const float weave = std::fabs(std::fmod(p.x + p.y, kWeavePeriod) / kWeavePeriod - 0.5f);
      color = Mix(color, kLight, 0.06f * Smooth(0.30f, 0.45f, weave));
      if (depth < kBevelUnits) {
        // The distance grows outwards, so these differences give the outward direction. They cost
        // two more Distance calls, hence only within the bevel.
        const float gx = cut.Distance(piece, {p.x + step, p.y}) - d;
        const float gy = cut.Distance(piece, {p.x, p.y + step}) - d;
        const float length = std::sqrt(gx * gx + gy * gy);
        // On a top edge the outward direction is (0, -1), which gives 0.94 and lightens; a bottom
        // edge gives -0.94 and darkens.
        const float facing = length > 0.0f ? (gx * lightX + gy * lightY) / length : 0.0f;
        const float band = 1.0f - Smooth(0.0f, kBevelUnits, depth);
        color = facing > 0.0f ? Mix(color, kLight, facing * band) : Mix(color, kShade, -facing * band * 0.8f);
      }
      // Full cut line down to a depth of 1.8 units, fading out at 3.6. Mixed in last so that it
      // covers the bevel.
      color = Mix(color, kCutLine, 1.0f - Smooth(kCutLineUnits * 0.6f, kCutLineUnits * 1.2f, depth));
      std::uint8_t* px = image.Pixel(x, y);
      // Colour is stored without being multiplied by coverage, which goes into alpha alone.
      px[0] = Byte(color.r);
      px[1] = Byte(color.g);
      px[2] = Byte(color.b);
      px[3] = Byte(coverage);
    }
  }
  return image;
}

std::shared_ptr<engine::ui::Sprite> MakePieceSprite(const JigsawCut& cut, int piece, float scale) {
  // The cut is captured by copy, so the sprite can draw again after the caller's cut is gone.
  return engine::ui::Sprite::MakeDrawn(PixelSize(cut, piece, scale),
                                       [cut, piece, scale] { return DrawPiece(cut, piece, scale); });
}

}  // namespace Korb::Pintara::jigsaw_art
