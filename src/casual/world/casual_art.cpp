/*
 * Builds four white sprites in one constructor, and Get keeps a single instance in a local static,
 * so its callers share the same images. Disc, block and spark are painted as shapes; the halo is
 * computed pixel by pixel.
 */
#include "casual/world/casual_art.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.hpp"

namespace Korb::Casual {
namespace {

using engine::Painter;
using engine::ui::Sprite;

constexpr int kDiscPixels = 128;
constexpr int kBlockPixels = 128;

}  // namespace

const CasualArt& CasualArt::Get() {
  static const CasualArt art;
  return art;
}

CasualArt::CasualArt() {
  disc = Sprite::MakePainted({kDiscPixels, kDiscPixels}, {}, [](Painter& painter) {
    const float c = kDiscPixels * 0.5f;
    painter.FillCircle({c, c}, c - 0.5f, {1, 1, 1, 1});
  });
  halo = Sprite::MakeDrawn({kDiscPixels, kDiscPixels}, [] {
    platform::PixelImage image(kDiscPixels, kDiscPixels);
    const float c = kDiscPixels * 0.5f;
    for (int y = 0; y < kDiscPixels; ++y) {
      for (int x = 0; x < kDiscPixels; ++x) {
        // Distance from the pixel's middle to the centre, 1 at the rim. Corners exceed 1, and the
        // clamp below makes them transparent.
        const float d = std::hypot(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c) / c;
        const float fall = std::clamp(1.0f - d, 0.0f, 1.0f);
        // Squaring softens the fade: halfway out, 255 × 0.25 rounds to 64.
        const auto alpha = static_cast<std::uint8_t>(std::lround(255.0f * fall * fall));
        std::uint8_t* px = image.Pixel(x, y);
        px[0] = px[1] = px[2] = 255;
        px[3] = alpha;
      }
    }
    return image;
  });
  block = Sprite::MakePainted({kBlockPixels, kBlockPixels}, {}, [](Painter& painter) {
    painter.FillRoundedRect({0.5f, 0.5f, kBlockPixels - 1.0f, kBlockPixels - 1.0f}, kBlockPixels * 0.2f, {1, 1, 1, 1});
  });
  spark = Sprite::MakePainted({64, 64}, {}, [](Painter& painter) {
    // The wide faint disc goes first and the bright core over it.
    painter.FillCircle({32, 32}, 31.0f, {1, 1, 1, 0.35f});
    painter.FillCircle({32, 32}, 17.0f, {1, 1, 1, 0.85f});
  });
}

}  // namespace Korb::Casual
