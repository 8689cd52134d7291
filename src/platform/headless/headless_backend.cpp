#include "platform/headless/headless_backend.hpp"

#include "platform/headless/null_renderer.hpp"
#include "platform/headless/quit_signals.hpp"

namespace platform {

HeadlessBackend::HeadlessBackend(std::unique_ptr<Renderer> renderer) : renderer_(std::move(renderer)) {}

std::unique_ptr<HeadlessBackend> HeadlessBackend::WithNullRenderer(SizeI size) {
  return std::make_unique<HeadlessBackend>(std::make_unique<NullRenderer>(size));
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
  if (!quitSignalDelivered_ && QuitSignalReceived()) {
    quitSignalDelivered_ = true;
    InputEvent quit;
    quit.type = InputEvent::Type::Quit;
    pending_.push_back(quit);
  }
  while (!pending_.empty()) {
    out.push_back(pending_.front());
    pending_.pop_front();
  }
}

void HeadlessBackend::EndFrame(int targetFrameRate) {
  seconds_ += targetFrameRate > 0 ? 1.0 / targetFrameRate : uncappedFrameSeconds_;
}

void HeadlessBackend::InjectPointer(InputEvent::Type type, float x, float y, int pointerId) {
  InputEvent event;
  event.type = type;
  event.x = x;
  event.y = y;
  event.pointerId = pointerId;
  Inject(event);
}

void HeadlessBackend::InjectKey(KeyCode key) {
  InputEvent down;
  down.type = InputEvent::Type::KeyDown;
  down.key = key;
  Inject(down);
  InputEvent up = down;
  up.type = InputEvent::Type::KeyUp;
  Inject(up);
}

}  // namespace platform
