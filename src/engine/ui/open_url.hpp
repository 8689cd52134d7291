#pragma once
// Opening a web link from the game (a link button, "more games"): the link is checked here, then
// handed to the backend, which opens it in the system's browser (the window and web backends) or
// records it (headless). Only http, https and mailto links are handed over: anything else (a local
// file, another program's scheme) is refused with a warning, since the system opener would run it.

#include <string_view>

namespace engine {

/// True when the link went to the system's opener. Failures and refusals are logged.
bool OpenUrl(std::string_view url);

/// Whether `url` is a link OpenUrl hands over (scheme http, https or mailto; no spaces or control
/// characters).
[[nodiscard]] bool IsOpenableUrl(std::string_view url);

}  // namespace engine
