/*
 * Draws one board cell as a stack of flat pictures and keeps a record of which of them are on. The
 * setters alter bits, colours, scales and sprites in one state record and ask for a redraw only
 * when a value differs; inside a batch the request waits for the end and is dropped if the state
 * came back to where it began. Draw walks the pieces in enum order and asks Shows, ColorOf,
 * SpriteOf and ScaleOf about them, sending one quad per visible piece. Several tables are indexed
 * by the enum, so a change to its order must be carried into them.
 */
#include "board/grid_cell.hpp"

#include "engine/tween/tween_manager.hpp"
#include "engine/ui/quad_emit.hpp"
#include "engine/ui/ui_builder.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;
using Metrics = BoardArtMetrics;
using Piece = GridCell::Piece;

// Side of the cell in layout units; line, border and symbol sizes are derived from it.
constexpr float kCellUnits = 100.0f;
constexpr float kCellPixels = 128.0f;  // the pictures of the template's end points
constexpr float kLine = kCellUnits * Metrics::kGridLine * 0.5f;
// Full thickness, unlike kLine: the outline is drawn only by the open cell next to a blank one, so
// no second half comes from the other side.
constexpr float kBorder = kCellUnits * Metrics::kBorder;

// Where a piece sits in the cell, as a layout rectangle would place it (anchors, pivot, size
// delta, anchored position); the grid lines sit in a group stretched over the cell.
struct Place {
  ui::Vec2 anchorMin;
  ui::Vec2 anchorMax;
  ui::Vec2 pivot;
  ui::Vec2 size;
  ui::Vec2 position;
};

// Stretched over the parent (its edges at offset 0).
constexpr Place kFull{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-0.0f, -0.0f}, {0, 0}};

// The pivot decides on which side of the anchored edge the strip falls. A pivot equal to the
// anchor keeps it inside the cell, as for topLine (anchor y 1, pivot y 1); the opposite pivot
// pushes it outside, as for topBorder (anchor y 1, pivot y 0).
constexpr Place Edge(ui::Vec2 anchorMin, ui::Vec2 anchorMax, ui::Vec2 pivot, ui::Vec2 size) {
  return Place{anchorMin, anchorMax, pivot, size, {0, 0}};
}

// In Piece order. Each neighbour draws half of a grid line on its side of the shared edge; the outline
// lies outside the cell, so neighbouring outlines join into one frame.
constexpr Place kPlaces[GridCell::kPieceCount] = {
    kFull,                                             // background
    kFull,                                             // placed
    Edge({0, 1}, {1, 1}, {0.5f, 1}, {0, kLine}),       // topLine
    Edge({0, 0}, {1, 0}, {0.5f, 0}, {0, kLine}),       // bottomLine
    Edge({0, 0}, {0, 1}, {0, 0.5f}, {kLine, 0}),       // leftLine
    Edge({1, 0}, {1, 1}, {1, 0.5f}, {kLine, 0}),       // rightLine
    kFull,                                             // block
    kFull,                                             // straightVertical
    kFull,                                             // straightHorizontal
    kFull,                                             // unconnectedTop
    kFull,                                             // unconnectedBottom
    kFull,                                             // unconnectedLeft
    kFull,                                             // unconnectedRight
    kFull,                                             // cornerTopLeft
    kFull,                                             // cornerTopRight
    kFull,                                             // cornerBottomLeft
    kFull,                                             // cornerBottomRight
    kFull,                                             // endUnConnected
    kFull,                                             // endTop
    kFull,                                             // endBottom
    kFull,                                             // endLeft
    kFull,                                             // endRight
    kFull,                                             // endSymbol: placed by the state
    Edge({0, 1}, {1, 1}, {0.5f, 0}, {0, kBorder}),     // topBorder
    Edge({0, 0}, {1, 0}, {0.5f, 1}, {0, kBorder}),     // bottomBorder
    Edge({0, 0}, {0, 1}, {1, 0.5f}, {kBorder, 0}),     // leftBorder
    Edge({1, 0}, {1, 1}, {0, 0.5f}, {kBorder, 0}),     // rightBorder
    Edge({0, 1}, {0, 1}, {1, 0}, {kBorder, kBorder}),  // topLeftCorner
    Edge({1, 1}, {1, 1}, {0, 0}, {kBorder, kBorder}),  // topRightCorner
    Edge({0, 0}, {0, 0}, {1, 1}, {kBorder, kBorder}),  // bottomLeftCorner
    Edge({1, 0}, {1, 0}, {0, 1}, {kBorder, kBorder}),  // bottomRightCorner
};

