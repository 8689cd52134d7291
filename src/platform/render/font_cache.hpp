#pragma once
// The open TTF fonts: one per face (regular, bold), opened on first use and set to the pixel size
// each use asks for. A font per size would hold its own copy of the face and its shaping tables
// (about 190 KB each), and the game's type scale asks for a dozen sizes; switching a face's size
// only empties its glyph cache. The font files are looked up once, on the first request.

#include <SDL_ttf.h>

#include <array>

#include "platform/render/font_search.hpp"

namespace platform {

class FontCache {
 public:
  explicit FontCache(FontSearch search);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  /// The font set to `pixelSize` (its em size in pixels), or nullptr when there is none to use. It
  /// stays at that size until the next call asks for another, so use it before asking again.
  TTF_Font* Get(int pixelSize, bool bold);

  static constexpr int kMaxPixelSize = 1024;

 private:
  struct Face {
    TTF_Font* font = nullptr;
    int pixelSize = 0;
    bool opened = false;  // tried, whether or not the file opened
  };

  void ResolveFiles();
  void Open(Face& face, int pixelSize, bool bold);

  FontSearch search_;
  bool resolved_ = false;
  FontFiles files_;
  bool reportedOpenFailure_ = false;
  std::array<Face, 2> faces_{};  // regular, bold
};

}  // namespace platform
