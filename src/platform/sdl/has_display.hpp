#pragma once
// Whether a window could be shown at all: play.sh and main open the window backend only then and
// fall back to the headless one otherwise (a build machine, an ssh session without forwarding).

namespace platform {

/// True when DISPLAY or WAYLAND_DISPLAY is set and not empty.
[[nodiscard]] bool HasDisplay();

}  // namespace platform