// Indexed by Piece, so the order must follow the enum. A name left out at the end would compile
// and leave a null pointer in its slot.
constexpr const char* kNames[GridCell::kPieceCount] = {"background",
                                                       "placed",
                                                       "topLine",
                                                       "bottomLine",
                                                       "leftLine",
                                                       "rightLine",
                                                       "block",
                                                       "straightVertical",
                                                       "straightHorizontal",
                                                       "unconnectedTop",
                                                       "unconnectedBottom",
                                                       "unconnectedLeft",
                                                       "unconnectedRight",
                                                       "cornerTopLeft",
                                                       "cornerTopRight",
                                                       "cornerBottomLeft",
                                                       "cornerBottomRight",
                                                       "endUnConnected",
                                                       "endTop",
                                                       "endBottom",
                                                       "endLeft",
                                                       "endRight",
                                                       "endSymbol",
                                                       "topBorder",
                                                       "bottomBorder",
                                                       "leftBorder",
                                                       "rightBorder",
                                                       "topLeftCorner",
                                                       "topRightCorner",
                                                       "bottomLeftCorner",
                                                       "bottomRightCorner"};

// SetLineSegment pairs its flags with this list by index, so the two orders must change together.
// It differs from the drawing order: the end points come first here but are drawn after the
// straights, stubs and corners.
constexpr std::array<Piece, 15> kLineSegmentPieces = {
    Piece::endUnConnected,    Piece::endTop,           Piece::endBottom,          Piece::endLeft,
    Piece::endRight,          Piece::straightVertical, Piece::straightHorizontal, Piece::unconnectedTop,
    Piece::unconnectedBottom, Piece::unconnectedLeft,  Piece::unconnectedRight,   Piece::cornerTopLeft,
    Piece::cornerTopRight,    Piece::cornerBottomLeft, Piece::cornerBottomRight};

// The 31 pieces take bits 0 to 30 of the mask. A 32nd piece would still fit here, but kInitiallyOn
// would then shift a 32-bit value by 32, which is undefined.
constexpr std::uint32_t BitOf(Piece piece) { return 1u << static_cast<unsigned>(piece); }

constexpr std::uint32_t PathBits() {
  std::uint32_t bits = 0;
  for (Piece piece : kLineSegmentPieces) bits |= BitOf(piece);
  return bits;
}

// Covers bits 7 to 21, the straights, stubs, corners and end points; the symbol at bit 22 is not
// part of it.
constexpr std::uint32_t kPathBits = PathBits();
// The pieces that also depend on state_.gridLines, so they can be switched on and still not show.
constexpr std::uint32_t kGridLineBits =
    BitOf(Piece::topLine) | BitOf(Piece::bottomLine) | BitOf(Piece::leftLine) | BitOf(Piece::rightLine);
// Switched on in a new cell, as the images of a cell start: everything but the path, the tint and the symbol.
constexpr std::uint32_t kInitiallyOn =
    ((1u << GridCell::kPieceCount) - 1) & ~kPathBits & ~BitOf(Piece::placed) & ~BitOf(Piece::endSymbol);

// What a layout rectangle placed by `place` inside `parent` draws in: the same sums in the same
// order as LayoutRect, so the quads are those its image would send.
struct PieceFrame {
  // Relative to the pivot, which lies at the origin, so a scale in `screen` grows or shrinks the
  // piece about its pivot.
  ui::Rectangle rect;
  ui::Affine2 screen;
};

