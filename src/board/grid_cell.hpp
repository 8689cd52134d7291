#pragma once
// The view of one board cell: its ground, the board outline where it borders the outside, and the
// path pieces a line can show in it. One scene object per cell: the pieces are draw records of
// this one graphic (a shared picture, a colour, a place in the cell, whether it shows), drawn in
// a fixed order as the images of a cell would be, so a board of thousands of cells holds one
// object, one mirror node and one list of quads per cell. Every picture is the board's shared art.

#include <array>
#include <cstdint>
#include <vector>

#include "board/board_art.hpp"
#include "board/end_point_shapes.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_rect.hpp"

namespace Korb::Pintara {

class GridCell : public engine::ui::Graphic {
 public:
  /// The pieces of a cell in drawing order (later ones on top).
  enum class Piece : std::uint8_t {
    background,
    placed,
    topLine,
    bottomLine,
    leftLine,
    rightLine,
    block,
    straightVertical,
    straightHorizontal,
    unconnectedTop,
    unconnectedBottom,
    unconnectedLeft,
    unconnectedRight,
    cornerTopLeft,
    cornerTopRight,
    cornerBottomLeft,
    cornerBottomRight,
    endUnConnected,
    endTop,
    endBottom,
    endLeft,
    endRight,
    endSymbol,
    topBorder,
    bottomBorder,
    leftBorder,
    rightBorder,
    topLeftCorner,
    topRightCorner,
    bottomLeftCorner,
    bottomRightCorner,
  };
  static constexpr std::size_t kPieceCount = static_cast<std::size_t>(Piece::bottomRightCorner) + 1;
  /// The 15 path pieces in the order of the line segments: endUnConnected, endTop, endBottom,
  /// endLeft, endRight, straightVertical, straightHorizontal, unconnectedTop/Bottom/Left/Right,
  /// cornerTopLeft/TopRight/BottomLeft/BottomRight.
  static const std::array<Piece, 15>& LineSegmentPieces();
  [[nodiscard]] static const char* Name(Piece piece);

  /// The cell view template: a 100 × 100 cell that draws with the board's art.
  [[nodiscard]] static engine::Template MakeTemplate();

  void Setup(bool isBlank, bool isBlock, bool topBlank, bool bottomBlank, bool leftBlank, bool rightBlank);
  void SetLineSegment(bool isLineEnd, bool top, bool bottom, bool left, bool right);
  /// Colours the 15 path pieces.
  void SetColor(platform::Rgba color);
  /// Shows the tint under the path in this colour, keeping the tint's own alpha.
  void SetPlaced(platform::Rgba placedColor);
  /// Hides the 15 path pieces, the tint and the symbol.
  void ClearLineSegment();
  /// The appear animation of the path pieces (scale 0 to 1 after a short delay).
  void GridAnimation();
  /// Replaces the end-point pictures (the selected end-point shape).
  void ApplyEndPointSprites(const ShapesInfo& shape);
  /// Where the colour-blind aid's symbol sits: its centre and side as fractions of the cell (y down).
  void PlaceEndSymbol(platform::Vec2 centre, float side);
  /// Shows `symbol` on the end point in `ink` (the colour-blind aid); null hides it. ClearLineSegment
  /// hides it too.
  void SetEndSymbol(const BoardArt::SpritePtr& symbol, platform::Rgba ink);
  /// The scale of the lone dot (endUnConnected) about the cell's centre: the pair of the line being
  /// drawn grows to show where it ends.
  [[nodiscard]] engine::ui::Vec3 DotScale() const { return state_.dotScale; }
  void SetDotScale(engine::ui::Vec3 scale);

  /// Between these two calls the calls above only record what the cell should show; EndBatch then
  /// redraws the cell only when that differs from what it showed. A redraw clears and redraws every
  /// cell, and most cells end as they were.
  void BeginBatch();
  void EndBatch();

  [[nodiscard]] engine::ui::LayoutRect& RectT() const;

  // What the cell shows (for tests, tools and the fuzzer).
  [[nodiscard]] bool Shows(Piece piece) const;
  /// Whether the piece is switched on (the grid lines also need GridLinesShown to show).
  [[nodiscard]] bool Enabled(Piece piece) const { return (state_.enabled & Bit(piece)) != 0; }
  [[nodiscard]] bool GridLinesShown() const { return state_.gridLines; }
  [[nodiscard]] const BoardArt::SpritePtr& SpriteOf(Piece piece) const;
  [[nodiscard]] platform::Rgba ColorOf(Piece piece) const;
  [[nodiscard]] engine::ui::Vec3 ScaleOf(Piece piece) const;

  void Draw(engine::ui::DrawContext& context, const engine::ui::LayoutFrame& frame, float groupAlpha) override;

  platform::Rgba activeColor{1, 1, 1, 1};

 private:
  struct State {
    std::uint32_t enabled = 0;  // bit i: Piece i switched on
    bool gridLines = true;      // the group of the four grid lines
    platform::Rgba pathColor{1, 1, 1, 1};
    platform::Rgba placedColor{1, 1, 1, BoardColors::kPlacedAlpha};
    platform::Rgba symbolInk{1, 1, 1, 1};
    BoardArt::SpritePtr symbol;               // shown while set and endSymbol is on
    std::array<BoardArt::SpritePtr, 5> ends;  // endUnConnected, endTop, endBottom, endLeft, endRight
    platform::Vec2 symbolCentre{0.0f, 0.0f};  // units from the cell's centre, y up
    float symbolSide = 40.0f;                 // units
    engine::ui::Vec3 dotScale{1, 1, 1};
    engine::ui::Vec3 pathScale{1, 1, 1};  // the other 14 path pieces
    bool operator==(const State&) const = default;
  };

  static constexpr std::uint32_t Bit(Piece piece) { return 1u << static_cast<unsigned>(piece); }
  void Enable(Piece piece, bool on);
  void SetPathPieces(std::uint32_t pieces);
  /// After a change of state: redrawn now, or at the end of the batch.
  void Changed();

  State state_;
  State batchStart_;
  bool batching_ = false;
};

}  // namespace Korb::Pintara
