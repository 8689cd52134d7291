// Easing curves: values against Penner's formulas, exact ends, clamping, and no jumps where the
// piecewise curves change formula.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/tween/ease.hpp"

namespace {

using engine::tween::Ease;
using engine::tween::EaseName;
using engine::tween::Evaluate;
using engine::tween::kEaseCount;

// Checks the easing functions from outside, through Evaluate and EaseName. A parameterized test
// pins each formula at single points: a curve, a time and the value worked out beforehand. Two
// plain tests then walk the whole enum by number, one for the ends and for input outside the
// range, the other for steps along the curve. The checks complement each other, since a curve can
// be right at its sample points and still have a seam between them.
struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

// googletest finds this by argument-dependent lookup and prints the parameter with it, as in
// InQuad(0.75). Without it a failing case would show the raw bytes of the struct.
void PrintTo(const EasePoint& point, std::ostream* out) { *out << EaseName(point.ease) << "(" << point.t << ")"; }

class EaseCurveTest : public ::testing::TestWithParam<EasePoint> {};

TEST_P(EaseCurveTest, MatchesItsFormula) {
  const EasePoint& point = GetParam();
  // The margin leaves room for float rounding, whose step near 1 is about 1e-7, yet catches a
  // result that is off in the fifth decimal.
  EXPECT_NEAR(Evaluate(point.ease, point.t), point.expected, 2e-6f);
}

// Expected values worked out from the published formulas; the in-out curves are checked in both
// halves, OutBounce in each of its four pieces.
INSTANTIATE_TEST_SUITE_P(
    EasePenner, EaseCurveTest,
    ::testing::Values(EasePoint{Ease::Linear, 0.25f, 0.25f}, EasePoint{Ease::InSine, 0.75f, 0.6173166f},
                      EasePoint{Ease::OutSine, 0.25f, 0.3826834f}, EasePoint{Ease::InOutSine, 0.25f, 0.1464466f},
                      EasePoint{Ease::InOutSine, 0.75f, 0.8535534f}, EasePoint{Ease::InQuad, 0.75f, 0.5625f},
                      EasePoint{Ease::OutQuad, 0.25f, 0.4375f}, EasePoint{Ease::InOutQuad, 0.25f, 0.125f},
                      EasePoint{Ease::InOutQuad, 0.75f, 0.875f}, EasePoint{Ease::InCubic, 0.75f, 0.421875f},
                      EasePoint{Ease::OutCubic, 0.25f, 0.578125f}, EasePoint{Ease::InOutCubic, 0.25f, 0.0625f},
                      EasePoint{Ease::InOutCubic, 0.75f, 0.9375f}, EasePoint{Ease::InQuart, 0.75f, 0.3164062f},
                      EasePoint{Ease::OutQuart, 0.25f, 0.6835938f}, EasePoint{Ease::InOutQuart, 0.25f, 0.03125f},
                      EasePoint{Ease::InOutQuart, 0.75f, 0.96875f}, EasePoint{Ease::InQuint, 0.75f, 0.2373047f},
                      EasePoint{Ease::OutQuint, 0.25f, 0.7626953f}, EasePoint{Ease::InOutQuint, 0.25f, 0.015625f},
                      EasePoint{Ease::InOutQuint, 0.75f, 0.984375f}, EasePoint{Ease::InExpo, 0.75f, 0.1767767f},
                      EasePoint{Ease::OutExpo, 0.25f, 0.8232233f}, EasePoint{Ease::InOutExpo, 0.25f, 0.015625f},
                      EasePoint{Ease::InOutExpo, 0.75f, 0.984375f}, EasePoint{Ease::InCirc, 0.75f, 0.3385622f},
                      EasePoint{Ease::OutCirc, 0.25f, 0.6614378f}, EasePoint{Ease::InOutCirc, 0.25f, 0.0669873f},
                      EasePoint{Ease::InOutCirc, 0.75f, 0.9330127f}, EasePoint{Ease::InBack, 0.25f, -0.06413656f},
                      EasePoint{Ease::OutBack, 0.75f, 1.064137f}, EasePoint{Ease::InOutBack, 0.25f, -0.09968184f},
                      EasePoint{Ease::InOutBack, 0.75f, 1.099682f}, EasePoint{Ease::InElastic, 0.75f, 0.08838835f},
                      EasePoint{Ease::OutElastic, 0.25f, 0.9116117f}, EasePoint{Ease::InOutElastic, 0.25f, 0.01196944f},
                      EasePoint{Ease::InOutElastic, 0.75f, 0.9880306f}, EasePoint{Ease::InBounce, 0.75f, 0.5273438f},
                      EasePoint{Ease::OutBounce, 0.2f, 0.3025f}, EasePoint{Ease::OutBounce, 0.5f, 0.765625f},
                      EasePoint{Ease::OutBounce, 0.8f, 0.94f}, EasePoint{Ease::OutBounce, 0.95f, 0.9845312f},
                      EasePoint{Ease::InOutBounce, 0.25f, 0.1171875f},
                      EasePoint{Ease::InOutBounce, 0.75f, 0.8828125f}));

TEST(EaseTest, EveryCurveEndsExactlyAndClampsOutsideItsRange) {
  std::set<std::string> names;
  // The cast needs the enum values to run from 0 without gaps up to kEaseCount - 1.
  for (int i = 0; i < kEaseCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(EaseName(ease)));
    // A set drops duplicates, so its size equals kEaseCount below only if no two curves share a
    // name.
    names.insert(std::string(EaseName(ease)));
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    // NaN fails every ordered comparison, so a plain range check could let it through; it has to
    // read as the start.
    EXPECT_EQ(Evaluate(ease, std::nanf("")), 0.0f);
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kEaseCount));
  EXPECT_EQ(names.count("Unknown"), 0u);
}

TEST(EaseTest, NoCurveJumpsWhereItsPiecesMeet) {
  // A wrong constant in a piecewise curve (the in-out halves, the bounces) shows as a step.
  constexpr int kSteps = 20000;  // fine enough for the steep ends of Circ
  for (int i = 0; i < kEaseCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(EaseName(ease)));
    float previous = Evaluate(ease, 0.0f);
    for (int step = 1; step <= kSteps; ++step) {
      const float value = Evaluate(ease, static_cast<float>(step) / kSteps);
      // Circ sets the limit: the first step of OutCirc is about sqrt(2 / 20000) = 0.01, half of
      // what is allowed. With 1000 steps it would be about 0.045 and fail on a correct curve.
      // ASSERT leaves the test at the first jump instead of reporting one failure per step.
      ASSERT_LT(std::fabs(value - previous), 0.02f) << "at t = " << static_cast<float>(step) / kSteps;
      previous = value;
    }
  }
}

}  // namespace
