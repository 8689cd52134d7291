#pragma once
// The pieces a line renderer draws: a quad per segment, a fan filling the outer side of every
// corner (round, or a bevel), and round ends. Where a corner is gentle enough, the two segments
// meet at the point where their inner edges cross and the fan spreads from there, so nothing is
// covered twice (a see-through line shows no darker seams); at a sharp turn the segments keep their
// square ends and overlap on the inner side instead. Either way nothing is left uncovered within
// half the width of the polyline.
//
// Updates are incremental: a piece depends on the points up to two away from it, so changing point
// i (appending one changes the last) redraws from the segment two before it. A line whose width
// or colour changes along it is redrawn whole, as a new point moves every fraction of its length.
// Points closer than kSamePoint to the previous one are skipped.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/vec3.hpp"
#include "engine/world2d/line_style.hpp"
#include "engine/world2d/vec2_math.hpp"

namespace engine::world2d {

struct LinePiece {
  Vec2 corners[4];  // a triangle repeats its last corner
  platform::Rgba color;
  bool triangle = false;
};

class LineMesh {
 public:
  static constexpr float kSamePoint = 1e-4f;
  static constexpr std::size_t kUnchanged = static_cast<std::size_t>(-1);

  /// Brings the pieces up to `points` in `style`, where points before `changedFrom` are those of
  /// the last update (kUnchanged: none changed).
  void Update(std::span<const Vec3> points, const LineStyle& style, std::size_t changedFrom);

  [[nodiscard]] const std::vector<LinePiece>& Pieces() const { return pieces_; }
  /// Pieces made by the last update; the others were kept from before it.
  [[nodiscard]] std::size_t PiecesRebuilt() const { return rebuilt_; }

 private:
  struct Vertex {
    Vec2 p;
    float along = 0.0f;  // length of the polyline up to here
    std::size_t source = 0;
  };
  struct Segment {
    Vec2 dir;   // unit
    Vec2 left;  // dir turned a quarter counter-clockwise
    float length = 0.0f;
  };
  struct Joint {
    bool corner = false;    // a turn between two segments
    bool leftTurn = false;  // the inner side is the left one
    bool meets = false;     // the inner edges meet at `inner`
    Vec2 inner;
    float turn = 0.0f;  // radians, 0..pi
    float halfWidth = 0.0f;
  };

  [[nodiscard]] float HalfWidthAt(std::size_t vertex) const;
  [[nodiscard]] platform::Rgba ColorAt(float along) const;
  [[nodiscard]] Joint JointAt(std::size_t vertex) const;
  void EmitSegment(std::size_t segment, const Joint& start, const Joint& end);
  /// The points of an arc round `pivot` from pivot + from, turning by `angle` in `steps`, to `to`.
  void ArcPoints(Vec2 pivot, Vec2 from, float angle, int steps, Vec2 to);
  /// Triangles from `apex` to each pair of neighbouring arc points from `firstArcPoint` on.
  void EmitFan(Vec2 apex, std::size_t firstArcPoint, platform::Rgba color);
  void EmitCorner(std::size_t vertex, const Joint& joint);
  void EmitCap(std::size_t vertex, Vec2 from);
  void EmitTriangle(Vec2 a, Vec2 b, Vec2 c, platform::Rgba color);

  LineStyle style_;
  bool styleKnown_ = false;
  std::vector<Vertex> vertices_;
  std::vector<Segment> segments_;
  std::vector<std::size_t> segmentStart_;  // where each segment's pieces begin
  std::vector<LinePiece> pieces_;
  std::vector<Vec2> arc_;  // scratch
  std::size_t rebuilt_ = 0;
};

}  // namespace engine::world2d
