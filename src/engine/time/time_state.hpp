#pragma once
// The engine's clocks for one frame. Game time is scaled by the time scale; real time is not.

#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0.0;               // game seconds since start, scaled
  double unscaledTime = 0.0;       // real seconds since start, at the start of this frame
  float deltaTime = 0.0f;          // game seconds of this frame (clamped, scaled)
  float unscaledDeltaTime = 0.0f;  // real seconds of this frame (clamped)
  float timeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;  // a long stall (debugger, minimised window) is not one huge step
  std::uint64_t frameCount = 0;          // frames begun so far; the first frame is 1
  int targetFrameRate = 60;              // the frame cap; 0 = uncapped
};

}  // namespace engine
