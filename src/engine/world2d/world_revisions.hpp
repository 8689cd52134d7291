#pragma once
// Two counters that let caches of the 2D world stay valid for as long as nothing they read has
// changed, without each cache watching the objects it read: placements (what colliders and
// renderers turned into world space) and drawing (what a camera sent last frame). Main thread.

#include <cstdint>

namespace engine::world2d {

class WorldRevisions {
 public:
  /// Grows whenever a placement in the world may have changed (a position, scale or rotation, a
  /// new parent, a transform added or removed).
  [[nodiscard]] static std::uint64_t Placements() { return placements_; }
  /// Grows whenever what a camera draws may have changed (placements included).
  [[nodiscard]] static std::uint64_t Drawing() { return drawing_; }

  static void PlacementsChanged() {
    ++placements_;
    ++drawing_;
  }
  static void DrawingChanged() { ++drawing_; }

 private:
  // Start above 0, so a cache stamped 0 is never taken for valid.
  static inline std::uint64_t placements_ = 1;
  static inline std::uint64_t drawing_ = 1;
};

}  // namespace engine::world2d
