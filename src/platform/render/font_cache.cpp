/*
 * Hands out borrowed fonts from two slots, each opened on first demand and then resized in place;
 * the cache owns them until it is destroyed.
 */
#include "platform/render/font_cache.hpp"

#include "base/log/log.hpp"

namespace platform {

FontCache::FontCache(FontSearch search) : search_(std::move(search)) {}

FontCache::~FontCache() {
  // Must run before SDL_ttf shuts down, since TTF_CloseFont needs the library.
  for (Face& face : faces_) {
    if (face.font != nullptr) TTF_CloseFont(face.font);
  }
}

void FontCache::ResolveFiles() {
  resolved_ = true;
  files_ = FindFontFiles(search_);
}

TTF_Font* FontCache::Get(int pixelSize, bool bold) {
  // Checked before anything is marked as tried, so a call made before SDL_ttf starts does not use
  // up the single lookup or open attempt.
  if (pixelSize <= 0 || TTF_WasInit() == 0) return nullptr;
  if (pixelSize > kMaxPixelSize) pixelSize = kMaxPixelSize;
  if (!resolved_) ResolveFiles();
  // Bold needs the regular file too, even when a bold one was found.
  if (files_.regular.empty()) return nullptr;

  Face& face = faces_[bold ? 1 : 0];
  if (!face.opened) Open(face, pixelSize, bold);
  if (face.font == nullptr) return nullptr;
  if (face.pixelSize != pixelSize) {
    if (TTF_SetFontSize(face.font, pixelSize) != 0) {
      base::Log::Error("cannot set a font to {} px ({}); text at that size will not be drawn", pixelSize,
                       TTF_GetError());
      return nullptr;
    }
    face.pixelSize = pixelSize;
  }
  return face.font;
}

void FontCache::Open(Face& face, int pixelSize, bool bold) {
  face.opened = true;
  // Without a bold file, the bold slot opens the regular file a second time, so styling it leaves
  // the regular face plain.
  const bool embolden = bold && files_.bold.empty();
  const std::string& path = bold && !embolden ? files_.bold : files_.regular;
  face.font = TTF_OpenFont(path.c_str(), pixelSize);
  if (face.font == nullptr) {
    // A file that exists but does not open is most likely not a font; say so once, not every frame.
    if (!reportedOpenFailure_) {
      base::Log::Error("cannot open font {} ({}); text in it will not be drawn", path, TTF_GetError());
      reportedOpenFailure_ = true;
    }
    return;
  }
  face.pixelSize = pixelSize;
  if (embolden) TTF_SetFontStyle(face.font, TTF_STYLE_BOLD);
}

}  // namespace platform
