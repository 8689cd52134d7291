/*
 * Shows chosen rectangles of the back buffer in an X11 window through GLX, with no buffer swap.
 * Create checks the renderer's name, the window system, the extension list and the function
 * pointer in turn, and gives null at the first that fails. Where SDL is built without X11, it
 * gives null at once.
 */
#include "platform/sdl/rect_presenter.hpp"

#include <SDL.h>

#include <cstring>
#include <string_view>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <SDL_syswm.h>  // Xlib's names come with it: last
#endif

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

using CopySubBuffer = void (*)(Display*, Window, int, int, int, int);
using QueryExtensions = const char* (*)(Display*, int);

// Compares whole words between spaces, because a substring search would also accept a longer name:
// "GLX_foo" must not match inside "GLX_foo_bar".
bool HasWord(const char* list, std::string_view word) {
  if (list == nullptr) return false;
  for (std::string_view rest(list); !rest.empty();) {
    const std::size_t end = rest.find(' ');
    if (rest.substr(0, end) == word) return true;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return false;
}

class GlxSubBufferPresenter final : public RectPresenter {
 public:
  GlxSubBufferPresenter(SDL_Renderer* renderer, Display* display, Window window, CopySubBuffer copy)
      : renderer_(renderer), display_(display), window_(window), copy_(copy) {}

  void Present(const std::vector<RectI>& rects, SizeI output) override {
    // What SDL queued reaches the back buffer first; the copy then flushes GL itself.
    SDL_RenderFlush(renderer_);
    // With an output 600 high, a rectangle at y 10 and 20 high is copied from row 600 - 10 - 20 =
    // 570.
    for (const RectI& rect : rects) {
      if (rect.w <= 0 || rect.h <= 0) continue;
      // GL counts rows from the bottom.
      copy_(display_, window_, rect.x, output.height - rect.y - rect.h, rect.w, rect.h);
    }
  }

 private:
  // Borrowed, not freed here: the window and renderer must outlive the presenter.
  SDL_Renderer* renderer_;
  Display* display_;
  Window window_;
  CopySubBuffer copy_;
};

}  // namespace

std::unique_ptr<RectPresenter> RectPresenter::Create(SDL_Window* window, SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr || std::strcmp(info.name, "opengl") != 0) {
    return nullptr;
  }
  SDL_SysWMinfo wm;
  // SDL reads this version to learn the struct's layout, so it is set before the query.
  SDL_VERSION(&wm.version);
  if (SDL_GetWindowWMInfo(window, &wm) != SDL_TRUE || wm.subsystem != SDL_SYSWM_X11) return nullptr;
  // GLX's own functions, through SDL, which loaded the GL library.
  const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  if (query == nullptr ||
      !HasWord(query(wm.info.x11.display, DefaultScreen(wm.info.x11.display)), "GLX_MESA_copy_sub_buffer")) {
    return nullptr;
  }
  // A GLX lookup can return a pointer even for an unsupported function, so the extension list is
  // checked first.
  const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (copy == nullptr) return nullptr;
  return std::make_unique<GlxSubBufferPresenter>(renderer, wm.info.x11.display, wm.info.x11.window, copy);
}

#else

std::unique_ptr<RectPresenter> RectPresenter::Create(SDL_Window* /*window*/, SDL_Renderer* /*renderer*/) {
  return nullptr;
}

#endif

}  // namespace platform
