#pragma once
// Korb::Utilities over the pointer: the mouse's primary button or the first touch, as of the
// current frame. Screen positions are window pixels, origin top-left.

#include "platform/geometry.hpp"

namespace Korb::Utilities {

/// Where the first touch (or the held mouse) is; (0, 0) when nothing touches.
[[nodiscard]] platform::Vec2 MousePosition();
/// The primary button went down this frame, or the first touch began.
[[nodiscard]] bool MouseDown();
/// The primary button went up this frame, or the first touch ended.
[[nodiscard]] bool MouseUp();
/// The primary button is not held and nothing touches.
[[nodiscard]] bool MouseNone();

}  // namespace Korb::Utilities
