#pragma once
// The computed placement of one layout rectangle (or of a canvas's screen): what children are laid
// out in, and what graphics draw and hit-test with. Kept with the rectangle and recomputed only when
// the rectangle or the frame it sits in changed.

#include <cmath>
#include <cstdint>

#include "engine/ui/ui_geometry.hpp"

namespace engine::ui {

/// A fresh, process-unique version number. A child compares the version of its parent's frame with
/// the one it was computed from, so no change ever has to be pushed down the tree.
inline std::uint64_t NextLayoutVersion() {
  static std::uint64_t counter = 1;  // 1 is the detached frame's
  return ++counter;
}

/// Local units to parent units for an element whose pivot sits at `pivot` (parent units), scaled
/// and turned about it. Rotation applies z, then x, then y; only what lands in the screen plane
/// counts (x and y tilt it flat, without perspective).
inline Affine2 PlacementTransform(Vec3 scale, Vec3 rotationDegrees, Vec2 pivot) {
  constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
  if (rotationDegrees == Vec3{}) return Affine2{scale.x, 0.0f, 0.0f, scale.y, pivot.x, pivot.y};
  const float ax = rotationDegrees.x * kDegreesToRadians;
  const float ay = rotationDegrees.y * kDegreesToRadians;
  const float az = rotationDegrees.z * kDegreesToRadians;
  const float cx = std::cos(ax), sx = std::sin(ax);
  const float cy = std::cos(ay), sy = std::sin(ay);
  const float cz = std::cos(az), sz = std::sin(az);
  Affine2 local;
  local.a = (cy * cz + sy * sx * sz) * scale.x;
  local.b = (cx * sz) * scale.x;
  local.c = (-cy * sz + sy * sx * cz) * scale.y;
  local.d = (cx * cz) * scale.y;
  local.tx = pivot.x;
  local.ty = pivot.y;
  return local;
}

struct LayoutFrame {
  /// The local rectangle: relative to the pivot, y up, canvas units.
  Rectangle rect;
  /// Local units to canvas units (origin at the screen's bottom-left, y up).
  Affine2 world;
  /// Local units to window pixels (origin top-left, y down).
  Affine2 screen;
  Affine2 screenToLocal;
  bool invertible = true;
  /// The rectangle's corners in window pixels, in quad order: top-left, top-right, bottom-right, bottom-left.
  platform::Vec2 screenCorners[4];
  /// The pixel-space bounding box of the corners.
  platform::RectF screenBounds;
  std::uint64_t version = 0;
  /// Set on a canvas's root frame when it is a portrait column narrower than the window: the whole
  /// window, for the rectangles that fill it (backgrounds). Null everywhere else.
  const LayoutFrame* window = nullptr;

  /// Window pixels per local unit along the local y axis: the scale text is rasterised at.
  [[nodiscard]] float PixelsPerUnit() const { return std::sqrt(screen.c * screen.c + screen.d * screen.d); }

  [[nodiscard]] bool ContainsScreenPoint(platform::Vec2 p) const {
    if (!invertible || p.x < screenBounds.x || p.y < screenBounds.y || p.x > screenBounds.x + screenBounds.w ||
        p.y > screenBounds.y + screenBounds.h) {
      return false;
    }
    return rect.Contains(screenToLocal.Apply(p));
  }

  /// Derives the inverse, corners and bounds from `rect` and `screen`.
  void Finish() {
    invertible = screen.Invert(screenToLocal);
    screenCorners[0] = screen.Apply({rect.x, rect.YMax()});
    screenCorners[1] = screen.Apply({rect.XMax(), rect.YMax()});
    screenCorners[2] = screen.Apply({rect.XMax(), rect.y});
    screenCorners[3] = screen.Apply({rect.x, rect.y});
    float minX = screenCorners[0].x, maxX = minX, minY = screenCorners[0].y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
      minX = std::fmin(minX, screenCorners[i].x);
      maxX = std::fmax(maxX, screenCorners[i].x);
      minY = std::fmin(minY, screenCorners[i].y);
      maxY = std::fmax(maxY, screenCorners[i].y);
    }
    screenBounds = platform::RectF{minX, minY, maxX - minX, maxY - minY};
  }
};

}  // namespace engine::ui
