#pragma once
// The frame cap for a host that calls on its own schedule: a browser calls the page once per
// display refresh (60, 90, 120, 144 Hz ...) and must never be kept waiting, so instead of sleeping
// (FramePacer) the gate says which of those calls start a frame. It keeps the same kind of
// schedule: a call up to half a refresh early still counts, so the average rate meets the cap on
// any display; the refreshes in between are skipped; after a stall (a hidden tab) the schedule
// starts again rather than racing through the frames it missed.
//
// The browser backend (platform/web) uses it; it sits beside FramePacer so the desktop build tests it.

namespace platform {

class AnimationFrameGate {
 public:
  /// Whether the host's call at `now` (seconds, monotonic) starts a frame under `framesPerSecond`
  /// (0 or less: every call does).
  [[nodiscard]] bool ShouldRun(double now, int framesPerSecond);

 private:
  bool scheduled_ = false;
  double due_ = 0.0;       // when the next frame should start
  double lastCall_ = 0.0;  // the host's previous call, for its refresh interval
  bool called_ = false;
};

}  // namespace platform
