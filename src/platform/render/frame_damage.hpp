#pragma once
// Where two frames of quads can differ on the screen, so a renderer that keeps the last frame's
// pixels draws only those rectangles again. The quads both frames draw alike are matched in
// order (a quad with the same corners, texture coordinates, colour, texture and clip); every quad
// left over, in either frame, marks the pixels it can touch. A pixel none of them touches is
// covered by the same quads in the same order in both frames, so it keeps its colour.

#include <cstdint>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/renderer.hpp"

namespace platform {

/// One quad of a frame and the clip it is drawn under.
struct ClippedQuad {
  const Quad* quad = nullptr;
  bool clipped = false;
  RectI clip;
};

class FrameDamage {
 public:
  /// How far ahead the matching looks for a quad that was drawn before or after the ones that changed.
  static constexpr std::size_t kLookAhead = 32;
  /// At most this many rectangles; more are merged.
  static constexpr std::size_t kMostRects = 6;

  /// The rectangles (output pixels, inside `output`) holding every pixel that can differ from
  /// `before` to `after`; none when they draw alike. Valid until the next call.
  const std::vector<RectI>& Between(const std::vector<ClippedQuad>& before, const std::vector<ClippedQuad>& after,
                                    SizeI output);

  /// The pixels a quad can touch under its clip (its corners' box, a pixel wider on every side).
  [[nodiscard]] static RectI Reach(const ClippedQuad& quad, SizeI output);

 private:
  void Add(const ClippedQuad& quad, SizeI output);
  void Merge(SizeI output);

  std::vector<std::uint64_t> beforeKeys_;
  std::vector<std::uint64_t> afterKeys_;
  std::vector<RectI> rects_;
};

}  // namespace platform
