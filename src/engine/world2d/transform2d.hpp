#pragma once
// Where a world object is: a local position in its parent's space, with the object's own scale and
// rotation (every scene object has them; rotation about z turns it in the plane). The world place
// of an object composes the transforms of the object and of every ancestor that has one; an
// ancestor without a Transform2D adds nothing (a plain grouping object: its scale and rotation are
// not read, and moving it to another parent is not noticed), so give every object of the world tree
// one (the world builders do).
//
// Matrices are cached and recomputed only after a placement anywhere changed (WorldRevisions), so
// reading them in queries and drawing costs next to nothing while the world stands still.
//
// z is kept for the casual mode's positions (x, y, 0) and summed down the tree; nothing draws or
// hits by it.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/vec3.hpp"
#include "engine/ui/ui_geometry.hpp"
#include "engine/world2d/vec2_math.hpp"

namespace engine::world2d {

using Affine2 = engine::ui::Affine2;

class Transform2D : public Component {
 public:
  [[nodiscard]] Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position);
  /// The position in world units.
  [[nodiscard]] Vec3 Position() const;
  /// Places the object at a world position, whatever its parents' placement.
  void SetPosition(Vec3 position);

  /// Local space (of this object) to world space.
  [[nodiscard]] const Affine2& WorldMatrix() const;
  [[nodiscard]] Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
  /// World space to this object's local space; the origin when the object is squashed flat.
  [[nodiscard]] Vec2 InverseTransformPoint(Vec2 world) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnTransformChanged() override;
  void OnParentChanged() override;

 private:
  [[nodiscard]] Affine2 LocalMatrix() const;
  [[nodiscard]] float WorldZ() const;

  Vec3 localPosition_{};
  mutable Affine2 world_;
  mutable std::uint64_t worldStamp_ = 0;  // the placement revision world_ was computed at
};

/// The world matrix of the nearest Transform2D at or above `object`; identity when there is none.
[[nodiscard]] const Affine2& WorldMatrixOf(const SceneObject& object);
/// The nearest Transform2D at or above `object`, or null.
[[nodiscard]] Transform2D* TransformOf(const SceneObject& object);

}  // namespace engine::world2d
