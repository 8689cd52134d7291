/*
 * Get clamps the size, looks up the font files on the first usable request, then serves the face
 * from a map or opens it. Each request stamps its entry from a rising counter, which decides what
 * to close when the map is full. Callers borrow the pointer: a later Get for a new key may close
 * it.
 */
#include "platform/render/font_cache.hpp"

#include "base/log/log.hpp"

namespace platform {

FontCache::FontCache(FontSearch search) : search_(std::move(search)) {}

FontCache::~FontCache() {
  for (auto& [key, entry] : fonts_) {
    if (entry.font != nullptr) TTF_CloseFont(entry.font);
  }
}

void FontCache::ResolveFiles() {
  resolved_ = true;
  files_ = FindFontFiles(search_);
}

TTF_Font* FontCache::Get(int pixelSize, bool bold) {
  if (pixelSize <= 0 || TTF_WasInit() == 0) return nullptr;
  if (pixelSize > kMaxPixelSize) pixelSize = kMaxPixelSize;
  if (!resolved_) ResolveFiles();
  if (files_.regular.empty()) return nullptr;

  // Built after the clamp, so sizes 2000 and 1024 share one entry.
  const auto key = std::make_pair(pixelSize, bold);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) {
    found->second.lastUse = ++useCounter_;
    return found->second.font;
  }

  if (fonts_.size() >= kMaxOpen) CloseLeastRecentlyUsed();
  // With no bold file, the regular file is opened a second time under the bold key, so styling it
  // leaves the plain face alone.
  const bool embolden = bold && files_.bold.empty();
  const std::string& path = bold && !embolden ? files_.bold : files_.regular;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (font == nullptr) {
    // A file that exists but does not open is most likely not a font; say so once, not every frame.
    if (!reportedOpenFailure_) {
      base::Log::Error("cannot open font {} ({}); text in it will not be drawn", path, TTF_GetError());
      reportedOpenFailure_ = true;
    }
  } else if (embolden) {
    TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  // A failed open is stored as nullptr too, so it is not retried until evicted.
  fonts_[key] = Entry{font, ++useCounter_};
  return font;
}

void FontCache::CloseLeastRecentlyUsed() {
  auto oldest = fonts_.begin();
  for (auto it = fonts_.begin(); it != fonts_.end(); ++it) {
    if (it->second.lastUse < oldest->second.lastUse) oldest = it;
  }
  if (oldest == fonts_.end()) return;
  if (oldest->second.font != nullptr) TTF_CloseFont(oldest->second.font);
  fonts_.erase(oldest);
}

}  // namespace platform
