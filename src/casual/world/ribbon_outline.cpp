#include "casual/world/ribbon_outline.hpp"

#include <algorithm>

namespace Korb::Casual {

void RibbonOutline::PushBack(engine::world2d::Vec2 point) {
  if (end_ == buffer_.size()) Regrow();
  buffer_[end_++] = point;
}

void RibbonOutline::PushFront(engine::world2d::Vec2 point) {
  if (begin_ == 0) Regrow();
  buffer_[--begin_] = point;
}

void RibbonOutline::Clear() { begin_ = end_ = buffer_.size() / 2; }

void RibbonOutline::Regrow() {
  const std::size_t size = Size();
  // Room for as many again on each side: a line growing at both ends regrows a logarithmic number
  // of times.
  const std::size_t room = std::max<std::size_t>(64, size);
  std::vector<engine::world2d::Vec2> grown(size + 2 * room);
  std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(begin_), buffer_.begin() + static_cast<std::ptrdiff_t>(end_),
            grown.begin() + static_cast<std::ptrdiff_t>(room));
  buffer_ = std::move(grown);
  begin_ = room;
  end_ = room + size;
}

}  // namespace Korb::Casual
