#pragma once
// Static access to the running engine's clocks, for game code ("Time.deltaTime").

#include <cstdint>

namespace engine {

class Time {
 public:
  [[nodiscard]] static float DeltaTime();
  [[nodiscard]] static float UnscaledDeltaTime();
  [[nodiscard]] static double GameTime();
  [[nodiscard]] static double UnscaledTime();
  /// Real seconds since start, read now (not at the start of the frame).
  [[nodiscard]] static double RealtimeSinceStartup();
  [[nodiscard]] static std::uint64_t FrameCount();
  [[nodiscard]] static float TimeScale();
  static void SetTimeScale(float scale);
  [[nodiscard]] static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
