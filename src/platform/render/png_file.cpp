#include "platform/render/png_file.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "platform/render/sdl_libraries.hpp"

namespace platform {

bool LoadPng(const std::string& path, PixelImage& image, std::string& error) {
  const SdlLibraries libraries;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) {
    error = fmt::format("cannot read {}: {}", path, IMG_GetError());
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) {
    error = fmt::format("cannot convert {}: {}", path, SDL_GetError());
    return false;
  }
  PixelImage result(rgba->w, rgba->h);
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(result.Pixel(0, y), source + static_cast<std::size_t>(y) * rgba->pitch, rowBytes);
  }
  SDL_FreeSurface(rgba);
  image = std::move(result);
  return true;
}

bool SavePng(const PixelImage& image, const std::string& path, std::string& error) {
  if (image.Empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    error = fmt::format("cannot write {}: the picture is empty or malformed", path);
    return false;
  }
  const SdlLibraries libraries;
  // SDL only reads through this pointer; the surface never outlives the call.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    error = fmt::format("cannot write {}: {}", path, SDL_GetError());
    return false;
  }
  const std::string temporary = path + ".tmp";
  const bool written = IMG_SavePNG(surface, temporary.c_str()) == 0;
  SDL_FreeSurface(surface);
  std::error_code fsError;
  if (!written) {
    error = fmt::format("cannot write {}: {}", path, IMG_GetError());
    std::filesystem::remove(temporary, fsError);
    return false;
  }
  std::filesystem::rename(temporary, path, fsError);
  if (fsError) {
    error = fmt::format("cannot write {}: {}", path, fsError.message());
    std::filesystem::remove(temporary, fsError);
    return false;
  }
  return true;
}

}  // namespace platform
