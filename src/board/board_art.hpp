#pragma once
// The board's pictures, drawn by our own code whenever a texture is made of them: the cell ground, blocks, grid lines,
// the board outline, the path pieces and the tutorial's pointing hand. Path pieces and end points
// are white so that a line's colour tints them; pieces of neighbouring cells meet edge to edge at
// the same width, so a path reads as one rounded stroke. The end points come in the shapes of
// end_point_shapes.hpp, drawn here on demand.

#include <functional>
#include <memory>

#include "engine/ui/sprite.hpp"
#include "platform/geometry.hpp"

namespace Korb::Pintara {

/// Proportions of a cell (1 = the cell's side).
struct BoardArtMetrics {
  static constexpr float kPathWidth = 0.40f;
  static constexpr float kDotRadius = 0.34f;
  static constexpr float kGridLine = 0.03f;
  static constexpr float kBorder = 0.08f;  // the outline sits outside the cells
  static constexpr float kBlockInset = 0.08f;
  static constexpr float kBlockRadius = 0.12f;
};

/// Colours of the board that are not line colours.
struct BoardColors {
  static constexpr platform::Rgba kCell{0.105f, 0.115f, 0.160f, 1.0f};
  static constexpr platform::Rgba kGridLine{0.200f, 0.215f, 0.285f, 1.0f};
  static constexpr platform::Rgba kBorder{0.560f, 0.600f, 0.720f, 1.0f};
  static constexpr platform::Rgba kBlock{0.270f, 0.290f, 0.370f, 1.0f};
  static constexpr float kPlacedAlpha = 0.24f;
  static constexpr platform::Rgba kGuidanceText{0.92f, 0.93f, 0.96f, 1.0f};
};

class BoardArt {
 public:
  /// A shape for end points: signed distance at a point of the unit cell (0..1, y down).
  using DotShape = std::function<float(platform::Vec2)>;
  using SpritePtr = std::shared_ptr<engine::ui::Sprite>;

  /// The pictures of the run, made on first use at `cellPixels` per cell side.
  static const BoardArt& Get();
  explicit BoardArt(int cellPixels);

  /// End-point pictures for a shape: the dot alone, and the dot with its connection towards a side.
  struct EndPoints {
    SpritePtr unconnected, top, bottom, left, right;
  };
  /// Draws the five pictures of `shape` at `pixels` per cell side. A connection is a path's width
  /// from the cell's centre to its side, so it meets the neighbouring path piece edge to edge. For a
  /// hollow shape `silhouette` is the shape with its hole filled: the connection then stops at the
  /// outline instead of crossing the hole. Empty for a solid shape.
  [[nodiscard]] static EndPoints MakeEndPoints(const DotShape& shape, int pixels, const DotShape& silhouette = {});
  [[nodiscard]] static DotShape CircleShape();

  SpritePtr cell, block, placed;
  SpritePtr gridLineHorizontal, gridLineVertical;  // drawn half inside each neighbour
  SpritePtr borderHorizontal, borderVertical;
  /// Quarter discs filling the outline's outer corners, centred on the board's corner.
  SpritePtr borderTopLeft, borderTopRight, borderBottomLeft, borderBottomRight;
  SpritePtr straightVertical, straightHorizontal;
  SpritePtr stubTop, stubBottom, stubLeft, stubRight;
  SpritePtr cornerTopLeft, cornerTopRight, cornerBottomLeft, cornerBottomRight;
  SpritePtr cursor;
  /// The tutorial's pointing hand, its finger up; the tip of the finger is at kHandFingertip.
  SpritePtr hand;
  /// Where the fingertip lies in the hand picture, as a fraction of its width and height from the
  /// bottom-left (a layout pivot).
  static constexpr platform::Vec2 kHandFingertip{0.40f, 0.975f};
  /// The hand picture's height over its width.
  static constexpr float kHandAspect = 1.25f;
};

}  // namespace Korb::Pintara
