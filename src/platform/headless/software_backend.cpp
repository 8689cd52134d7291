// HeadlessBackend::WithSoftwareRenderer lives here, beside the software renderer it builds, so the
// headless backend itself stays free of SDL.

#include "base/log/log.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/headless/null_renderer.hpp"
#include "platform/headless/software_renderer.hpp"

namespace platform {

std::unique_ptr<HeadlessBackend> HeadlessBackend::WithSoftwareRenderer(SizeI size) {
  std::string error;
  std::unique_ptr<SoftwareRenderer> renderer = SoftwareRenderer::Create(size, error);
  if (renderer == nullptr) {
    // Keep running without pictures rather than stopping: the game logic does not need them.
    base::Log::Error("headless drawing is off: {}", error);
    return std::make_unique<HeadlessBackend>(std::make_unique<NullRenderer>(size));
  }
  return std::make_unique<HeadlessBackend>(std::move(renderer));
}

}  // namespace platform