// Example: topLine in an area from -50 to 50 on both axes gets width 100 * 1 + 0 = 100 and height
// 100 * 0 + kLine. Its rectangle starts at (-50, -kLine) from the pivot, the pivot lands at (0,
// 50), and the strip fills y from 50 - kLine to 50, just inside the top edge.
PieceFrame PlaceIn(const ui::Rectangle& area, const ui::Affine2& parentScreen, const Place& place, ui::Vec3 scale) {
  const float width = area.width * (place.anchorMax.x - place.anchorMin.x) + place.size.x;
  const float height = area.height * (place.anchorMax.y - place.anchorMin.y) + place.size.y;
  PieceFrame frame;
  frame.rect = ui::Rectangle{-place.pivot.x * width, -place.pivot.y * height, width, height};
  // The pivot's point in the parent: the anchor span is interpolated by the pivot, then the offset
  // is added. With equal anchors the span is zero and the pivot sits on the anchor itself.
  const float px = area.x + area.width * (place.anchorMin.x + (place.anchorMax.x - place.anchorMin.x) * place.pivot.x) +
                   place.position.x;
  const float py = area.y +
                   area.height * (place.anchorMin.y + (place.anchorMax.y - place.anchorMin.y) * place.pivot.y) +
                   place.position.y;
  frame.screen = parentScreen * ui::PlacementTransform(scale, ui::Vec3{}, {px, py});
  return frame;
}

// Opposite edges share one picture, as they differ only in their place. SpriteOf answers for the
// end points and the symbol before it comes here.
const BoardArt::SpritePtr& GroundSprite(Piece piece) {
  const BoardArt& art = BoardArt::Get();
  // Static because the function returns a reference, which must outlive the call even when there
  // is no picture.
  static const BoardArt::SpritePtr none;
  switch (piece) {
    case Piece::background:
      return art.cell;
    case Piece::placed:
      return art.placed;
    case Piece::topLine:
    case Piece::bottomLine:
      return art.gridLineHorizontal;
    case Piece::leftLine:
    case Piece::rightLine:
      return art.gridLineVertical;
    case Piece::block:
      return art.block;
    case Piece::straightVertical:
      return art.straightVertical;
    case Piece::straightHorizontal:
      return art.straightHorizontal;
    case Piece::unconnectedTop:
      return art.stubTop;
    case Piece::unconnectedBottom:
      return art.stubBottom;
    case Piece::unconnectedLeft:
      return art.stubLeft;
    case Piece::unconnectedRight:
      return art.stubRight;
    case Piece::cornerTopLeft:
      return art.cornerTopLeft;
    case Piece::cornerTopRight:
      return art.cornerTopRight;
    case Piece::cornerBottomLeft:
      return art.cornerBottomLeft;
    case Piece::cornerBottomRight:
      return art.cornerBottomRight;
    case Piece::topBorder:
    case Piece::bottomBorder:
      return art.borderHorizontal;
    case Piece::leftBorder:
    case Piece::rightBorder:
      return art.borderVertical;
    case Piece::topLeftCorner:
      return art.borderTopLeft;
    case Piece::topRightCorner:
      return art.borderTopRight;
    case Piece::bottomLeftCorner:
      return art.borderBottomLeft;
    case Piece::bottomRightCorner:
      return art.borderBottomRight;
    default:
      return none;  // the end points and the symbol are the cell's own
  }
}

bool IsPathPiece(Piece piece) { return (kPathBits & BitOf(piece)) != 0; }

}  // namespace

const std::array<Piece, 15>& GridCell::LineSegmentPieces() { return kLineSegmentPieces; }

// There is no range check: the piece must be one of the enumerators.
const char* GridCell::Name(Piece piece) { return kNames[static_cast<std::size_t>(piece)]; }

// The build function gives a cell that still needs Setup: until then the block and the whole
// outline are switched on, whatever the neighbours are.
engine::Template GridCell::MakeTemplate() {
  return engine::Template("GridCell", [] {
    auto root = ui::MakeRect("GridCell");
    ui::Centre(ui::RectOf(*root), {kCellUnits, kCellUnits});
    GridCell& cell = root->AddComponent<GridCell>();
    cell.SetRaycastTarget(false);  // the board as a whole takes the pointer
    cell.state_.enabled = kInitiallyOn;
    // The circle until the layout applies the selected shape.
    cell.ApplyEndPointSprites(EndPointShapes::Info(0, kCellPixels));
    return root;
  });
}

engine::ui::LayoutRect& GridCell::RectT() const { return ui::RectOf(Object()); }

