#include "platform/sdl/frame_pacer.hpp"

namespace platform {

void FramePacer::WaitForNextFrame(int framesPerSecond, bool precise) {
  const double now = clock_.now();
  if (framesPerSecond <= 0) {
    scheduled_ = false;
    return;
  }
  const double period = 1.0 / framesPerSecond;
  due_ = scheduled_ ? due_ + period : now + period;
  scheduled_ = true;
  if (now >= due_) {
    // Late by up to a frame: go on at once and keep the schedule, the next wait makes up for it.
    // Later than that: the missed frames are gone; start again from now.
    if (now - due_ > period) due_ = now;
    return;
  }
  if (!precise) {
    clock_.sleep(due_ - now);
    return;
  }
  const double sleepFor = due_ - now - kSpinSeconds;
  if (sleepFor > 0.0) clock_.sleep(sleepFor);
  while (clock_.now() < due_) {
  }
}

}  // namespace platform
