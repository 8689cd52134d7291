/*
 * Gives fully transparent pixels the average colour of their visible neighbours, so that smooth
 * scaling does not blend a stray colour into the edges. Alpha stays 0.
 */
#include "platform/render/alpha_bleed.hpp"

namespace platform {

PixelImage BleedIntoTransparent(const PixelImage& image) {
  PixelImage result = image;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Reads come from the source, not the result, so colour spreads one pixel and no further.
      if (image.Pixel(x, y)[3] != 0) continue;
      unsigned r = 0, g = 0, b = 0, count = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        const int ny = y + dy;
        if (ny < 0 || ny >= image.height) continue;
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx;
          if (nx < 0 || nx >= image.width) continue;
          const std::uint8_t* neighbour = image.Pixel(nx, ny);
          if (neighbour[3] == 0) continue;
          r += neighbour[0];
          g += neighbour[1];
          b += neighbour[2];
          ++count;
        }
      }
      // With no visible neighbour the pixel keeps its colour, and the division below never sees
      // zero.
      if (count == 0) continue;
      std::uint8_t* out = result.Pixel(x, y);
      // Reds of 100 and 201 give 301 / 2 = 150, rounded down.
      out[0] = static_cast<std::uint8_t>(r / count);
      out[1] = static_cast<std::uint8_t>(g / count);
      out[2] = static_cast<std::uint8_t>(b / count);
    }
  }
  return result;
}

}  // namespace platform
