/*
 * Sets up SDL's software renderer over a surface in memory and reads pixels back from it. Create
 * checks the size, makes the surface, then the renderer on it, and hands both to the object, whose
 * SoftwareCanvas base frees them. PixelAt has to push out waiting drawing before it looks at the
 * surface.
 */
#include "platform/headless/software_renderer.hpp"

#include <SDL.h>

#include <cstring>

#include <fmt/format.h>

namespace platform {

detail::SoftwareCanvas::~SoftwareCanvas() {
  // The renderer goes first because it draws into the surface.
  SDL_DestroyRenderer(canvasRenderer_);
  SDL_FreeSurface(canvasSurface_);
}

SoftwareRenderer::SoftwareRenderer(SDL_Surface* surface, SDL_Renderer* renderer, FontSearch fonts)
    : SoftwareCanvas(surface, renderer), SdlRenderer(renderer, std::move(fonts)) {}

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::Create(SizeI size, std::string& error, FontSearch fonts) {
  if (size.width <= 0 || size.height <= 0 || size.width > kMaxSide || size.height > kMaxSide) {
    error =
        fmt::format("cannot draw into a {}x{} picture (each side must be 1 to {})", size.width, size.height, kMaxSide);
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) {
    error = fmt::format("cannot make a {}x{} picture: {}", size.width, size.height, SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    error = fmt::format("cannot start the software renderer: {}", SDL_GetError());
    // No object owns the surface yet, so this path must free it itself.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  // The constructor is private, so make_unique could not call it.
  return std::unique_ptr<SoftwareRenderer>(new SoftwareRenderer(surface, renderer, std::move(fonts)));
}

Rgba8 SoftwareRenderer::PixelAt(int x, int y) {
  if (x < 0 || y < 0 || x >= canvasSurface_->w || y >= canvasSurface_->h) return Rgba8{};
  SubmitPending();
  // SDL may batch draw commands; without the flush the surface could still hold older pixels.
  SDL_RenderFlush(canvasRenderer_);
  Uint32 pixel = 0;
  // Rows are pitch bytes apart, which can be more than width * 4.
  const auto* row =
      static_cast<const std::uint8_t*>(canvasSurface_->pixels) + static_cast<std::size_t>(y) * canvasSurface_->pitch;
  std::memcpy(&pixel, row + static_cast<std::size_t>(x) * 4, sizeof pixel);
  Rgba8 result;
  SDL_GetRGBA(pixel, canvasSurface_->format, &result.r, &result.g, &result.b, &result.a);
  return result;
}

}  // namespace platform
