/*
 * Runs the game without a window: input comes from a queue, time from a counter, and opened links
 * go to a list. Injected events wait in pending_ until PollEvents hands them over, and EndFrame
 * moves the clock by one frame. Links are also written to a file once RecordLinksIn has named one.
 */
#include "platform/headless/headless_backend.hpp"

#include <fstream>
#include <sstream>

#include "base/file/atomic_file.hpp"

#include "platform/headless/null_renderer.hpp"
#include "platform/headless/quit_signals.hpp"

namespace platform {

HeadlessBackend::HeadlessBackend(std::unique_ptr<Renderer> renderer) : renderer_(std::move(renderer)) {}

std::unique_ptr<HeadlessBackend> HeadlessBackend::WithNullRenderer(SizeI size) {
  return std::make_unique<HeadlessBackend>(std::make_unique<NullRenderer>(size));
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
  // The received flag stays set after it is read, so this latch keeps the Quit event to one. It
  // queues behind events injected earlier.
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

bool HeadlessBackend::HasEventWaiting() { return !pending_.empty() || (!quitSignalDelivered_ && QuitSignalReceived()); }

void HeadlessBackend::EndFrame(int targetFrameRate) {
  renderer_->SubmitFrame(true);  // every frame drawn, as a window that always presents would
  // A cap of 50 steps 0.02 s however long the frame really took; zero or less uses the uncapped
  // step.
  seconds_ += targetFrameRate > 0 ? 1.0 / targetFrameRate : uncappedFrameSeconds_;
}

void HeadlessBackend::RecordLinksIn(std::filesystem::path file) {
  linkFile_ = std::move(file);
  linkFileText_.clear();
  std::error_code ec;
  // A missing file leaves the old text empty, and a named pipe is never opened, which could block.
  if (!std::filesystem::is_regular_file(linkFile_, ec)) return;
  std::ifstream in(linkFile_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  linkFileText_ = text.str();
  // Without this a last line "a" and a new link "b" would join as "ab".
  if (!linkFileText_.empty() && linkFileText_.back() != '\n') linkFileText_ += '\n';
}

bool HeadlessBackend::OpenUrl(const std::string& url, std::string& error) {
  openedUrls_.push_back(url);
  if (linkFile_.empty()) return true;
  // The link stays in the text even if the write fails, so the next write carries it again.
  linkFileText_ += url;
  linkFileText_ += '\n';
  return base::WriteFileAtomically(linkFile_, linkFileText_, &error);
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
