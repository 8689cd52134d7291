// The frame cap's schedule, on a clock the test drives: no real time passes.

#include "platform/sdl/frame_pacer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace platform_test {
namespace {

// Reading the clock costs 10 microseconds (that is what ends a spin); every sleep oversleeps.
struct FakeClock {
  double seconds = 0.0;
  double oversleep = 0.0008;
  int sleeps = 0;

  platform::FramePacer::Clock Functions() {
    return {[this] { return seconds += 1e-5; },
            [this](double duration) {
              ++sleeps;
              seconds += duration + oversleep;
            }};
  }
};

TEST(FramePacerTest, AverageRateMatchesTheCapThoughFramesVaryAndSleepsOvershoot) {
  FakeClock clock;
  platform::FramePacer pacer(clock.Functions());
  for (int frame = 0; frame < 600; ++frame) {
    clock.seconds += frame % 2 == 0 ? 0.004 : 0.020;  // the odd frames run over their 16.7 ms
    pacer.WaitForNextFrame(60);
  }
  EXPECT_NEAR(clock.seconds, 10.0, 1.0 / 60);
}

TEST(FramePacerTest, AfterAStallTheScheduleStartsAgainInsteadOfRacing) {
  FakeClock clock;
  platform::FramePacer pacer(clock.Functions());
  std::vector<double> frameEnds;
  for (int frame = 0; frame < 60; ++frame) {
    clock.seconds += frame == 20 ? 0.5 : 0.002;  // one half-second stall
    pacer.WaitForNextFrame(60);
    frameEnds.push_back(clock.seconds);
  }
  for (std::size_t i = 22; i < frameEnds.size(); ++i) {
    EXPECT_GT(frameEnds[i] - frameEnds[i - 1], 0.9 / 60) << "frame " << i << " came too soon";
  }
}

TEST(FramePacerTest, UncappedFramesDoNotWait) {
  FakeClock clock;
  platform::FramePacer pacer(clock.Functions());
  for (int frame = 0; frame < 10; ++frame) pacer.WaitForNextFrame(0);
  EXPECT_EQ(clock.sleeps, 0);
  EXPECT_LT(clock.seconds, 0.001);
}

}  // namespace
}  // namespace platform_test
