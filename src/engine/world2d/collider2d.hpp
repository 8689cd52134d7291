#pragma once
// The base of the 2D colliders: a shape in its object's local space (placed by the object's
// Transform2D) that point and overlap queries (Physics2D) test against while the collider is
// enabled on an active object.
//
// Which collider is "on top" where several cover a point: the higher Order wins; at equal order
// the collider that was enabled earlier wins, so a shape being built while the player draws (the
// casual line, enabled last) never hides what was in the world before it. Scene code usually gives
// a collider the sorting order of what its object draws.
//
// World placement and bounds are cached and recomputed only after the shape or a placement in the
// world changed, so a query over colliders that stand still costs a bounds test each.

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/world2d/bounds2d.hpp"
#include "engine/world2d/transform2d.hpp"

namespace engine::world2d {

class Collider2D : public Component {
 public:
  Collider2D() = default;
  ~Collider2D() override;

  enum class Kind : std::uint8_t { Circle, Polygon };

  /// Higher is on top for point queries.
  [[nodiscard]] int Order() const { return order_; }
  void SetOrder(int order) { order_ = order; }
  /// Shifts the shape in local space.
  [[nodiscard]] Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  /// The world box around the shape; empty for a shape without area.
  [[nodiscard]] const Bounds2D& WorldBounds() const { return Placed().bounds; }
  /// Whether the shape covers the world point (edges included).
  [[nodiscard]] bool OverlapPoint(Vec2 world) const;

  /// Circles overlap as circles; boxes and polygons as their world outlines.
  [[nodiscard]] virtual Kind ShapeKind() const = 0;
  /// For circles: the world centre and radius.
  virtual void WorldCircle(Vec2& center, float& radius) const;
  /// For boxes and polygons: the outline's corners in world space, in order.
  virtual void WorldOutline(std::vector<Vec2>& out) const;

  /// Grows each time the collider is enabled; a smaller number was enabled earlier.
  [[nodiscard]] std::uint64_t EnableSequence() const { return enableSequence_; }
  /// Whether `a` is above `b` for point queries (see the order above).
  [[nodiscard]] static bool IsAbove(const Collider2D& a, const Collider2D& b);

 protected:
  struct Placement {
    Affine2 toWorld;
    Affine2 toLocal;
    bool invertible = false;
    Bounds2D bounds;
  };

  /// The world bounds of the shape under `toWorld`.
  [[nodiscard]] virtual Bounds2D ComputeBounds(const Affine2& toWorld) const = 0;
  /// Whether the shape covers a world point that is inside its bounds.
  [[nodiscard]] virtual bool Covers(Vec2 world, const Placement& placement) const = 0;
  /// The shape changed: the cached placement is computed again at the next query.
  void ShapeChanged() { ++shapeRevision_; }
  [[nodiscard]] const Placement& Placed() const;

  void OnEnable() final;
  void OnDisable() final;

 private:
  int order_ = 0;
  Vec2 offset_{};
  std::uint64_t enableSequence_ = 0;
  std::uint64_t shapeRevision_ = 1;
  mutable Placement placement_;
  mutable std::uint64_t placedAtShape_ = 0;
  mutable std::uint64_t placedAtPlacements_ = 0;
};

}  // namespace engine::world2d
