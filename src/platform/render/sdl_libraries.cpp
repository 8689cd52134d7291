/*
 * Counts live guards in one shared state under a mutex. The count's step from 0 to 1 starts both
 * libraries and its return to 0 stops them. A failed start is not retried by later guards until
 * the count has dropped to 0.
 */
#include "platform/render/sdl_libraries.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <mutex>

#include "base/log/log.hpp"

namespace platform {
namespace {

struct LibraryState {
  std::mutex mutex;
  int users = 0;
  bool text = false;
  bool png = false;
};

LibraryState& State() {
  // Created on first use, so guards in other files' static initialisers work too.
  static LibraryState state;
  return state;
}

}  // namespace

SdlLibraries::SdlLibraries() {
  LibraryState& state = State();
  const std::lock_guard lock(state.mutex);
  if (state.users++ > 0) return;
  state.text = TTF_Init() == 0;
  if (!state.text) base::Log::Error("text is unavailable: SDL_ttf did not start ({})", TTF_GetError());
  state.png = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!state.png) base::Log::Warning("PNG support is unavailable: SDL_image did not start ({})", IMG_GetError());
}

SdlLibraries::~SdlLibraries() {
  LibraryState& state = State();
  const std::lock_guard lock(state.mutex);
  if (--state.users > 0) return;
  // Only a library that did start is stopped.
  if (state.text) TTF_Quit();
  if (state.png) IMG_Quit();
  state.text = false;
  state.png = false;
}

}  // namespace platform
