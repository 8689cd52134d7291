#pragma once
// The symbols the colour-blind aid puts on the dots: one per line of a level (line i carries symbol
// i mod Count()), so two pairs are told apart by shape as well as by colour. Sixteen simple, bold
// glyphs (a disc, a plus, triangles, squares, a cross, diamonds, a ring, a star, bars, a checker, a
// half disc, an hourglass), chosen to stay apart when drawn only a dozen pixels wide, as on the
// largest boards of a small phone.
//
// Pictures are white, drawn by our code on first use once per symbol and size class, and tinted
// with the ink InkOn picks for the dot they sit on. Main thread only, like the views that use them.

#include <string>
#include <vector>

#include "board/board_art.hpp"
#include "platform/geometry.hpp"

namespace Korb::Pintara {

class EndPointSymbols {
 public:
  /// Picture sides in pixels; a symbol gets the smallest that is not smaller than it is on screen.
  static constexpr int kSizeClasses[] = {16, 32, 64, 128};
  /// No symbol is drawn smaller than this: on the smallest dots it reaches a little past the dot
  /// rather than become a blur.
  static constexpr int kMinPixels = 12;

  [[nodiscard]] static int Count();
  [[nodiscard]] static std::vector<std::string> Names();
  /// Symbol `index` (taken mod Count()) for a symbol about `pixels` wide on screen. Lives for the run.
  [[nodiscard]] static const BoardArt::SpritePtr& Sprite(int index, float pixels);
  [[nodiscard]] static int SizeClassFor(float pixels);
  /// The symbol's coverage (0 to 1 per pixel, row by row) at `pixels` per side: what a test compares.
  [[nodiscard]] static std::vector<float> Coverage(int index, int pixels);

  /// The ink of a symbol on a dot of `dotColor`: near-black or white, whichever stands out more
  /// from it. A symbol that sits in a hollow dot's hole, on the cell's ground, is drawn in the dot's
  /// own colour instead (`onGround`).
  [[nodiscard]] static platform::Rgba InkOn(platform::Rgba dotColor, bool onGround);
};

}  // namespace Korb::Pintara
