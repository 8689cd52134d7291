#pragma once
// Groups the quads of one clip into batches of one texture each, so a frame of thousands of quads
// becomes a few geometry submissions, without changing a single pixel: a quad may move ahead of
// later-drawn quads into an earlier batch of its texture only when it overlaps none of the batches
// it jumps over (their bounding boxes; touching is not overlapping). Inside a batch the drawing
// order is kept. A board of cells, each drawing its background, pieces and dot, becomes one batch per
// texture and row instead of one draw per picture.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/renderer.hpp"

namespace platform {

class QuadBatcher {
 public:
  struct Batch {
    TextureId texture = kNoTexture;
    std::size_t first = 0;  // into Order()
    std::size_t count = 0;
  };

  /// How many batches back a quad looks for one of its texture.
  static constexpr std::size_t kLookBack = 16;

  /// Groups `quads` (drawn in this order under one clip). With `batching` off, every quad is its
  /// own batch (the order of the calls before batching, kept for comparison).
  void Group(std::span<const Quad> quads, bool batching);

  /// The batches in drawing order.
  [[nodiscard]] const std::vector<Batch>& Batches() const { return batches_; }
  /// Indices into the grouped quads, batch after batch.
  [[nodiscard]] const std::vector<std::uint32_t>& Order() const { return order_; }

 private:
  struct Open {
    TextureId texture;
    RectF bounds;
    std::size_t count;
  };
  std::vector<Open> open_;
  std::vector<std::uint32_t> batchOf_;
  std::vector<Batch> batches_;
  std::vector<std::uint32_t> order_;
};

}  // namespace platform
