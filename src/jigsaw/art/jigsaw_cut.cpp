/*
 * Cuts a picture into a grid of interlocking pieces and tells, as a signed distance, where a point
 * lies relative to a piece. The constructor scales the knob to the cell, draws a direction and a
 * position for each inner edge from the seed, and lets Prepare store what Distance needs per side.
 * Distance starts from the cell's rectangle and calls KnobRegion only close to a knob, adding the
 * result to the piece that owns the knob and cutting it out of the other. Both pieces read the
 * same Edge, which is why they fit.
 */
#include "jigsaw/art/jigsaw_cut.hpp"

#include <algorithm>
#include <cmath>

#include "jigsaw/art/scene_brush.hpp"

namespace Korb::Pintara::jigsaw_art {
namespace {

// Proportions of the knob to the shorter side of a cell, the classic jigsaw's: a head wider than
// its neck, reaching a third of the way into the neighbour.
constexpr float kKnobRadius = 0.13f;
constexpr float kKnobCentre = 0.19f;
constexpr float kNeckHalfWidth = 0.075f;
// Rounds the corner between neck and edge; kNeckRounding does the same between neck and head.
constexpr float kFillet = 0.05f;
constexpr float kNeckRounding = 0.05f;

}  // namespace

// The knob sizes read cellWidth_ and cellHeight_, so those two must stay declared before them in
// the class: members are initialised in declaration order.
JigsawCut::JigsawCut(float width, float height, std::uint32_t seed)
    : width_(width),
      height_(height),
      cellWidth_(width / kColumns),
      cellHeight_(height / kRows),
      knobRadius_(kKnobRadius * std::min(cellWidth_, cellHeight_)),
      knobCentre_(kKnobCentre * std::min(cellWidth_, cellHeight_)),
      neckHalfWidth_(kNeckHalfWidth * std::min(cellWidth_, cellHeight_)),
      fillet_(kFillet * std::min(cellWidth_, cellHeight_)) {
  SceneRandom random(seed);
  for (Edge& edge : edges_) {
    // Each edge takes two draws, direction first. Adding, dropping or swapping draws changes the
    // cut that a given seed produces.
    edge.towardsSecond = random.Range(0.0f, 1.0f) < 0.5f;
    edge.along = random.Range(0.42f, 0.58f);
  }
  // Runs last because it reads the edges just drawn.
  Prepare();
}

void JigsawCut::Prepare() {
  for (int piece = 0; piece < kPieces; ++piece) {
    const platform::RectF cell = Cell(piece);
    for (const Side side : {Side::Top, Side::Right, Side::Bottom, Side::Left}) {
      SideGeometry& geometry = sides_[static_cast<std::size_t>(piece)][static_cast<std::size_t>(side)];
      geometry.kind = SideKind(piece, side);
      geometry.neighbour = Neighbour(piece, side);
      geometry.horizontal = side == Side::Top || side == Side::Bottom;
      const Edge* edge = EdgeAt(piece, side);
      // A border side keeps line and centre at 0; Distance skips it by its Flat kind before using
      // them.
      if (edge == nullptr) continue;
      geometry.line = side == Side::Top      ? cell.y
                      : side == Side::Bottom ? cell.y + cell.h
                      : side == Side::Left   ? cell.x
                                             : cell.x + cell.w;
      geometry.centre = geometry.horizontal ? cell.x + edge->along * cell.w : cell.y + edge->along * cell.h;
    }
  }
}

platform::RectF JigsawCut::Cell(int piece) const {
  const int row = piece / kColumns;
  const int column = piece % kColumns;
  return {static_cast<float>(column) * cellWidth_, static_cast<float>(row) * cellHeight_, cellWidth_, cellHeight_};
}

// Gives -1 where the side lies on the picture's border. Piece 5 is row 1, column 2: its neighbours
// are 2 above, 8 below and 4 to the left, with none to the right.
int JigsawCut::Neighbour(int piece, Side side) const {
  const int row = piece / kColumns;
  const int column = piece % kColumns;
  switch (side) {
    case Side::Top:
      return row > 0 ? piece - kColumns : -1;
    case Side::Bottom:
      return row + 1 < kRows ? piece + kColumns : -1;
    case Side::Left:
      return column > 0 ? piece - 1 : -1;
    case Side::Right:
      return column + 1 < kColumns ? piece + 1 : -1;
  }
  return -1;
}

const JigsawCut::Edge* JigsawCut::EdgeAt(int piece, Side side) const {
  const int row = piece / kColumns;
  const int column = piece % kColumns;
  // Has to precede the index arithmetic, which would give a negative index for the top side of row
  // 0.
  if (Neighbour(piece, side) < 0) return nullptr;
  switch (side) {
    case Side::Top:
      return &edges_[static_cast<std::size_t>((row - 1) * kColumns + column)];
    case Side::Bottom:
      return &edges_[static_cast<std::size_t>(row * kColumns + column)];
    case Side::Left:
      // The two pieces at an edge reach the same entry: the left side of piece 5 gives 6 + 2 + 2 -
      // 1 = 9, and the right side of piece 4 gives 6 + 2 + 1 = 9.
      return &edges_[static_cast<std::size_t>(kHorizontal + row * (kColumns - 1) + column - 1)];
    case Side::Right:
      return &edges_[static_cast<std::size_t>(kHorizontal + row * (kColumns - 1) + column)];
  }
  return nullptr;
}

EdgeKind JigsawCut::SideKind(int piece, Side side) const {
  const Edge* edge = EdgeAt(piece, side);
  if (edge == nullptr) return EdgeKind::Flat;
  // The upper or left piece of an edge is its first.
  const bool first = side == Side::Bottom || side == Side::Right;
  // The two pieces differ in `first`, so one gets the tab and the other the blank whichever way
  // the edge points.
  return edge->towardsSecond == first ? EdgeKind::Tab : EdgeKind::Blank;
}

platform::RectF JigsawCut::Bounds(int piece) const {
  platform::RectF r = Cell(piece);
  const float reach = KnobReach();
  if (SideKind(piece, Side::Top) == EdgeKind::Tab) {
    // A tab at the top or left moves the origin as well as the size, so the opposite side stays in
    // place. Blanks cut into the cell and change nothing here.
    r.y -= reach;
    r.h += reach;
  }
  if (SideKind(piece, Side::Bottom) == EdgeKind::Tab) r.h += reach;
  if (SideKind(piece, Side::Left) == EdgeKind::Tab) {
    r.x -= reach;
    r.w += reach;
  }
  if (SideKind(piece, Side::Right) == EdgeKind::Tab) r.w += reach;
  return r;
}

// Needs a side with an inner edge, as the edge is dereferenced without a null check.
float JigsawCut::KnobRegion(int piece, Side side, platform::Vec2 p) const {
  const Edge* edge = EdgeAt(piece, side);
  const platform::RectF cell = Cell(piece);
  const bool first = side == Side::Bottom || side == Side::Right;
  // The owner's side of the edge is v < 0; u runs along the edge from the knob's centre.
  const bool ownedHere = edge->towardsSecond == first;
  // Makes v the same from either piece. With the edge at y = 100 and the upper piece as owner, a
  // point at y = 110 gives (110 - 100) * 1 from above and (100 - 110) * -1 from below, both 10.
  const float outward = ownedHere ? 1.0f : -1.0f;  // from this piece's side of the edge, towards the knob
  float u = 0.0f;
  float v = 0.0f;
  if (side == Side::Top || side == Side::Bottom) {
    const float y = side == Side::Top ? cell.y : cell.y + cell.h;
    u = p.x - (cell.x + edge->along * cell.w);
    v = (side == Side::Bottom ? p.y - y : y - p.y) * outward;
  } else {
    const float x = side == Side::Left ? cell.x : cell.x + cell.w;
    u = p.y - (cell.y + edge->along * cell.h);
    v = (side == Side::Right ? p.x - x : x - p.x) * outward;
  }
  const float head = std::sqrt(u * u + (v - knobCentre_) * (v - knobCentre_)) - knobRadius_;
  // The neck starts one fillet inside the owner's half and ends at the head's centre, so it
  // overlaps both shapes it joins.
  const float neck = engine::Painter::RoundedRectDistance(
      {u, v}, {-neckHalfWidth_, -fillet_, neckHalfWidth_ * 2, knobCentre_ + fillet_}, 0.0f);
  const float knob = field::SmoothUnion(head, neck, kNeckRounding * std::min(cellWidth_, cellHeight_));
  // v is itself the signed distance to the owner's half-plane.
  return field::SmoothUnion(v, knob, fillet_);
}

float JigsawCut::Distance(int piece, platform::Vec2 p) const {
  // An unknown piece reads as far outside everywhere, so it draws as nothing.
  if (piece < 0 || piece >= kPieces) return 1e9f;
  const platform::RectF cell = Cell(piece);
  float d = engine::Painter::RoundedRectDistance(p, cell, 0.0f);
  const float reach = KnobReach() + fillet_ + 2.0f;
  const float halfSpan = knobRadius_ + fillet_ + 2.0f;
  const auto& sides = sides_[static_cast<std::size_t>(piece)];
  for (std::size_t s = 0; s < sides.size(); ++s) {
    const SideGeometry& side = sides[s];
    if (side.kind == EdgeKind::Flat) continue;
    // Far from the knob its region is the plain half-plane, which the cell's own edge already is.
    const float along = side.horizontal ? p.x - side.centre : p.y - side.centre;
    const float across = side.horizontal ? p.y - side.line : p.x - side.line;
    if (std::fabs(along) > halfSpan || std::fabs(across) > reach) continue;
    const float region = KnobRegion(piece, static_cast<Side>(s), p);
    if (side.kind == EdgeKind::Tab) {
      // The part of the owner's region inside the neighbour's cell: the knob and its fillets.
      const float neighbour = engine::Painter::RoundedRectDistance(p, Cell(side.neighbour), 0.0f);
      // min joins the tab to the cell. Without the max, the owner's whole half-plane would be
      // joined as well.
      d = std::min(d, std::max(region, neighbour));
    } else {
      // Subtracts the same region the tab adds, so the two outlines coincide.
      d = std::max(d, -region);
    }
  }
  return d;
}

}  // namespace Korb::Pintara::jigsaw_art
