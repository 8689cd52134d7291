#pragma once
// The view of one board cell: its ground, the board outline where it borders the outside, and the
// path pieces a line can show in it. Every field is an image of the cell's template; showing an
// image is enabling it.

#include <array>
#include <cstdint>
#include <vector>

#include "board/board_art.hpp"
#include "board/end_point_shapes.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_rect.hpp"

namespace Korb::Pintara {

class GridCell : public engine::Component {
 public:
  using ImageRef = engine::Handle<engine::ui::Image>;

  /// The cell view template: a 100 × 100 cell with every image, drawn with the board's art.
  [[nodiscard]] static engine::Template MakeTemplate();

  void Setup(bool isBlank, bool isBlock, bool topBlank, bool bottomBlank, bool leftBlank, bool rightBlank);
  void SetLineSegment(bool isLineEnd, bool top, bool bottom, bool left, bool right);
  /// Colours the 15 path images.
  void SetColor(platform::Rgba color);
  /// Shows the tint under the path in this colour, keeping the tint's own alpha.
  void SetPlaced(platform::Rgba placedColor);
  /// Hides the 15 path images and the tint.
  void ClearLineSegment();
  /// The appear animation of the path images (scale 0 to 1 after a short delay).
  void GridAnimation();
  /// Replaces the end-point pictures (the selected end-point shape).
  void ApplyEndPointSprites(const ShapesInfo& shape);
  /// Where the colour-blind aid's symbol sits: its centre and side as fractions of the cell (y down).
  void PlaceEndSymbol(platform::Vec2 centre, float side);
  /// Shows `symbol` on the end point in `ink` (the colour-blind aid); null hides it. ClearLineSegment
  /// hides it too.
  void SetEndSymbol(const BoardArt::SpritePtr& symbol, platform::Rgba ink);

  /// Between these two calls the path and tint calls above only record what the cell should show;
  /// EndBatch then touches just the images whose state changed. A redraw clears and redraws every
  /// cell, and most cells end as they were, so this spares thousands of hide-and-show pairs.
  void BeginBatch() { batching_ = true; }
  void EndBatch();

  [[nodiscard]] engine::ui::LayoutRect& RectT() const;
  /// A new list on each call: endUnConnected, endTop, endBottom, endLeft, endRight, straightVertical,
  /// straightHorizontal, unconnectedTop/Bottom/Left/Right, cornerTopLeft/TopRight/BottomLeft/BottomRight.
  [[nodiscard]] std::vector<engine::ui::Image*> AllLineSegements() const;

  // Ground.
  ImageRef background, block, placed;
  engine::Handle<engine::SceneObject> gridLines;
  ImageRef topLine, bottomLine, leftLine, rightLine;
  // Board outline.
  ImageRef topBorder, bottomBorder, leftBorder, rightBorder;
  ImageRef topLeftCorner, topRightCorner, bottomLeftCorner, bottomRightCorner;
  // End points, and the symbol over them while the colour-blind aid is on.
  ImageRef endUnConnected, endTop, endBottom, endLeft, endRight;
  ImageRef endSymbol;
  // Path pieces.
  ImageRef straightVertical, straightHorizontal;
  ImageRef unconnectedTop, unconnectedBottom, unconnectedLeft, unconnectedRight;
  ImageRef cornerTopLeft, cornerTopRight, cornerBottomLeft, cornerBottomRight;

  platform::Rgba activeColor{1, 1, 1, 1};

 protected:
  void Awake() override;

 private:
  // What the path images and the tint show; bit i of pathShown is AllLineSegements()[i].
  struct PathState {
    std::uint16_t pathShown = 0;
    platform::Rgba pathColor{1, 1, 1, 1};
    bool placedShown = false;
    platform::Rgba placedColor{1, 1, 1, BoardColors::kPlacedAlpha};
    const engine::ui::Sprite* symbol = nullptr;  // none shown
    platform::Rgba symbolInk{1, 1, 1, 1};
  };

  [[nodiscard]] std::array<engine::ui::Image*, 15> PathImages() const;
  void Apply();

  // Only the images whose state changes are looked up, through their handles, when a batch ends.
  PathState wanted_;
  PathState shown_;
  BoardArt::SpritePtr wantedSymbol_;  // what wanted_.symbol points at
  bool batching_ = false;
};

}  // namespace Korb::Pintara
