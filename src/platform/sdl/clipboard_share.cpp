/*
 * Puts the text on SDL's clipboard and returns either success with a notice to show or an error,
 * which is also logged.
 */
#include "platform/sdl/clipboard_share.hpp"

#include <SDL.h>

#include <fmt/format.h>

#include "base/log/log.hpp"

namespace platform {

ShareResult ClipboardShare::Share(const std::string& text) {
  ShareResult result;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    result.error = "the clipboard needs the video subsystem";
  } else if (SDL_SetClipboardText(text.c_str()) != 0) {
    result.error = fmt::format("the clipboard refused the text: {}", SDL_GetError());
  } else {
    result.shared = true;
    result.notice = kNotice;
    // Returning here keeps the warning below for the two failures.
    return result;
  }
  base::Log::Warning("[Share] Not shared: {}", result.error);
  return result;
}

}  // namespace platform
