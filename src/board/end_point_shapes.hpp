#pragma once
// The shapes the end points (the dots) can take, in the order the shapes screen lists them: the
// circle first (free, and the dot every board starts with), then the shapes a player unlocks. Each
// shape has a name and five pictures: the dot alone, and the dot joined to a path leaving upwards,
// downwards, left or right.
//
// Pictures are drawn by our own code on first use, once per shape and size class, and then shared
// by every cell view that shows them. Main thread only, like the views that use them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_art.hpp"

namespace Korb::Pintara {

/// One end-point shape: its name and the pictures for the end-point images of a cell view.
struct ShapesInfo {
  std::string shapeName;
  BoardArt::SpritePtr endUnConnected, endTop, endBottom, endLeft, endRight;
  /// Where the colour-blind aid's symbol sits on the dot: its centre and half its side, as
  /// fractions of the cell (y down), inside the shape's body.
  platform::Vec2 symbolCentre{0.5f, 0.5f};
  float symbolRadius = 0.2f;
  /// The symbol sits in the shape's hole, on the cell's ground (a ring), rather than on the dot.
  bool symbolOnGround = false;
};

class EndPointShapes {
 public:
  /// The preference (int) holding the index of the selected shape.
  static constexpr std::string_view kSelectedShapeKey = "SelectedShape";
  /// Picture sides in pixels; a cell gets the smallest that is not smaller than the cell on
  /// screen (the largest beyond it), so a picture is never enlarged more than a little.
  static constexpr int kSizeClasses[] = {32, 64, 128, 256};

  [[nodiscard]] static int Count();
  /// The names, in list order.
  [[nodiscard]] static std::vector<std::string> Names();
  /// Shape `index` (0 when out of range) with pictures for cells of about `cellPixels` on screen.
  /// The record lives for the rest of the run.
  [[nodiscard]] static const ShapesInfo& Info(int index, float cellPixels);
  [[nodiscard]] static int SizeClassFor(float cellPixels);

  /// The stored selection when it names a shape of the list; nothing when the store holds another
  /// number (a shortened list, a damaged store). Whatever shows the selection (a check mark) leaves
  /// it alone then.
  [[nodiscard]] static std::optional<int> StoredSelection();
  /// The shape the board draws: the stored selection, or the circle when the store names no shape,
  /// with one warning per run for each such stored number.
  [[nodiscard]] static int SelectedShape();
};

}  // namespace Korb::Pintara
