/*
 * Reads LUMORA_CONTENT on each call and falls back to the compiled-in folder when it is unset or
 * empty.
 */
#include "app/content_dir.hpp"

#include <cstdlib>

namespace app {

std::string ContentDir() {
  const char* fromEnvironment = std::getenv("LUMORA_CONTENT");  // NOLINT(concurrency-mt-unsafe): read at start-up
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  return LUMORA_CONTENT_DIR;
}

}  // namespace app
