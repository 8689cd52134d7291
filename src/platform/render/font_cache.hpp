#pragma once
// The open TTF fonts, one per (pixel size, bold), opened on first use. The font files are looked
// up once, on the first request. Sizes that are no longer asked for are closed when too many are
// open, so a label whose size animates does not keep a face per frame alive.

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <utility>

#include "platform/render/font_search.hpp"

namespace platform {

class FontCache {
 public:
  explicit FontCache(FontSearch search);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  /// The font for `pixelSize` (its em size in pixels), or nullptr when there is none to use.
  TTF_Font* Get(int pixelSize, bool bold);

  [[nodiscard]] std::size_t OpenCount() const { return fonts_.size(); }

  static constexpr int kMaxPixelSize = 1024;
  static constexpr std::size_t kMaxOpen = 24;

 private:
  struct Entry {
    TTF_Font* font = nullptr;
    std::uint64_t lastUse = 0;
  };

  void ResolveFiles();
  void CloseLeastRecentlyUsed();

  FontSearch search_;
  bool resolved_ = false;
  FontFiles files_;
  bool reportedOpenFailure_ = false;
  std::map<std::pair<int, bool>, Entry> fonts_;
  std::uint64_t useCounter_ = 0;
};

}  // namespace platform
