#pragma once
// How a line renderer draws its polyline: widths and colours at its two ends (in between they
// follow the length drawn so far), and how round its ends and corners are.

#include "platform/geometry.hpp"

namespace engine::world2d {

struct LineStyle {
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  platform::Rgba startColor{1.0f, 1.0f, 1.0f, 1.0f};
  platform::Rgba endColor{1.0f, 1.0f, 1.0f, 1.0f};
  /// Arc segments per half turn of a round end; 0 ends the line flat at its end points.
  int capSegments = 8;
  /// Arc segments per half turn of a round corner; 0 bevels corners (still without gaps).
  int joinSegments = 8;

  /// The same width and colour all along: then a new point changes only the line's end.
  [[nodiscard]] bool Uniform() const { return startWidth == endWidth && startColor == endColor; }
  friend bool operator==(const LineStyle&, const LineStyle&) = default;
};

}  // namespace engine::world2d
