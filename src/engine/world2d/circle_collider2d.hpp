#pragma once
// A circle collider. Scaled objects keep it a circle: its radius grows with the larger of the
// object's two world scales.

#include "engine/world2d/collider2d.hpp"

namespace engine::world2d {

class CircleCollider2D : public Collider2D {
 public:
  [[nodiscard]] float Radius() const { return radius_; }
  /// Negative radii read as 0 (a circle that covers nothing).
  void SetRadius(float radius);

  [[nodiscard]] Kind ShapeKind() const override { return Kind::Circle; }
  void WorldCircle(Vec2& center, float& radius) const override;

 protected:
  [[nodiscard]] Bounds2D ComputeBounds(const Affine2& toWorld) const override;
  [[nodiscard]] bool Covers(Vec2 world, const Placement& placement) const override;

 private:
  void Place(const Affine2& toWorld, Vec2& center, float& radius) const;

  float radius_ = 0.5f;
};

}  // namespace engine::world2d
