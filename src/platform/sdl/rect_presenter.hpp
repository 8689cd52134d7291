#pragma once
// Presents a window a rectangle at a time, where the system lets a program do that without
// swapping buffers: Mesa's GLX (GLX_MESA_copy_sub_buffer, with SDL's OpenGL renderer on X11) copies
// rectangles of the back buffer to the window. The back buffer is then never swapped, so it keeps
// every frame drawn into it and a frame need only be drawn, and shown, where it changed. Elsewhere
// (another driver, Wayland, the web, SDL's software renderer) there is none: the window is drawn
// whole and presented with SDL_RenderPresent.

#include <memory>
#include <vector>

#include "platform/geometry.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace platform {

class RectPresenter {
 public:
  /// Null when the window cannot be presented a rectangle at a time.
  static std::unique_ptr<RectPresenter> Create(SDL_Window* window, SDL_Renderer* renderer);
  virtual ~RectPresenter() = default;

  /// Shows these rectangles of what was drawn (output pixels, origin top-left) in the window.
  virtual void Present(const std::vector<RectI>& rects, SizeI output) = 0;
};

}  // namespace platform
