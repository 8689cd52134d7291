#pragma once
// A CPU-side picture: our art is drawn into these by code and then uploaded as a texture.

#include <cstdint>
#include <vector>

namespace platform {

struct PixelImage {
  int width = 0;
  int height = 0;
  /// Row-major, top row first, straight alpha, bytes R, G, B, A.
  std::vector<std::uint8_t> rgba;

  PixelImage() = default;
  PixelImage(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

  [[nodiscard]] bool Empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* Pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  [[nodiscard]] const std::uint8_t* Pixel(int x, int y) const {
    return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
  }
};

}  // namespace platform
