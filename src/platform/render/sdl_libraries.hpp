#pragma once
// Keeps SDL_ttf and SDL_image initialised while anything needs them. Every SdlRenderer (window or
// headless) holds one, as do PNG reads and writes; the first guard starts the libraries and the last
// one stops them, so renderers of either kind can come and go in any order. If SDL_ttf does not
// start, text measures and draws as nothing (one error is logged); without SDL_image's PNG support
// screenshots fail with SDL_image's message.

namespace platform {

class SdlLibraries {
 public:
  SdlLibraries();
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;
};

}  // namespace platform
