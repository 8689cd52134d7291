#include "platform/sdl/animation_frame_gate.hpp"

namespace platform {

bool AnimationFrameGate::ShouldRun(double now, int framesPerSecond) {
  const double refresh = called_ ? now - lastCall_ : 0.0;
  called_ = true;
  lastCall_ = now;
  if (framesPerSecond <= 0) {
    scheduled_ = false;
    return true;
  }
  const double period = 1.0 / framesPerSecond;
  if (!scheduled_) {
    scheduled_ = true;
    due_ = now + period;
    return true;
  }
  // A refresh that lands within half an interval of the due time is the one to take: waiting for
  // the next would make every frame late by nearly a refresh.
  if (now < due_ - refresh / 2.0) return false;
  due_ += period;
  // Later than a whole frame: the missed frames are gone; start the schedule again from now.
  if (now > due_) due_ = now + period;
  return true;
}

}  // namespace platform
