#pragma once
// What the engine has to do next if no event arrives: something that runs or moves every frame, or
// a wait that ends at a game time or a real time. The frame loop sleeps until the earliest of them
// (or an event) instead of running frames in which nothing can change.

#include <algorithm>
#include <limits>

namespace engine {

struct PendingWork {
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  bool everyFrame = false;  // the next frame under the cap is wanted
  double gameTime = kNever;
  double realTime = kNever;

  void EveryFrame() { everyFrame = true; }
  void AtGameTime(double seconds) { gameTime = std::min(gameTime, seconds); }
  void AtRealTime(double seconds) { realTime = std::min(realTime, seconds); }
};

}  // namespace engine
