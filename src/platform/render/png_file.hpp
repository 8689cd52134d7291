#pragma once
// PNG files to and from PixelImage, through SDL_image. Saving writes a temporary file beside the
// target and renames it over, so a reader never sees half a picture.

#include <string>

#include "platform/pixel_image.hpp"

namespace platform {

/// Returns false and says why in `error` (missing file, not a PNG, ...); `image` is then untouched.
bool LoadPng(const std::string& path, PixelImage& image, std::string& error);

/// Returns false and says why in `error` (empty image, folder missing or not writable, ...).
bool SavePng(const PixelImage& image, const std::string& path, std::string& error);

}  // namespace platform
