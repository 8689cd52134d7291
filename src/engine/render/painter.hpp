#pragma once
// Draws our own pictures into a PixelImage: anti-aliased shapes from signed distances, composited
// "over" in straight alpha. Coordinates are picture pixels, origin top-left, y down; a pixel's
// centre is at (x + 0.5, y + 0.5). Dots, path pieces, blocks, icons and hands are all made here.

#include <functional>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/pixel_image.hpp"

namespace engine {

class Painter {
 public:
  using Vec2 = platform::Vec2;
  using Rgba = platform::Rgba;
  /// Signed distance in pixels: negative inside the shape, positive outside.
  using DistanceField = std::function<float(Vec2)>;

  Painter(int width, int height);

  [[nodiscard]] const platform::PixelImage& Image() const { return image_; }
  [[nodiscard]] platform::PixelImage Take() { return std::move(image_); }
  [[nodiscard]] int Width() const { return image_.width; }
  [[nodiscard]] int Height() const { return image_.height; }

  void Clear(Rgba color = {0, 0, 0, 0});
  void FillRect(platform::RectF rect, Rgba color);
  void FillRoundedRect(platform::RectF rect, float radius, Rgba color);
  void FillCircle(Vec2 centre, float radius, Rgba color);
  void StrokeCircle(Vec2 centre, float radius, float thickness, Rgba color);
  /// A segment with round caps: every point within `radius` of the segment a-b.
  void FillCapsule(Vec2 a, Vec2 b, float radius, Rgba color);
  /// A simple polygon (either winding).
  void FillPolygon(const std::vector<Vec2>& points, Rgba color);
  /// Any shape: `bounds` limits the pixels visited (in pixels, clipped to the picture).
  void FillField(const DistanceField& field, platform::RectF bounds, Rgba color);

  // Distances, for composing shapes (union = min, intersection = max, subtraction = max(a, -b)).
  [[nodiscard]] static float CircleDistance(Vec2 p, Vec2 centre, float radius);
  [[nodiscard]] static float CapsuleDistance(Vec2 p, Vec2 a, Vec2 b, float radius);
  [[nodiscard]] static float RoundedRectDistance(Vec2 p, platform::RectF rect, float radius);
  [[nodiscard]] static float PolygonDistance(Vec2 p, const std::vector<Vec2>& points);

 private:
  void Blend(int x, int y, Rgba color, float coverage);

  platform::PixelImage image_;
};

}  // namespace engine
