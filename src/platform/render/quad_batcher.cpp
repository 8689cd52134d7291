#include "platform/render/quad_batcher.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

RectF Bounds(const Quad& quad) {
  float left = quad.corners[0].x, right = left, top = quad.corners[0].y, bottom = top;
  for (int i = 1; i < 4; ++i) {
    left = std::fmin(left, quad.corners[i].x);
    right = std::fmax(right, quad.corners[i].x);
    top = std::fmin(top, quad.corners[i].y);
    bottom = std::fmax(bottom, quad.corners[i].y);
  }
  return RectF{left, top, right - left, bottom - top};
}

// Quads that only touch share no pixel: a pixel whose centre lies on a shared edge belongs to one of
// them (the fill rule of GL and of SDL's triangles), and SDL's software blit, which truncates the
// left edge and the width, ends a rectangle at or before the next one's first pixel.
bool Overlap(const RectF& a, const RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

RectF Union(const RectF& a, const RectF& b) {
  const float left = std::fmin(a.x, b.x);
  const float top = std::fmin(a.y, b.y);
  const float right = std::fmax(a.x + a.w, b.x + b.w);
  const float bottom = std::fmax(a.y + a.h, b.y + b.h);
  return RectF{left, top, right - left, bottom - top};
}

}  // namespace

void QuadBatcher::Group(std::span<const Quad> quads, bool batching) {
  open_.clear();
  batchOf_.resize(quads.size());
  for (std::size_t q = 0; q < quads.size(); ++q) {
    const Quad& quad = quads[q];
    const RectF bounds = Bounds(quad);
    std::size_t target = open_.size();
    if (batching) {
      const std::size_t stop = open_.size() > kLookBack ? open_.size() - kLookBack : 0;
      for (std::size_t b = open_.size(); b-- > stop;) {
        if (open_[b].texture == quad.texture) {
          target = b;
          break;
        }
        if (Overlap(open_[b].bounds, bounds)) break;  // it must stay behind this batch
      }
    }
    if (target == open_.size()) {
      open_.push_back(Open{quad.texture, bounds, 0});
    } else {
      open_[target].bounds = Union(open_[target].bounds, bounds);
    }
    ++open_[target].count;
    batchOf_[q] = static_cast<std::uint32_t>(target);
  }

  batches_.clear();
  std::size_t first = 0;
  for (const Open& open : open_) {
    batches_.push_back(Batch{open.texture, first, 0});
    first += open.count;
  }
  order_.resize(quads.size());
  for (std::size_t q = 0; q < quads.size(); ++q) {
    Batch& batch = batches_[batchOf_[q]];
    order_[batch.first + batch.count++] = static_cast<std::uint32_t>(q);
  }
}

}  // namespace platform
