#pragma once
// The outline of a drawn line's ribbon as its collider wants it: the points of one side in drawing
// order at the end, the other side's in reverse at the front. A new point adds one corner at each
// end; both are O(1) (room is kept at the front too), so the only work that grows with the line
// is handing the whole outline to the collider.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/world2d/vec2_math.hpp"

namespace Korb::Casual {

class RibbonOutline {
 public:
  void PushBack(engine::world2d::Vec2 point);
  void PushFront(engine::world2d::Vec2 point);
  void Clear();

  [[nodiscard]] std::size_t Size() const { return end_ - begin_; }
  [[nodiscard]] bool Empty() const { return end_ == begin_; }
  [[nodiscard]] std::span<const engine::world2d::Vec2> Points() const { return {buffer_.data() + begin_, Size()}; }
  [[nodiscard]] engine::world2d::Vec2 Front() const { return buffer_[begin_]; }
  [[nodiscard]] engine::world2d::Vec2 Back() const { return buffer_[end_ - 1]; }

 private:
  /// Moves the points to the middle of a buffer with room on both sides.
  void Regrow();

  std::vector<engine::world2d::Vec2> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

}  // namespace Korb::Casual
