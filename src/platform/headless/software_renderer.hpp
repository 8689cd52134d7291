#pragma once
// The headless backend's renderer: the same SdlRenderer as the window, drawing with SDL's software
// renderer into a surface in memory. It needs no display and no SDL video subsystem, so it works on
// a build machine with SDL_VIDEODRIVER unset or "dummy".
//
// SDL 2.26's software renderer draws an exactly axis-aligned quad that is unturned, mirrored or
// half-turned as a blit, smoothly scaled. Any other quad (quarter-turned, rotated, skewed) is drawn
// as triangles sampled at the nearest texel, and they also stretch the picture by about one texel.
// So rotated pictures and text look slightly jagged in headless screenshots, but never in the window.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/sdl_renderer.hpp"

struct SDL_Surface;

namespace platform {

struct Rgba8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

namespace detail {

/// The surface and SDL's renderer over it: built before, and destroyed after, the SdlRenderer on top.
class SoftwareCanvas {
 protected:
  SoftwareCanvas(SDL_Surface* surface, SDL_Renderer* renderer) : canvasSurface_(surface), canvasRenderer_(renderer) {}
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  SDL_Surface* canvasSurface_;
  SDL_Renderer* canvasRenderer_;
};

}  // namespace detail

class SoftwareRenderer final : private detail::SoftwareCanvas, public SdlRenderer {
 public:
  static constexpr int kMaxSide = 16384;

  /// Returns nullptr and says why in `error` when the size is unusable or memory runs out.
  static std::unique_ptr<SoftwareRenderer> Create(SizeI size, std::string& error,
                                                  FontSearch fonts = FontSearch::FromEnvironment());

  /// The pixel as drawn so far (pending drawing is flushed first); zero outside the surface.
  [[nodiscard]] Rgba8 PixelAt(int x, int y);

 private:
  SoftwareRenderer(SDL_Surface* surface, SDL_Renderer* renderer, FontSearch fonts);
};

}  // namespace platform
