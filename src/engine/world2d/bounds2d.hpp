#pragma once
// An axis-aligned box in world units: what colliders and renderers cover, for cheap rejection
// before an exact test and for fitting a camera to what is drawn.

#include <algorithm>
#include <limits>

#include "engine/world2d/vec2_math.hpp"

namespace engine::world2d {

struct Bounds2D {
  // Empty until something is added: min above max.
  Vec2 min{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  Vec2 max{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};

  [[nodiscard]] static Bounds2D Around(Vec2 center, Vec2 halfSize) { return {center - halfSize, center + halfSize}; }
  [[nodiscard]] bool Empty() const { return min.x > max.x || min.y > max.y; }
  [[nodiscard]] Vec2 Center() const { return (min + max) * 0.5f; }
  [[nodiscard]] Vec2 Size() const { return Empty() ? Vec2{} : max - min; }
  void Add(Vec2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  void Add(const Bounds2D& other) {
    if (other.Empty()) return;
    Add(other.min);
    Add(other.max);
  }
  /// Edges count as inside.
  [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  [[nodiscard]] bool Overlaps(const Bounds2D& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
};

}  // namespace engine::world2d
