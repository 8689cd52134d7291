#pragma once
// What a stroke's newest piece touches: every live collider the segment from the line's last point
// to the pointer meets, in the order the segment reaches them. The point queries alone would let a
// quick flick jump over a thin wall or another pair's line between two frames; this is tested
// along the whole way instead.
//
// Hits come nearest first (the fraction of the way at which the segment first touches the shape,
// 0 when it starts inside); at the same fraction, the collider on top first (Collider2D::IsAbove).
// `skip` leaves out colliders before any geometry is tested (the line's own ribbon).

#include <functional>
#include <vector>

#include "engine/world2d/vec2_math.hpp"

namespace engine::world2d {
class Collider2D;
}

namespace Korb::Casual {

struct SweepHit {
  engine::world2d::Collider2D* collider = nullptr;
  float t = 0.0f;  // 0 at the segment's start, 1 at its end
};

class SegmentSweep {
 public:
  using Skip = std::function<bool(const engine::world2d::Collider2D&)>;

  /// Fills `hits` (cleared first) for the segment `from` → `to`; returns how many.
  std::size_t Run(engine::world2d::Vec2 from, engine::world2d::Vec2 to, const Skip& skip, std::vector<SweepHit>& hits);

  /// Where the segment first touches `collider`, as a fraction of the way; below 0 when it does not.
  float FirstTouch(const engine::world2d::Collider2D& collider, engine::world2d::Vec2 from, engine::world2d::Vec2 to);

 private:
  std::vector<engine::world2d::Vec2> outline_;  // scratch
};

}  // namespace Korb::Casual