// Setters may call this several times for one change of look; in a batch that costs nothing, since
// EndBatch compares whole states instead of counting calls.
void GridCell::Changed() {
  if (!batching_) SetDirty();
}

// Leaves early when the bit already has the wanted value, so repeating a Setup with the same
// arguments asks for no redraw.
void GridCell::Enable(Piece piece, bool on) {
  const std::uint32_t bits = on ? state_.enabled | Bit(piece) : state_.enabled & ~Bit(piece);
  if (bits == state_.enabled) return;
  state_.enabled = bits;
  Changed();
}

// Replaces the whole set of path pieces in one step, so pieces of the previous line cannot linger.
// `pieces` must hold path bits only: it is not masked, and a foreign bit would switch on another
// piece that a later call here would not switch off.
void GridCell::SetPathPieces(std::uint32_t pieces) {
  const std::uint32_t bits = (state_.enabled & ~kPathBits) | pieces;
  if (bits == state_.enabled) return;
  state_.enabled = bits;
  Changed();
}

// Each side of an open cell gets either a border, where the neighbour is blank, or a grid line,
// where it is not. With blanks above and to the left, the cell shows topBorder, leftBorder,
// topLeftCorner, bottomLine and rightLine. The path, tint and symbol are left as they were.
void GridCell::Setup(bool isBlank, bool isBlock, bool topBlank, bool bottomBlank, bool leftBlank, bool rightBlank) {
  const bool open = !isBlank;
  Enable(Piece::background, open);
  Enable(Piece::block, isBlock);
  // A block hides its grid lines through the group switch. The four bits are still set below and
  // simply do not show, while the outline remains visible.
  if (state_.gridLines != !isBlock) {
    state_.gridLines = !isBlock;
    Changed();
  }
  Enable(Piece::topBorder, open && topBlank);
  Enable(Piece::bottomBorder, open && bottomBlank);
  Enable(Piece::leftBorder, open && leftBlank);
  Enable(Piece::rightBorder, open && rightBlank);
  Enable(Piece::topLine, !isBlank && !topBlank);
  Enable(Piece::bottomLine, !isBlank && !bottomBlank);
  Enable(Piece::leftLine, !isBlank && !leftBlank);
  Enable(Piece::rightLine, !isBlank && !rightBlank);
  // The borders lie outside the cell and end at its corners, so where two of them meet a square
  // gap is left, which this piece fills. One blank side alone leaves no such gap.
  Enable(Piece::topLeftCorner, open && topBlank && leftBlank);
  Enable(Piece::topRightCorner, open && topBlank && rightBlank);
  Enable(Piece::bottomLeftCorner, open && bottomBlank && leftBlank);
  Enable(Piece::bottomRightCorner, open && bottomBlank && rightBlank);
}

// The flags name the sides the line leaves through. A path cell with top and left shows
// cornerTopLeft, one with top alone shows unconnectedTop, and one with no side shows nothing. An
// end cell with no side shows the lone dot. The conditions are not exclusive: top, bottom and left
// together give straightVertical, cornerTopLeft and cornerBottomLeft.
void GridCell::SetLineSegment(bool isLineEnd, bool top, bool bottom, bool left, bool right) {
  const bool none = !top && !bottom && !left && !right;
  const bool path = !isLineEnd;
  // In LineSegmentPieces() order.
  const bool shown[15] = {isLineEnd && none,
                          isLineEnd && top,
                          isLineEnd && bottom,
                          isLineEnd && left,
                          isLineEnd && right,
                          path && top && bottom,
                          path && left && right,
                          path && top && !bottom && !left && !right,
                          path && bottom && !top && !left && !right,
                          path && left && !top && !bottom && !right,
                          path && right && !top && !bottom && !left,
                          path && top && left,
                          path && top && right,
                          path && bottom && left,
                          path && bottom && right};
  // Gathered first and handed over once, so an unchanged shape is recognised by a single
  // comparison.
  std::uint32_t pieces = 0;
  for (std::size_t i = 0; i < kLineSegmentPieces.size(); ++i) {
    if (shown[i]) pieces |= BitOf(kLineSegmentPieces[i]);
  }
  SetPathPieces(pieces);
}

