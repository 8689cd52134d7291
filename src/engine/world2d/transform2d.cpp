/*
 * Turns local positions, scales and rotations into world matrices, computed on demand. A change
 * anywhere moves one shared placement revision on, and a matrix is rebuilt only when read with an
 * older stamp. No transform therefore has to find and notify its descendants.
 */
#include "engine/world2d/transform2d.hpp"

#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/world2d/world_revisions.hpp"

namespace engine::world2d {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
// Lives at namespace scope because WorldMatrixOf hands out a reference to it.
const Affine2 kIdentity{};

// The search starts at the parent, since starting at the object itself would find its own
// transform again.
const Transform2D* ParentTransform(const SceneObject& object) {
  const SceneObject* parent = object.Parent();
  return parent != nullptr ? TransformOf(*parent) : nullptr;
}

}  // namespace

Transform2D* TransformOf(const SceneObject& object) { return object.GetComponentInParent<Transform2D>(); }

const Affine2& WorldMatrixOf(const SceneObject& object) {
  const Transform2D* transform = TransformOf(object);
  return transform != nullptr ? transform->WorldMatrix() : kIdentity;
}

void Transform2D::SetLocalPosition(Vec3 position) {
  if (position == localPosition_) return;
  localPosition_ = position;
  WorldRevisions::PlacementsChanged();
}

Vec3 Transform2D::Position() const {
  const Affine2& m = WorldMatrix();
  return {m.tx, m.ty, WorldZ()};
}

void Transform2D::SetPosition(Vec3 position) {
  const Transform2D* parent = ParentTransform(Object());
  Vec2 local{position.x, position.y};
  float z = position.z;
  if (parent != nullptr) {
    // With an unturned, unscaled parent at (2,0), world (5,1) becomes local (3,1). A parent
    // squashed flat has no inverse, so the local point falls back to the origin.
    local = parent->InverseTransformPoint(local);
    z -= parent->WorldZ();
  }
  SetLocalPosition({local.x, local.y, z});
}

Affine2 Transform2D::LocalMatrix() const {
  const Vec3 scale = Object().LocalScale();
  const float angle = Object().LocalRotation().z * kDegreesToRadians;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  // Scale applies first, then rotation, then the move. At 90 degrees with scale (2,1), local (1,0)
  // lands about (0,2) from the position.
  return Affine2{c * scale.x, s * scale.x, -s * scale.y, c * scale.y, localPosition_.x, localPosition_.y};
}

const Affine2& Transform2D::WorldMatrix() const {
  const std::uint64_t now = WorldRevisions::Placements();
  if (worldStamp_ == now) return world_;
  const Transform2D* parent = ParentTransform(Object());
  // The parent brings its own cache up to date first, so siblings read in the same revision reuse
  // its matrix.
  world_ = parent != nullptr ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
  worldStamp_ = now;
  return world_;
}

float Transform2D::WorldZ() const {
  float z = 0.0f;
  for (const Transform2D* t = this; t != nullptr; t = ParentTransform(t->Object())) z += t->localPosition_.z;
  return z;
}

Vec2 Transform2D::InverseTransformPoint(Vec2 world) const {
  Affine2 inverse;
  if (!WorldMatrix().Invert(inverse)) return {};
  return inverse.Apply(world);
}

// A transform added or removed changes the placement of everything under its object.
void Transform2D::Awake() { WorldRevisions::PlacementsChanged(); }
void Transform2D::OnDestroy() { WorldRevisions::PlacementsChanged(); }
// LocalMatrix also reads the object's scale and rotation, which change without passing through
// SetLocalPosition.
void Transform2D::OnTransformChanged() { WorldRevisions::PlacementsChanged(); }
void Transform2D::OnParentChanged() { WorldRevisions::PlacementsChanged(); }

}  // namespace engine::world2d
