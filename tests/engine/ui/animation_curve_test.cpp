// Keyframed curves: Hermite segments through their keys, held ends, steps, and overshoot kept.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/animation_curve.hpp"

namespace {

using engine::ui::AnimationCurve;
using engine::ui::Keyframe;

// Evaluates keyframed curves at chosen times and checks how their key lists are kept. The first
// test builds one curve of each kind and runs a table of samples over them, with times on the
// keys, between them and outside. The second edits a curve through AddKey and reads the result
// back through Keys and Evaluate.
struct Sample {
  const char* name;
  AnimationCurve curve;
  float time;
  float expected;
};

TEST(AnimationCurveTest, EvaluatesEachKindOfCurveAtItsKeysBetweenThemAndOutside) {
  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 1);
  // Flat tangents at both ends give the smooth step: at 0.25 it is 3 * 0.0625 - 2 * 0.015625 =
  // 0.15625.
  const AnimationCurve smoothStep = AnimationCurve::EaseInOut(0, 0, 1, 1);
  const AnimationCurve overshoot = AnimationCurve::Smooth({{0, 0}, {0.5f, 1.2f}, {1, 1}});
  const float inf = std::numeric_limits<float>::infinity();
  // The infinite tangent leaving the first key makes the segment hold 0 until the next key's time
  // is reached.
  const AnimationCurve step({{0, 0, 0, inf}, {1, 1, 0, 0}});
  // At time 3, half-way between the keys, it is 10 + 20 * 0.5 = 20.
  const AnimationCurve shifted = AnimationCurve::Linear(2, 10, 4, 30);
  // clang-format off
  const std::vector<Sample> samples = {
      {"linear middle",          linear,     0.25f, 0.25f},
      {"linear before start",    linear,     -1.0f, 0.0f},
      {"linear after end",       linear,     2.0f,  1.0f},
      {"smooth step middle",     smoothStep, 0.5f,  0.5f},
      {"smooth step quarter",    smoothStep, 0.25f, 0.15625f},  // 3t^2 - 2t^3
      {"overshoot at its key",   overshoot,  0.5f,  1.2f},
      {"overshoot lands",        overshoot,  1.0f,  1.0f},
      {"step holds its start",   step,       0.99f, 0.0f},
      {"step reaches its end",   step,       1.0f,  1.0f},
      {"keys not at 0 and 1",    shifted,    3.0f,  20.0f},
      {"empty curve",            AnimationCurve(), 0.5f, 0.0f},
  };
  // clang-format on
  for (const Sample& s : samples) EXPECT_NEAR(s.curve.Evaluate(s.time), s.expected, 1e-4f) << s.name;
  // Between 0.5 and 1 the overshoot curve stays above 1 for a while: what a zoom's pop needs.
  EXPECT_GT(overshoot.Evaluate(0.7f), 1.0f);
  EXPECT_FLOAT_EQ(linear.Evaluate(std::nanf("")), 0.0f) << "NaN reads as the first key, never as NaN";
}

TEST(AnimationCurveTest, KeysStaySortedAndAKeyAtATakenTimeReplacesIt) {
  // Given in the wrong order on purpose; the constructor has to sort them.
  AnimationCurve curve({{1, 5}, {0, 1}});
  ASSERT_EQ(curve.Keys().size(), 2u);
  EXPECT_FLOAT_EQ(curve.Keys()[0].time, 0.0f);
  EXPECT_EQ(curve.AddKey(Keyframe{0.5f, 3}), 1);
  // The index is the same as before and the count stays 3, so the key was replaced.
  EXPECT_EQ(curve.AddKey(Keyframe{0.5f, 4}), 1);
  ASSERT_EQ(curve.Keys().size(), 3u);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 4.0f);
}

}  // namespace
