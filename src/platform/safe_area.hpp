#pragma once
// The safe area: how far a notch, rounded corners or the system's bars reach in from each edge of
// the output, so that buttons and texts can stay clear of them. Output pixels.

#include <algorithm>

#include "platform/geometry.hpp"

namespace platform {

struct SafeAreaInsets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const SafeAreaInsets&, const SafeAreaInsets&) = default;
};

/// What an output of `size` leaves inside `insets`. Negative insets count as none, and insets that
/// would cross shrink the rectangle to nothing rather than turn it inside out.
[[nodiscard]] constexpr RectI SafeRect(SizeI size, SafeAreaInsets insets) {
  const int width = std::max(size.width, 0);
  const int height = std::max(size.height, 0);
  const int left = std::clamp(insets.left, 0, width);
  const int top = std::clamp(insets.top, 0, height);
  const int right = std::clamp(insets.right, 0, width - left);
  const int bottom = std::clamp(insets.bottom, 0, height - top);
  return RectI{left, top, width - left - right, height - top - bottom};
}

}  // namespace platform
