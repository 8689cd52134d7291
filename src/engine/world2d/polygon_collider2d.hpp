#pragma once
// A polygon collider: one closed outline of points in local space (the offset added), convex or
// not; a self-crossing outline covers every point it winds around (the non-zero rule), so a drawn
// ribbon that crosses itself still covers the crossing.
//
// The casual line rewrites its ribbon on every new point, so setting points is a copy (or a move)
// and one pass for the bounding box; nothing else is prepared until a query needs it.

#include <span>
#include <vector>

#include "engine/world2d/collider2d.hpp"

namespace engine::world2d {

class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D();

  [[nodiscard]] const std::vector<Vec2>& Points() const { return points_; }
  [[nodiscard]] std::size_t PointCount() const { return points_.size(); }
  void SetPoints(std::span<const Vec2> points);
  void SetPoints(std::vector<Vec2>&& points);
  /// The local box around the points (offset included); empty for fewer than three points.
  [[nodiscard]] Bounds2D LocalBounds() const;

  [[nodiscard]] Kind ShapeKind() const override { return Kind::Polygon; }
  void WorldOutline(std::vector<Vec2>& out) const override;

 protected:
  [[nodiscard]] Bounds2D ComputeBounds(const Affine2& toWorld) const override;
  [[nodiscard]] bool Covers(Vec2 world, const Placement& placement) const override;

 private:
  void PointsChanged();

  std::vector<Vec2> points_;
  Bounds2D pointBounds_;  // of the points alone
};

}  // namespace engine::world2d
