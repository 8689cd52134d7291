#pragma once
// PNG files to and from PixelImage, through SDL_image. Saving encodes in memory and writes with the
// one atomic writer (base/file/atomic_file.hpp): a reader never sees half a picture, and a full disk
// leaves the old file as it was.

#include <string>

#include "platform/pixel_image.hpp"

namespace platform {

/// Returns false and says why in `error` (missing file, not a PNG, ...); `image` is then untouched.
bool LoadPng(const std::string& path, PixelImage& image, std::string& error);

/// The PNG file's bytes; false and says why in `error` (empty or malformed image, encoder failure).
bool EncodePng(const PixelImage& image, std::string& bytes, std::string& error);

/// Returns false and says why in `error` in one line (empty image, folder missing or not writable,
/// disk full, ...); the file at `path` is then as it was.
bool SavePng(const PixelImage& image, const std::string& path, std::string& error);

}  // namespace platform
