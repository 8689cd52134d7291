#pragma once
// A box collider: a rectangle of `Size` centred on the offset in local space, turned, scaled (and
// skewed, under a turned parent with uneven scale) with its object.

#include "engine/world2d/collider2d.hpp"

namespace engine::world2d {

class BoxCollider2D : public Collider2D {
 public:
  [[nodiscard]] Vec2 Size() const { return size_; }
  /// Negative sides read as 0.
  void SetSize(Vec2 size);

  [[nodiscard]] Kind ShapeKind() const override { return Kind::Polygon; }
  void WorldOutline(std::vector<Vec2>& out) const override;

 protected:
  [[nodiscard]] Bounds2D ComputeBounds(const Affine2& toWorld) const override;
  [[nodiscard]] bool Covers(Vec2 world, const Placement& placement) const override;

 private:
  Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine::world2d
