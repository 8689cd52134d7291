// The frame cap on a host's own schedule, driven by a made-up display: no real time passes.

#include "platform/sdl/animation_frame_gate.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace platform_test {
namespace {

// Calls the gate once per refresh of a display at `hertz` for `seconds`, each call a little early or
// late (alternating, `jitter` seconds), and returns the times of the calls that started a frame.
std::vector<double> Frames(double hertz, int cap, double seconds, double jitter = 0.0) {
  platform::AnimationFrameGate gate;
  std::vector<double> frames;
  const int refreshes = static_cast<int>(seconds * hertz);
  for (int i = 0; i < refreshes; ++i) {
    const double now = i / hertz + (i % 2 == 0 ? jitter : -jitter);
    if (gate.ShouldRun(now, cap)) frames.push_back(now);
  }
  return frames;
}

struct DisplayCase {
  double hertz;
  int cap;
  double expectedRate;
};

class AnimationFrameGateRate : public testing::TestWithParam<DisplayCase> {};

TEST_P(AnimationFrameGateRate, AverageRateIsTheCapOrTheDisplayWhicheverIsLower) {
  const DisplayCase display = GetParam();
  const std::vector<double> frames = Frames(display.hertz, display.cap, 10.0, 0.0007);
  EXPECT_NEAR(static_cast<double>(frames.size()) / 10.0, display.expectedRate, display.expectedRate * 0.02);
  // No two frames closer than half a frame: the skipped refreshes are spread out, not bunched.
  for (std::size_t i = 1; i < frames.size(); ++i) {
    ASSERT_GT(frames[i] - frames[i - 1], 0.5 / display.expectedRate) << "frame " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, AnimationFrameGateRate,
                         testing::Values(DisplayCase{60, 60, 60}, DisplayCase{90, 60, 60}, DisplayCase{120, 60, 60},
                                         DisplayCase{144, 60, 60}, DisplayCase{240, 60, 60}, DisplayCase{60, 30, 30},
                                         DisplayCase{120, 30, 30}, DisplayCase{50, 60, 50}));

TEST(AnimationFrameGateTest, UncappedRunsOnEveryCall) { EXPECT_EQ(Frames(144, 0, 1.0).size(), 144u); }

TEST(AnimationFrameGateTest, AfterAStallTheScheduleStartsAgainInsteadOfRacing) {
  platform::AnimationFrameGate gate;
  std::vector<double> frames;
  for (int i = 0; i < 240; ++i) {
    const double now = i / 120.0 + (i >= 60 ? 2.0 : 0.0);  // the tab was hidden for two seconds
    if (gate.ShouldRun(now, 60)) frames.push_back(now);
  }
  for (std::size_t i = 1; i < frames.size(); ++i) {
    EXPECT_GT(frames[i] - frames[i - 1], 0.9 / 60) << "frame " << i << " came too soon";
  }
  EXPECT_NEAR(static_cast<double>(frames.size()), 120.0, 2.0);
}

}  // namespace
}  // namespace platform_test
