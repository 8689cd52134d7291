#pragma once
// Plain value types shared by the engine and the backends.

#include <cstdint>

namespace platform {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct RectF {
  float x = 0.0f;  // left
  float y = 0.0f;  // top
  float w = 0.0f;
  float h = 0.0f;
  friend bool operator==(const RectF&, const RectF&) = default;
};

struct RectI {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  friend bool operator==(const RectI&, const RectI&) = default;
};

struct SizeI {
  int width = 0;
  int height = 0;
  friend bool operator==(const SizeI&, const SizeI&) = default;
};

/// Straight (not premultiplied) RGBA, each channel 0..1.
struct Rgba {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

}  // namespace platform
