#pragma once
// How a picture is cut into 3 × 3 jigsaw pieces: every inner edge carries one round knob, on the
// piece at one side of it (a tab) and cut out of the piece at the other (a blank), so the pieces
// fit into each other exactly. Which side and where along the edge the knob sits come from a seed,
// so each picture has its own cut. Shapes are signed distances in picture units (y down, negative
// inside); pieces are numbered row by row from the top-left.

#include <array>
#include <cstdint>

#include "platform/geometry.hpp"

namespace Korb::Pintara::jigsaw_art {

enum class EdgeKind : std::uint8_t { Flat, Tab, Blank };
/// The sides of a piece, in this order.
enum class Side : std::uint8_t { Top, Right, Bottom, Left };

class JigsawCut {
 public:
  static constexpr int kRows = 3;
  static constexpr int kColumns = 3;
  static constexpr int kPieces = kRows * kColumns;

  JigsawCut(float width, float height, std::uint32_t seed);

  [[nodiscard]] float Width() const { return width_; }
  [[nodiscard]] float Height() const { return height_; }
  /// The piece's cell of the grid (without its tabs).
  [[nodiscard]] platform::RectF Cell(int piece) const;
  /// The cell grown past each side where a knob of this piece sticks out.
  [[nodiscard]] platform::RectF Bounds(int piece) const;
  [[nodiscard]] EdgeKind SideKind(int piece, Side side) const;
  /// Negative inside piece `piece`, the distance to its outline in picture units.
  [[nodiscard]] float Distance(int piece, platform::Vec2 p) const;
  /// How far a knob reaches past its edge.
  [[nodiscard]] float KnobReach() const { return knobCentre_ + knobRadius_; }

 private:
  struct Edge {
    bool towardsSecond = true;  // the knob belongs to the upper or left piece and reaches into the other
    float along = 0.5f;         // where along the edge, 0..1
  };
  // An inner edge of a piece, or null on the picture's border.
  [[nodiscard]] const Edge* EdgeAt(int piece, Side side) const;
  [[nodiscard]] int Neighbour(int piece, Side side) const;
  /// The knob of the edge at `side` of `piece`, with the half-plane of its owner, rounded where
  /// they meet: negative in the owner's half and in the knob.
  [[nodiscard]] float KnobRegion(int piece, Side side, platform::Vec2 p) const;

  // What Distance needs of each side of each piece, worked out once.
  struct SideGeometry {
    EdgeKind kind = EdgeKind::Flat;
    bool horizontal = true;  // a top or bottom side
    float line = 0.0f;       // its y (horizontal) or x
    float centre = 0.0f;     // where its knob sits along it
    int neighbour = -1;
  };
  void Prepare();

  float width_;
  float height_;
  float cellWidth_;
  float cellHeight_;
  float knobRadius_;
  float knobCentre_;  // from the edge to the knob's centre
  float neckHalfWidth_;
  float fillet_;
  // Horizontal edges (between rows r and r + 1, column c) at [r * kColumns + c], then vertical ones
  // (between columns c and c + 1, row r) at [kHorizontal + r * (kColumns - 1) + c].
  static constexpr int kHorizontal = (kRows - 1) * kColumns;
  std::array<Edge, kHorizontal + kRows*(kColumns - 1)> edges_{};
  std::array<std::array<SideGeometry, 4>, kPieces> sides_{};
};

}  // namespace Korb::Pintara::jigsaw_art