void GridCell::SetColor(platform::Rgba color) {
  // Stored ahead of the early return because this public field can be set from outside and may
  // differ from the path colour.
  activeColor = color;
  if (state_.pathColor == color) return;
  state_.pathColor = color;
  Changed();
}

void GridCell::SetPlaced(platform::Rgba placedColor) {
  // Takes red, green and blue from the argument and alpha from the state, so the alpha passed in
  // has no effect.
  const platform::Rgba tint{placedColor.r, placedColor.g, placedColor.b, state_.placedColor.a};
  Enable(Piece::placed, true);
  if (state_.placedColor == tint) return;
  state_.placedColor = tint;
  Changed();
}

// Colours, scales and the symbol's place survive, so the next line shown here starts with them
// unless they are set again.
void GridCell::ClearLineSegment() {
  SetPathPieces(0);
  Enable(Piece::placed, false);
  Enable(Piece::endSymbol, false);
  if (state_.symbol != nullptr) {
    // Hiding the symbol would be enough for the eye; the reset also gives up this cell's share of
    // the picture.
    state_.symbol.reset();
    Changed();
  }
}

// The picture, the switch and the ink are compared separately, so a new ink alone is enough to
// cause a redraw.
void GridCell::SetEndSymbol(const BoardArt::SpritePtr& symbol, platform::Rgba ink) {
  if (state_.symbol != symbol) {
    state_.symbol = symbol;
    Changed();
  }
  Enable(Piece::endSymbol, symbol != nullptr);
  if (!(state_.symbolInk == ink)) {
    state_.symbolInk = ink;
    Changed();
  }
}

// Affects endUnConnected only. The tween of GridAnimation writes through here too, so a value set
// while that tween runs is overwritten by its next step.
void GridCell::SetDotScale(engine::ui::Vec3 scale) {
  if (state_.dotScale == scale) return;
  state_.dotScale = scale;
  Changed();
}

// Batches do not nest: a second call keeps the first snapshot, and the first EndBatch closes the
// batch.
void GridCell::BeginBatch() {
  if (batching_) return;
  batching_ = true;
  batchStart_ = state_;
}

void GridCell::EndBatch() {
  if (!batching_) return;
  batching_ = false;
  // Clearing a cell and then setting the same line, colour and tint again ends in an equal state,
  // and no redraw follows.
  if (!(state_ == batchStart_)) SetDirty();
  // The snapshot would otherwise keep the old symbol's picture alive until the next batch.
  batchStart_.symbol.reset();
}

// Both scales drop to 0 at once, so the path is invisible during the 0.25 s delay. They then grow
// evenly for 0.15 s, passing 0.5 at 0.325 s and reaching full size at 0.4 s. The tint and the
// symbol are not scaled.
void GridCell::GridAnimation() {
  SetDotScale(engine::ui::Vec3{0, 0, 0});
  if (!(state_.pathScale == engine::ui::Vec3{0, 0, 0})) {
    state_.pathScale = engine::ui::Vec3{0, 0, 0};
    Changed();
  }
  auto& tweens = engine::tween::Manager();
  tweens
      .To(
          *this, [this] { return state_.dotScale; }, [this](const ui::Vec3& s) { SetDotScale(s); }, ui::Vec3{1, 1, 1},
          0.15f)
      .SetEase(engine::tween::Ease::Linear)
      .SetDelay(0.25f);
  // A second tween, because the lone dot keeps a scale of its own that SetDotScale can change
  // without touching the rest of the path.
  tweens
      .To(
          *this, [this] { return state_.pathScale; },
          [this](const ui::Vec3& s) {
            if (state_.pathScale == s) return;
            state_.pathScale = s;
            Changed();
          },
          ui::Vec3{1, 1, 1}, 0.15f)
      .SetEase(engine::tween::Ease::Linear)
      .SetDelay(0.25f);
}

void GridCell::ApplyEndPointSprites(const ShapesInfo& shape) {
  // In the order of state_.ends, which is also the enum order that SpriteOf counts on. Pointers
  // avoid copying the shared pointers just to compare them.
  const BoardArt::SpritePtr* sprites[5] = {&shape.endUnConnected, &shape.endTop, &shape.endBottom, &shape.endLeft,
                                           &shape.endRight};
  for (std::size_t i = 0; i < state_.ends.size(); ++i) {
    if (state_.ends[i] == *sprites[i]) continue;
    state_.ends[i] = *sprites[i];
    Changed();
  }
}

