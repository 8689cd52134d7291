#pragma once
// Holds the window's frame rate to the cap. It keeps a schedule of when each frame is due rather
// than waiting a fixed time after the last one, so the average rate matches the cap even though
// sleeps overshoot; after a stall of more than a frame it starts a new schedule instead of racing
// through the frames it missed.
//
// Most of the wait is a sleep; the last stretch, shorter than the sleep's overshoot, is a spin,
// unless the frame just ended was not shown: then nothing on the screen depends on the moment, and
// the whole wait is a sleep (the spin alone would cost a tenth of a core at 60 Hz).

#include <functional>

namespace platform {

class FramePacer {
 public:
  struct Clock {
    std::function<double()> now;        // seconds, monotonic
    std::function<void(double)> sleep;  // may sleep longer than asked, never much shorter
  };

  /// The spin takes over when less than this is left: a little more than a sleep oversleeps.
  static constexpr double kSpinSeconds = 0.0005;

  explicit FramePacer(Clock clock) : clock_(std::move(clock)) {}

  /// Returns once the next frame is due under `framesPerSecond` (at once when it is 0 or less);
  /// without `precise`, possibly a little later (sleeping only).
  void WaitForNextFrame(int framesPerSecond, bool precise = true);

 private:
  Clock clock_;
  bool scheduled_ = false;
  double due_ = 0.0;  // when the next frame should start
};

}  // namespace platform
