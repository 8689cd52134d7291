#include "platform/sdl/has_display.hpp"

#include <cstdlib>

namespace platform {
namespace {

bool IsSet(const char* name) {
  // Read once at start-up, before any thread exists.
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe)
  return value != nullptr && value[0] != '\0';
}

}  // namespace

bool HasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

}  // namespace platform
