// UIAnimation: the timing styles against their formulas, the first frame and zero durations,
// factories that retarget instead of stacking, loops, colour clamping, stopping, missing targets
// and game time.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/objects.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_builder.hpp"
#include "support/engine_fixture.hpp"
#include "support/log_capture.hpp"
#include "ui/animation/ui_animation.hpp"

namespace {

using engine::SceneObject;
using Korb::UIAnimation;
using Style = UIAnimation::Style;

// Gives the tests one image object named Panel at the root of the active scene, with its layout
// rectangle kept for reading positions. One frame runs before the test body, so each test begins
// after the scene's first frame. The scene owns the object; both pointers here are borrowed.
class UIAnimationTest : public testing_support::EngineFixture {
 protected:
  UIAnimationTest() {
    object_ = ActiveScene().AddRoot(engine::ui::MakeImage("Panel"));
    rect_ = &engine::ui::RectOf(*object_);
    RunFrames(1);
  }
  [[nodiscard]] float X() const { return rect_->AnchoredPosition().x; }
  // Frames of 1/60 s until `seconds` of game time have passed since now.
  void Advance(double seconds) { RunGameSeconds(seconds - 1e-6); }

  SceneObject* object_ = nullptr;
  engine::ui::LayoutRect* rect_ = nullptr;
};

struct StyleCase {
  const char* name;
  Style style;
  // A plain function pointer, so a lambda stored here must capture nothing.
  float (*formula)(float);
};

TEST_F(UIAnimationTest, EachStyleWritesFromPlusTheEasedShareOfTheWayAtEveryFrame) {
  const engine::ui::AnimationCurve overshoot = engine::ui::AnimationCurve::Smooth({{0, 0}, {0.5f, 1.3f}, {1, 1}});
  // Static because the Custom lambda becomes a plain function pointer and so cannot capture the
  // local curve. It must hold the same curve that each tween receives below.
  static engine::ui::AnimationCurve curve;
  curve = overshoot;
  const std::vector<StyleCase> cases = {
      {"Linear", Style::Linear, [](float p) { return p; }},
      {"EaseIn", Style::EaseIn, [](float p) { return p * p * p; }},
      {"EaseOut", Style::EaseOut, [](float p) { return 1.0f - (1.0f - p) * (1.0f - p) * (1.0f - p); }},
      {"Custom", Style::Custom, [](float p) { return curve.Evaluate(p); }},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each style away from the tween's own start of 100, so a position left at 300 by the
    // previous case cannot pass for a result.
    rect_->SetAnchoredPosition({0, 0});
    UIAnimation* move = UIAnimation::PositionX(*rect_, 100.0f, 300.0f, 1.0f);
    move->style = c.style;
    move->animationCurve = overshoot;
    move->Play();
    const engine::Handle<UIAnimation> running = move;  // removed at the end of its last frame
    float elapsed = 0.0f;
    // One second takes about 60 frames of 1/60 s. The cap of 62 leaves a little room for rounding
    // and ends the loop even if the tween never finishes. The handle is tested before it is
    // followed, because the component goes away during the loop.
    for (int frame = 0; frame < 62 && running && running->IsPlaying(); ++frame) {
      RunFrames(1);
      elapsed += engine::Time::DeltaTime();
      // The summed frame times can pass 1 on the last frame, where the tween stands at its end, so
      // the share is capped before it enters the formula.
      const float p = std::min(elapsed, 1.0f);
      // Halfway through EaseIn, for example, the share is 0.5 cubed = 0.125, so x should be 100 +
      // 200 * 0.125 = 125.
      EXPECT_NEAR(X(), 100.0f + 200.0f * c.formula(p), 0.05f) << "frame " << frame;
    }
    EXPECT_NEAR(X(), 300.0f, 0.05f);
    EXPECT_FALSE(running) << "a finished factory tween is gone at the end of its last frame";
  }
  EXPECT_FLOAT_EQ(Korb::EaseIn(0.5f), 0.125f);
  EXPECT_FLOAT_EQ(Korb::EaseOut(0.5f), 0.875f);
}

TEST_F(UIAnimationTest, ZeroDurationEndsInItsFirstUpdateAndTheFirstFrameFlagWritesTheStartAtOnce) {
  int finished = 0;
  UIAnimation* jump = UIAnimation::PositionX(*rect_, 50.0f, 80.0f, 0.0f);
  jump->OnAnimationFinished = [&finished](SceneObject&) { ++finished; };
  // Has to be set before Play, as Play itself writes the first value: the next check reads x with
  // no frame in between.
  jump->startOnFirstFrame = true;
  jump->Play();
  EXPECT_FLOAT_EQ(X(), 80.0f) << "the value for elapsed time 0 of a zero-long tween is its end";
  RunFrames(1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(UIAnimation::GetAnimation(*object_, UIAnimation::Type::PositionX), nullptr) << "removed";
  RunFrames(1);
  EXPECT_TRUE(object_->GetComponents<UIAnimation>().empty());

  UIAnimation* slow = UIAnimation::PositionX(*rect_, 0.0f, 10.0f, 1.0f);
  slow->startOnFirstFrame = true;
  slow->Play();
  // The panel stood at 80 after the first tween, so reading 0 here shows that Play wrote the start
  // value.
  EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(UIAnimationTest, ASecondFactoryCallRetargetsTheRunningTweenAndKeepsItsCallback) {
  int finished = 0;
  UIAnimation* first = UIAnimation::PositionX(*rect_, 0.0f, 100.0f, 1.0f);
  first->OnAnimationFinished = [&finished](SceneObject&) { ++finished; };
  first->style = Style::EaseOut;
  first->Play();
  RunFrames(10);
  // This overload takes only a target and a duration. It is called ten frames into the one-second
  // run, while the first tween is still there to be found and reused.
  UIAnimation* second = UIAnimation::PositionX(*rect_, -50.0f, 0.5f);
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->style, Style::EaseOut) << "its other settings stay";
  second->Play();
  EXPECT_EQ(object_->GetComponents<UIAnimation>().size(), 1u);
  Advance(0.5);
  // One frame more than the new half second, so that rounding in the frame times cannot leave the
  // tween just short of its end.
  RunFrames(1);
  EXPECT_NEAR(X(), -50.0f, 0.01f);
  EXPECT_EQ(finished, 1);
}

TEST_F(UIAnimationTest, LoopsReverseBetweenTheEndsOrRepeatFromTheCurrentValueAndNeverFinish) {
  rect_->SetAnchoredPosition({10, 0});
  int finished = 0;
  auto& reverse = object_->AddComponent<UIAnimation>();
  reverse.type = UIAnimation::Type::PositionX;
  // The run starts from wherever the panel is at Play, which is the 10 set above, so no fromValue
  // is given.
  reverse.useCurrentFrom = true;
  reverse.toValue = 20.0f;
  reverse.duration = 0.5f;
  reverse.loopType = UIAnimation::LoopType::Reverse;
  reverse.OnAnimationFinished = [&finished](SceneObject&) { ++finished; };
  reverse.Play();
  // The first run goes 10 -> 20, then 20 -> 10 and back: sampled near the end of each run.
  std::vector<float> ends;
  for (int run = 0; run < 4; ++run) {
    // A run of 0.5 s is 30 frames. Sampling after 29 of them, at 29/30 of the way, gives about
    // 19.7 going up and 10.3 coming back if the run is linear, which the tolerance of 1 allows.
    // The single frame after the sample completes the run and keeps the samples in step.
    RunFrames(29);
    ends.push_back(X());
    RunFrames(1);
  }
  ASSERT_EQ(ends.size(), 4u);
  EXPECT_NEAR(ends[0], 20.0f, 1.0f);
  EXPECT_NEAR(ends[1], 10.0f, 1.0f);
  EXPECT_NEAR(ends[2], 20.0f, 1.0f);
  EXPECT_NEAR(ends[3], 10.0f, 1.0f);
  EXPECT_TRUE(reverse.IsPlaying());
  EXPECT_EQ(finished, 0);

  rect_->SetAnchoredPosition({0, 0});
  // The same component is set up anew while its reverse loop still plays, and the next Play begins
  // the new run.
  reverse.loopType = UIAnimation::LoopType::Repeat;
  reverse.useCurrentFrom = true;
  reverse.fromValue = 0.0f;
  reverse.toValue = 40.0f;
  reverse.Play();
  // The first run ends at 0.5 s. The next one takes its start from the current value, now 40, and
  // so goes from 40 to 40.
  Advance(0.6);
  EXPECT_NEAR(X(), 40.0f, 0.01f) << "after its first run a repeat from the current value stays at the end";
  Advance(0.5);
  EXPECT_NEAR(X(), 40.0f, 0.01f);
  EXPECT_EQ(finished, 0);
}

TEST_F(UIAnimationTest, AnOvershootingCurveDrivesPositionsPastTheEndButNeverColours) {
  auto& image = *object_->GetComponent<engine::ui::Image>();
  // The curve peaks at 1.5 halfway through, which is the moment sampled below.
  const engine::ui::AnimationCurve overshoot = engine::ui::AnimationCurve::Smooth({{0, 0}, {0.5f, 1.5f}, {1, 1}});
  UIAnimation* colour = UIAnimation::Color(image, {0, 0, 0, 1}, {1, 0.5f, 0, 1}, 1.0f);
  UIAnimation* move = UIAnimation::PositionX(*rect_, 0.0f, 100.0f, 1.0f);
  for (UIAnimation* a : {colour, move}) {
    a->style = Style::Custom;
    a->animationCurve = overshoot;
    a->Play();
  }
  Advance(0.5);
  // At the peak x is 150. The looser bound leaves room for a frame that lands slightly beside it.
  EXPECT_GT(X(), 140.0f);
  EXPECT_FLOAT_EQ(image.Color().r, 1.0f);
  // Unclamped, green would be 0.5 * 1.5 = 0.75, still a valid colour value. Reading 0.5 shows that
  // colours stop at the tween's end value and not merely at 1.
  EXPECT_FLOAT_EQ(image.Color().g, 0.5f);
}

TEST_F(UIAnimationTest, StopAllByIdLeavesTheValuesAndCallsNothing) {
  int finished = 0;
  for (UIAnimation::Type type : {UIAnimation::Type::PositionX, UIAnimation::Type::ScaleX}) {
    auto& a = object_->AddComponent<UIAnimation>();
    a.id = "wobble";
    a.type = type;
    a.fromValue = 1.0f;
    a.toValue = 2.0f;
    a.duration = 1.0f;
    a.OnAnimationFinished = [&finished](SceneObject&) { ++finished; };
  }
  UIAnimation::PlayAllById(*object_, "wobble");
  RunFrames(20);
  const float x = X();
  const float scale = object_->LocalScale().x;
  EXPECT_GT(scale, 1.0f) << "scale needs no layout rectangle";
  UIAnimation::StopAllById(*object_, "wobble");
  // Twice the tweens' length, so a tween that was still running would have moved its value and
  // called back by now.
  Advance(2.0);
  EXPECT_FLOAT_EQ(X(), x);
  EXPECT_FLOAT_EQ(object_->LocalScale().x, scale);
  EXPECT_EQ(finished, 0);
  // Stopping leaves both components on the object, where they can still be found by id.
  EXPECT_EQ(UIAnimation::GetAnimationsById(*object_, "wobble").size(), 2u);
}

TEST_F(UIAnimationTest, AMissingTargetIsOneErrorAndNoAnimation) {
  SceneObject* plain = ActiveScene().CreateObject("Plain");
  testing_support::LogCapture log;
  // Make returns an animation even though the object lacks what Alpha needs. The error comes from
  // Play, so the log capture has to exist before that call.
  UIAnimation* fade = UIAnimation::Make(*plain, UIAnimation::Type::Alpha, 1.0f);
  fade->Play();
  EXPECT_FALSE(fade->IsPlaying());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[UIAnimation] Cannot play Alpha animation on Plain"));
  EXPECT_TRUE(log.Contains("canvas group"));
}

TEST_F(UIAnimationTest, GameTimeDrivesDelaysAndTweensSoATimeScaleOfZeroFreezesThem) {
  UIAnimation* move = UIAnimation::PositionX(*rect_, 0.0f, 100.0f, 1.0f);
  move->startDelay = 0.5f;
  move->Play();
  engine::Time::SetTimeScale(0.0f);
  // At a normal time scale these 120 frames would be 2 s, well past the half-second delay.
  RunFrames(120);
  EXPECT_FALSE(move->IsPlaying()) << "the delay waits on game time";
  engine::Time::SetTimeScale(1.0f);
  // Takes the tween about 0.05 s beyond its delay, so the second freeze catches it in motion.
  Advance(0.55);
  ASSERT_TRUE(move->IsPlaying());
  const float x = X();
  engine::Time::SetTimeScale(0.0f);
  RunFrames(120);
  EXPECT_FLOAT_EQ(X(), x);
  engine::Time::SetTimeScale(1.0f);
  // Brings game time to about 1.55 s, past the 1.5 s that the delay and the tween need together.
  Advance(1.0);
  EXPECT_NEAR(X(), 100.0f, 0.01f);
}

}  // namespace