// Turns fractions with y down into units from the centre with y up. A centre of (0.5, 0.25) with
// side 0.4 becomes position (0, 25) and side 40: a quarter down from the top is 25 units above the
// middle.
void GridCell::PlaceEndSymbol(platform::Vec2 centre, float side) {
  const float units = side * kCellUnits;
  const platform::Vec2 position{(centre.x - 0.5f) * kCellUnits, (0.5f - centre.y) * kCellUnits};
  if (state_.symbolSide == units && state_.symbolCentre == position) return;
  state_.symbolSide = units;
  state_.symbolCentre = position;
  Changed();
}

// The final word on visibility, and the test Draw uses. Enabled alone is not enough for the grid
// lines, which need their group, or for the symbol, which needs a picture.
bool GridCell::Shows(Piece piece) const {
  if (!Enabled(piece)) return false;
  if ((kGridLineBits & Bit(piece)) != 0 && !state_.gridLines) return false;
  return piece != Piece::endSymbol || state_.symbol != nullptr;
}

const BoardArt::SpritePtr& GridCell::SpriteOf(Piece piece) const {
  if (piece >= Piece::endUnConnected && piece <= Piece::endRight) {
    // Works because the five end points are consecutive in the enum: endLeft is 20 and
    // endUnConnected 17, giving ends[3].
    return state_.ends[static_cast<std::size_t>(piece) - static_cast<std::size_t>(Piece::endUnConnected)];
  }
  if (piece == Piece::endSymbol) return state_.symbol;
  return GroundSprite(piece);
}

// The end points count as path pieces and take the line's colour; ground, block, grid lines and
// outline stay white, leaving the tint in Draw as their only colouring.
platform::Rgba GridCell::ColorOf(Piece piece) const {
  if (piece == Piece::placed) return state_.placedColor;
  if (piece == Piece::endSymbol) return state_.symbolInk;
  if (IsPathPiece(piece)) return state_.pathColor;
  return ui::kWhite;
}

engine::ui::Vec3 GridCell::ScaleOf(Piece piece) const {
  // Must come before the path test, because the dot is a path piece as well and would otherwise
  // get pathScale.
  if (piece == Piece::endUnConnected) return state_.dotScale;
  if (IsPathPiece(piece)) return state_.pathScale;
  return engine::ui::Vec3{1, 1, 1};
}

void GridCell::Draw(engine::ui::DrawContext& context, const engine::ui::LayoutFrame& frame, float groupAlpha) {
  const platform::Rgba tint = TransitionTint();
  // The grid lines' group is stretched over the cell, as their images' parent was.
  const PieceFrame lines = PlaceIn(frame.rect, frame.screen, kFull, ui::Vec3{1, 1, 1});
  for (std::size_t i = 0; i < kPieceCount; ++i) {
    const auto piece = static_cast<Piece>(i);
    if (!Shows(piece)) continue;
    const platform::Rgba c = ColorOf(piece);
    // Alpha is a product of three factors: a tint piece at 0.5 under a group at 0.5 is drawn at
    // 0.25 when the transition tint is opaque.
    const platform::Rgba color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * groupAlpha};
    // Skipped before its texture is looked up, so a fully transparent piece costs no quad.
    if (color.a <= 0.0f) continue;
    const platform::TextureId texture = ui::SpriteTexture(context, SpriteOf(piece));
    const bool onLines = (kGridLineBits & Bit(piece)) != 0;
    // A copy, since the symbol's table entry is only a placeholder that is replaced from the state
    // below.
    Place place = kPlaces[i];
    if (piece == Piece::endSymbol) {
      place =
          Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {state_.symbolSide, state_.symbolSide}, state_.symbolCentre};
    }
    const PieceFrame at = onLines ? PlaceIn(lines.rect, lines.screen, place, ScaleOf(piece))
                                  : PlaceIn(frame.rect, frame.screen, place, ScaleOf(piece));
    ui::EmitRect(context.renderer, at.screen, at.rect, 0, 0, 1, 1, color, texture);
  }
}

}  // namespace Korb::Pintara
