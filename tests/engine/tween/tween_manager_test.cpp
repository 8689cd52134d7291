// The tween engine over plain values, driven by ticking the manager by hand. Every tween has an
// owner; here they are unborn scene objects, which need no running engine.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "platform/geometry.hpp"
#include "support/log_capture.hpp"

namespace {

namespace tween = engine::tween;
using platform::Rgba;
using platform::Vec2;
using tween::Ease;
using tween::LoopType;

// Runs tweens and sequences on local variables and checks values, callbacks and handles after each
// hand-made frame. The tests share the process-wide manager, so the fixture resets it around each
// of them and keeps the owners alive meanwhile. A test makes a tween, chains its settings before
// the first tick, then ticks and compares. Frame lengths are mostly binary fractions such as 0.25,
// which add up without rounding, so a delay or loop ends exactly on a frame. Later tests drop
// owners, change tweens from inside callbacks and move tweens into sequences.
struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

// The owners are declared here rather than in the tests, so they outlive the locals that tweens
// write to; the reset in the destructor comes before either the manager or an owner could be used
// again.
class TweenTest : public ::testing::Test {
 protected:
  // The manager outlives the test, so a default ease or tween left by an earlier one would change
  // the results here.
  TweenTest() { tweens.Reset(); }
  // Tweens still running hold references to locals of the finished test. They must be gone before
  // the next tick, or it would write to dead stack memory.
  ~TweenTest() override { tweens.Reset(); }

  // `frames` frames of `seconds` each, on game and real time alike.
  void Tick(float seconds, int frames = 1) {
    // Both clocks get the same delta, so SetUpdate makes no difference here; tests that need them
    // apart call tweens.Tick themselves.
    for (int i = 0; i < frames; ++i) tweens.Tick(seconds, seconds);
  }
  // Another owner, for tests that tell owners apart.
  engine::SceneObject& NewOwner(const char* name) { return *owners.emplace_back(engine::SceneObject::Make(name)); }

  tween::TweenManager& tweens = tween::Manager();
  // Holds the shared pointers that keep owners alive, since a tween stops when its owner is freed.
  // Growing the vector moves the pointers and not the objects, so references from NewOwner stay
  // valid.
  std::vector<std::shared_ptr<engine::SceneObject>> owners;
  // Must stay below owners: members are initialised in order of declaration, and NewOwner appends
  // to that vector.
  engine::SceneObject& self = NewOwner("tweened");
};

TEST_F(TweenTest, ScaleTweenPassesStartMiddleAndEndOnGameTime) {
  Vec3 scale{1.0f, 1.0f, 1.0f};
  int completed = 0;
  // The chain ends in a conversion to a handle, which can still be asked about the tween after it
  // has finished.
  const tween::TweenHandle handle =
      tweens.To(self, scale, Vec3{3.0f, 2.0f, 1.0f}, 1.0f).OnComplete([&] { ++completed; });  // default ease: OutQuad
  EXPECT_TRUE(handle.IsActive());
  EXPECT_TRUE(tweens.IsTweening(self));

  // A frame of no length may start the tween but must not move it.
  Tick(0.0f);
  EXPECT_FLOAT_EQ(scale.x, 1.0f);
  Tick(0.5f);
  EXPECT_FLOAT_EQ(scale.x, 1.0f + 2.0f * 0.75f);  // OutQuad(0.5) = 0.75
  EXPECT_FLOAT_EQ(scale.y, 1.0f + 1.0f * 0.75f);
  Tick(0.5f);
  EXPECT_EQ(scale.x, 3.0f);  // exactly
  EXPECT_EQ(scale.y, 2.0f);
  EXPECT_EQ(scale.z, 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(handle.IsActive());
  EXPECT_FALSE(tweens.IsTweening(self));

  scale.x = 7.0f;
  Tick(0.5f, 4);
  EXPECT_EQ(scale.x, 7.0f);  // a finished tween writes no more
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCanBeChanged) {
  EXPECT_EQ(tweens.DefaultEase(), Ease::OutQuad);
  tweens.SetDefaultEase(Ease::Linear);
  float value = 0.0f;
  tweens.To(self, value, 10.0f, 1.0f);
  Tick(0.25f);
  // Linear gives 10 * 0.25 = 2.5; OutQuad would give 10 * 0.4375 = 4.375, so the new default did
  // apply.
  EXPECT_FLOAT_EQ(value, 2.5f);
  // Also drops the tween that is still running on value, besides restoring the default ease.
  tweens.Reset();
  EXPECT_EQ(tweens.DefaultEase(), Ease::OutQuad);
}

TEST_F(TweenTest, ColourTweenMovesEveryChannel) {
  Rgba colour{1.0f, 0.0f, 0.0f, 1.0f};
  tweens
      .To(
          self, [&] { return colour; }, [&](const Rgba& c) { colour = c; }, {0.0f, 1.0f, 0.5f, 0.0f}, 1.0f)
      .SetEase(Ease::Linear);
  Tick(0.5f);
  EXPECT_FLOAT_EQ(colour.r, 0.5f);
  EXPECT_FLOAT_EQ(colour.g, 0.5f);
  // Blue moves by half as much as the other channels, 0 + 0.5 * 0.5 = 0.25, so it shows a channel
  // that was mixed up with another.
  EXPECT_FLOAT_EQ(colour.b, 0.25f);
  EXPECT_FLOAT_EQ(colour.a, 0.5f);
}

TEST_F(TweenTest, DelayHoldsTheValueAndTheStartIsReadWhenItEnds) {
  float value = 0.0f;
  int started = 0;
  tweens.To(self, value, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++started; });
  Tick(0.25f);
  EXPECT_EQ(value, 0.0f);
  value = 4.0f;  // moved by something else during the delay
  // This frame uses up the delay exactly. OnStart fires and the start value is read, but no time
  // is left to move it.
  Tick(0.25f);
  EXPECT_EQ(started, 1);
  EXPECT_FLOAT_EQ(value, 4.0f);
  Tick(0.5f);
  // 4 + (10 - 4) * 0.5 = 7; a start read when the tween was made would give 5.
  EXPECT_FLOAT_EQ(value, 7.0f);  // half-way from 4, not from 0
  Tick(0.5f);
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(started, 1);
}

TEST_F(TweenTest, FromIsWrittenAtOnceAndRelativeAddsToTheStart) {
  float scale = 1.0f;
  // The variable already holds the end value, so without From nothing would be seen to move.
  tweens.To(self, scale, 1.0f, 1.0f).From(0.0f).SetDelay(0.5f).SetEase(Ease::Linear);
  EXPECT_EQ(scale, 0.0f);  // hidden during the delay, not shown at full size
  // The first frame spends the delay, the second plays half of the second-long tween.
  Tick(0.5f);
  Tick(0.5f);
  EXPECT_FLOAT_EQ(scale, 0.5f);

  float x = 3.0f;
  tweens.By(self, x, 2.0f, 1.0f).SetDelay(0.25f);
  x = 10.0f;  // the amount is added to the value at start, after the delay
  Tick(0.25f);
  Tick(1.0f);
  // 10 + 2 = 12; adding the amount at the time of the call would have ended on 5.
  EXPECT_EQ(x, 12.0f);
}

struct LoopCase {
  LoopType type;
  int loops;
  float valueAt1_25;  // a quarter into the second loop
  float finalValue;
};

// TweenTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, LoopsPlayTheirCountAndEndOnTheRightValue) {
  const LoopCase& c = GetParam();
  float value = 0.0f;
  int completed = 0;
  int killed = 0;
  const tween::TweenHandle handle = tweens.To(self, value, 10.0f, 1.0f)
                                        .SetEase(Ease::Linear)
                                        .SetLoops(c.loops, c.type)
                                        .OnComplete([&] { ++completed; })
                                        .OnKill([&] { ++killed; });
  Tick(0.25f, 5);
  EXPECT_FLOAT_EQ(value, c.valueAt1_25);
  // The whole run is loops * 4 frames. Five are done and one is kept for the end, so 3 loops leave
  // 12 - 6 = 6 frames here and 2 loops leave 2.
  Tick(0.25f, c.loops * 4 - 6);  // a quarter-second before the end
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(handle.IsActive());
  Tick(0.25f);
  EXPECT_EQ(value, c.finalValue);
  EXPECT_EQ(completed, 1);
  // OnKill also runs when a tween ends by itself, not just after a call to Kill.
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(handle.IsActive());
  Tick(0.25f, 8);
  EXPECT_EQ(completed, 1);
}

// A quarter into the second loop, Restart is at 2.5 again, Yoyo is on its way back at 10 - 2.5 =
// 7.5, and Incremental goes on from 10 to 12.5. Yoyo ends at 10 after an odd count and back at 0
// after an even one, hence both cases. Incremental ends at 3 * 10 = 30.
INSTANTIATE_TEST_SUITE_P(TweenLoops, TweenLoopTest,
                         ::testing::Values(LoopCase{LoopType::Restart, 3, 2.5f, 10.0f},
                                           LoopCase{LoopType::Yoyo, 3, 7.5f, 10.0f},
                                           LoopCase{LoopType::Yoyo, 2, 7.5f, 0.0f},
                                           LoopCase{LoopType::Incremental, 3, 12.5f, 30.0f}));

TEST_F(TweenTest, EndlessLoopRunsUntilKilled) {
  float angle = 0.0f;
  int completed = 0;
  int killed = 0;
  const tween::TweenHandle spin = tweens.To(self, angle, 360.0f, 2.0f)
                                      .SetEase(Ease::Linear)
                                      .SetLoops(-1)
                                      .OnComplete([&] { ++completed; })
                                      .OnKill([&] { ++killed; });
  Tick(0.5f, 401);  // 100.5 s: fifty loops and a quarter
  EXPECT_TRUE(spin.IsActive());
  // The first 400 frames make whole loops and the last one covers 0.5 of 2 seconds, so the angle
  // is 360 * 0.25 = 90.
  EXPECT_FLOAT_EQ(angle, 90.0f);
  EXPECT_TRUE(spin.Kill());
  EXPECT_FALSE(spin.IsActive());
  // The handle stays usable after the tween is gone; a second Kill finds nothing and must not run
  // OnKill again.
  EXPECT_FALSE(spin.Kill());
  Tick(0.5f);
  EXPECT_FLOAT_EQ(angle, 90.0f);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndWithoutStaysPut) {
  float kept = 0.0f;
  float completedValue = 0.0f;
  std::vector<std::string> events;
  const tween::TweenHandle a = tweens.To(self, kept, 10.0f, 1.0f)
                                   .SetEase(Ease::Linear)
                                   .OnComplete([&] { events.push_back("a-complete"); })
                                   .OnKill([&] { events.push_back("a-kill"); });
  const tween::TweenHandle b = tweens.To(self, completedValue, 10.0f, 1.0f)
                                   .SetEase(Ease::Linear)
                                   .OnComplete([&] { events.push_back("b-complete"); })
                                   .OnKill([&] { events.push_back("b-kill"); });
  Tick(0.5f);
  // Without completion the value stays where the last frame left it, and OnKill runs without
  // OnComplete.
  EXPECT_TRUE(tween::Kill(a, false));
  // Completion writes the end value and runs OnComplete before OnKill, an order the event list
  // below pins down.
  EXPECT_TRUE(tween::Kill(b, true));
  EXPECT_FLOAT_EQ(kept, 5.0f);
  EXPECT_EQ(completedValue, 10.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"a-kill", "b-complete", "b-kill"}));
  EXPECT_FALSE(tween::Kill(b, true));  // once only
  Tick(0.5f);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(TweenTest, KillAllAndCompleteByOwnerLeaveOtherOwnersRunning) {
  engine::SceneObject& ownerA = NewOwner("a");
  engine::SceneObject& ownerB = NewOwner("b");
  engine::SceneObject& ownerWaiting = NewOwner("waiting");
  float a = 0.0f;
  float b = 0.0f;
  float waiting = 5.0f;
  int aCompleted = 0;
  tweens.To(ownerA, a, 10.0f, 1.0f).OnComplete([&] { ++aCompleted; });
  tweens.To(ownerA, a, 20.0f, 2.0f).OnComplete([&] { ++aCompleted; });
  tweens.To(ownerB, b, 10.0f, 1.0f);
  tweens.To(ownerWaiting, waiting, 8.0f, 1.0f).SetDelay(5.0f);
  Tick(0.25f);

  // Returns how many tweens it completed. They finish in the order they were made, so both
  // callbacks run and the end value 20 overwrites 10.
  EXPECT_EQ(tween::Complete(ownerA), 2);
  EXPECT_EQ(a, 20.0f);  // the later one writes last
  EXPECT_EQ(aCompleted, 2);
  EXPECT_FALSE(tween::IsTweening(ownerA));
  EXPECT_TRUE(tween::IsTweening(ownerB));

  waiting = 6.0f;
  EXPECT_TRUE(tween::IsTweening(ownerWaiting));  // a delayed tween counts
  EXPECT_EQ(tween::KillAll(ownerWaiting, true), 1);
  EXPECT_EQ(waiting, 8.0f);  // completed during its delay: started from 6, landed on the end
  EXPECT_EQ(tween::KillAll(ownerB), 1);
  EXPECT_EQ(tween::KillAll(ownerB), 0);
  // No owner matches nothing; it must not be taken to mean every owner.
  EXPECT_EQ(tween::KillAll(nullptr), 0);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// The tweened value lives inside the component, so it is freed together with its owner, which a
// local variable would not be.
class Box : public engine::Component {
 public:
  float value = 0.0f;
};

// The owner's memory is freed here (the last reference to an unborn object goes); under ASan a
// write through the setter would be a use-after-free.
TEST_F(TweenTest, AFreedOwnerStopsItsTweensSilently) {
  // Not made with NewOwner, because the fixture would keep a second reference and reset() below
  // would free nothing.
  auto object = engine::SceneObject::Make("box");
  Box& box = object->AddComponent<Box>();
  // The lambdas hold a bare pointer that cannot tell whether the box still exists, so the check
  // has to come from the manager.
  Box* raw = &box;
  int writes = 0;
  int callbacks = 0;
  const tween::TweenHandle owned = tweens
                                       .To(
                                           box, [raw] { return raw->value; },
                                           [raw, &writes](const float& v) {
                                             raw->value = v;
                                             ++writes;
                                           },
                                           1.0f, 1.0f)
                                       .OnComplete([&] { ++callbacks; })
                                       .OnKill([&] { ++callbacks; });
  Tick(0.25f);
  EXPECT_EQ(writes, 1);
  EXPECT_TRUE(tweens.IsTweening(box));

  // Taken while the box is alive. After the reset, box and raw dangle, and the id is what can
  // still be asked about.
  const engine::ObjectId boxId = box;
  object.reset();
  // The answer changes at once, before another tick has had a chance to remove the tween.
  EXPECT_FALSE(tweens.IsTweening(boxId));
  Tick(0.25f, 8);
  EXPECT_EQ(writes, 1);
  // Neither OnComplete nor OnKill runs, since callbacks may capture the owner that has just gone.
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(owned.IsActive());
  EXPECT_FALSE(tweens.Kill(owned, true));  // and completing it now writes nothing either
  EXPECT_EQ(writes, 1);

  // A tween made for an owner that is already gone never writes.
  testing_support::LogCapture log;
  float untouched = 0.0f;
  // With a live owner, From writes 0.5 at once. Here even that first write must be left out, so
  // the variable stays 0.
  const tween::TweenHandle late = tweens.To(boxId, untouched, 1.0f, 1.0f).From(0.5f);
  Tick(0.5f, 3);
  EXPECT_EQ(untouched, 0.0f);
  EXPECT_FALSE(late.IsActive());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Tween] A tween needs a live owner; this one will not run"));
}

TEST_F(TweenTest, ConcurrentTweensOnOneTargetBothRun) {
  Vec2 position{0.0f, 0.0f};
  tweens
      .To(
          self, [&] { return position.x; }, [&](const float& x) { position.x = x; }, 10.0f, 1.0f)
      .SetEase(Ease::Linear);
  tweens
      .To(
          self, [&] { return position.y; }, [&](const float& y) { position.y = y; }, 20.0f, 1.0f)
      .SetEase(Ease::Linear);
  Tick(0.5f);
  EXPECT_FLOAT_EQ(position.x, 5.0f);
  EXPECT_FLOAT_EQ(position.y, 10.0f);
  Tick(0.5f);
  EXPECT_EQ(position.x, 10.0f);
  EXPECT_EQ(position.y, 20.0f);

  // On the very same value the newer one writes last, and the older one keeps running.
  engine::SceneObject& fader = NewOwner("fader");
  float alpha = 0.0f;
  int firstCompleted = 0;
  tweens.To(fader, alpha, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++firstCompleted; });
  tweens.To(fader, alpha, 0.5f, 2.0f).SetEase(Ease::Linear);
  // Without this frame the newer tween would start after the older one had written 0.5, and would
  // read that as its start.
  Tick(0.0f);  // both start from 0
  Tick(0.5f);
  // The older tween writes 0.5 first, then the newer one writes 0.5 * (0.5 / 2) = 0.125 over it.
  EXPECT_FLOAT_EQ(alpha, 0.125f);
  Tick(0.5f);
  EXPECT_EQ(firstCompleted, 1);
  EXPECT_TRUE(tweens.IsTweening(fader));
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensButNotRealTimeOnes) {
  float game = 0.0f;
  float real = 0.0f;
  tweens.To(self, game, 1.0f, 1.0f).SetEase(Ease::Linear);
  tweens.To(self, real, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  // The arguments are game time, then real time. Two frames of 0.25 take the real-time tween
  // half-way.
  for (int i = 0; i < 2; ++i) tweens.Tick(0.0f, 0.25f);  // the game is frozen: its delta is 0
  EXPECT_EQ(game, 0.0f);
  EXPECT_FLOAT_EQ(real, 0.5f);
  // The reverse case: real time stands still, so the tween that follows it must not pick up the
  // game delta.
  tweens.Tick(0.5f, 0.0f);
  EXPECT_FLOAT_EQ(game, 0.5f);
  EXPECT_FLOAT_EQ(real, 0.5f);
}

TEST_F(TweenTest, JumpEndsOnTargetAfterItsArcs) {
  Vec2 position{0.0f, 10.0f};
  // A height of 50 in two hops, while the ground line itself climbs from 10 to 30.
  tweens.Jump(self, position, Vec2{100.0f, 30.0f}, 50.0f, 2, 1.0f).SetEase(Ease::Linear);
  float highestAboveBase = 0.0f;
  int peaks = 0;
  float previousRise = 0.0f;
  float previousY = position.y;
  for (int frame = 1; frame <= 100; ++frame) {
    Tick(0.01f);
    const float base = 10.0f + 20.0f * static_cast<float>(frame) / 100.0f;  // the straight line
    // Measured from the sloping line, as measuring from the starting height would count the climb
    // as part of the hop.
    highestAboveBase = std::max(highestAboveBase, position.y - base);
    const float rise = position.y - previousY;
    // A peak is a frame where y stops rising after a rise, so the two hops must show up as two
    // separate tops.
    if (previousRise > 0.0f && rise <= 0.0f) ++peaks;
    previousRise = rise;
    previousY = position.y;
    if (frame == 50) {
      EXPECT_NEAR(position.y, 20.0f, 1e-3f);  // between the hops: on the line
    }
  }
  EXPECT_NEAR(highestAboveBase, 50.0f, 0.1f);
  EXPECT_EQ(peaks, 2);
  EXPECT_EQ(position.x, 100.0f);
  EXPECT_EQ(position.y, 30.0f);
}

// Offsets from the start at every 1/100 s of a one-second shake.
std::vector<Vec2> SampleShake(tween::TweenManager& tweens, engine::ObjectId self, std::uint32_t seed) {
  const Vec2 start{10.0f, 20.0f};
  Vec2 position = start;
  tweens.Shake(self, position, 1.0f, Vec2{5.0f, 3.0f}, 20).SetSeed(seed);
  std::vector<Vec2> offsets;
  // The shake writes to the local position, so its whole second has to be played before this
  // function returns.
  for (int frame = 0; frame < 100; ++frame) {
    tweens.Tick(0.01f, 0.01f);
    offsets.push_back({position.x - start.x, position.y - start.y});
  }
  // The sum of all offsets must leave no trace, or repeated shakes would push the target away from
  // its place.
  EXPECT_EQ(position, start);  // exactly
  return offsets;
}

TEST_F(TweenTest, ShakeStaysInStrengthFadesOutAndRepeatsForItsSeed) {
  const std::vector<Vec2> shake = SampleShake(tweens, self, 7);
  float earlyPeak = 0.0f;
  float latePeak = 0.0f;
  int swings = 0;
  for (std::size_t i = 0; i < shake.size(); ++i) {
    EXPECT_LE(std::fabs(shake[i].x), 5.0f);
    EXPECT_LE(std::fabs(shake[i].y), 3.0f);
    // Compares the first 0.4 seconds with the last 0.2 to see the fade.
    if (i < 40) earlyPeak = std::max(earlyPeak, std::fabs(shake[i].x));
    if (i >= 80) latePeak = std::max(latePeak, std::fabs(shake[i].x));
    // Counts changes of sign from one frame to the next; the first sample has no predecessor and
    // is skipped.
    if (i > 0 && (shake[i].x > 0.0f) != (shake[i - 1].x > 0.0f)) ++swings;
  }
  EXPECT_GT(earlyPeak, 2.0f);
  EXPECT_LT(latePeak, earlyPeak / 2.0f);
  EXPECT_GE(swings, 10);  // it vibrates rather than drifts

  // Compared for exact equality, so the offsets may depend on the seed alone and not on shakes
  // played before.
  const std::vector<Vec2> again = SampleShake(tweens, self, 7);
  const std::vector<Vec2> other = SampleShake(tweens, self, 8);
  EXPECT_EQ(again, shake);
  EXPECT_NE(other, shake);
}

TEST_F(TweenTest, PunchSwingsTowardsItsDirectionAndEndsAtTheStart) {
  float scale = 1.0f;
  tweens.Punch(self, scale, 0.5f, 1.0f, 4, 0.5f);
  float highest = 1.0f;
  float lowest = 1.0f;
  for (int frame = 0; frame < 100; ++frame) {
    Tick(0.01f);
    highest = std::max(highest, scale);
    lowest = std::min(lowest, scale);
  }
  // The full swing would reach 1 + 0.5 = 1.5. The first one has to come past 1.3, and none may
  // exceed the full amount.
  EXPECT_GT(highest, 1.3f);
  EXPECT_LE(highest, 1.5f);
  EXPECT_GT(lowest, 1.0f - 0.5f * 0.5f - 1e-4f);  // elasticity 0.5: swings back half as far
  EXPECT_EQ(scale, 1.0f);
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensMidTick) {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  tween::TweenHandle chained;
  tween::TweenHandle victim;
  engine::SceneObject& ownerB = NewOwner("b");
  tweens.To(self, a, 1.0f, 0.5f).OnComplete([&] {
    // Chaining: the next step starts from here and first moves on the next tick.
    chained = tweens.To(self, a, 0.0f, 0.5f).SetEase(Ease::Linear);
    // The lambda holds victim by reference, so it sees the handle assigned further down, before
    // the first tick.
    victim.Kill();
  });
  victim = tweens.To(self, c, 10.0f, 5.0f).SetEase(Ease::Linear);
  tweens.To(ownerB, b, 1.0f, 2.0f).OnUpdate([&] {
    // With OutQuad, b is 0.4375 after the first frame and about 0.61 after the second, so the kill
    // happens during the second tick.
    if (b > 0.5f) tweens.KillAll(ownerB);  // itself, from its own update
  });

  Tick(0.5f);
  EXPECT_EQ(a, 1.0f);
  EXPECT_TRUE(chained.IsActive());
  EXPECT_FALSE(victim.IsActive());
  EXPECT_FLOAT_EQ(c, 0.0f);  // killed before its turn in the pass
  Tick(0.25f);
  // Half of the way from 1 to 0. Had the chained tween also played in the tick that made it, it
  // would already be at 0.
  EXPECT_FLOAT_EQ(a, 0.5f);
  Tick(0.25f);
  EXPECT_EQ(a, 0.0f);
  EXPECT_FALSE(tweens.IsTweening(ownerB));
  EXPECT_EQ(c, 0.0f);

  // A reset from inside a callback waits for the pass to end.
  float d = 0.0f;
  // The pass still has the second tween ahead of it when this asks for a reset, so clearing the
  // list at once would pull it from under the loop.
  tweens.To(self, d, 1.0f, 1.0f).OnUpdate([&] { tweens.Reset(); });
  tweens.To(self, d, 2.0f, 1.0f);
  Tick(0.5f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  Tick(0.5f);
}

TEST_F(TweenTest, OddArgumentsAreLoggedAndTheTweenStillLands) {
  testing_support::LogCapture log;
  float value = 0.0f;
  int completed = 0;
  // The negative duration and the NaN delay bring one warning each and count as no time at all, so
  // one short frame finishes the tween.
  tweens.To(self, value, 4.0f, -1.0f).SetDelay(std::nanf("")).OnComplete([&] { ++completed; });
  Tick(0.01f);
  EXPECT_EQ(value, 4.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
  tweens.Tick(std::nanf(""), -1.0f);  // a broken clock moves nothing
}

TEST_F(TweenTest, SequenceChainsStepsIntervalsAndCallbacks) {
  engine::SceneObject& fader = NewOwner("fader");
  Vec2 scale{0.0f, 0.0f};
  float alpha = 0.0f;
  std::vector<std::string> events;
  const tween::TweenHandle grow = tweens.To(self, scale, Vec2{1.0f, 1.0f}, 0.5f).SetEase(Ease::Linear);
  tween::Sequence& popup = tweens.NewSequence(self);
  popup.Append(tweens.To(self, scale, Vec2{1.0f, 1.0f}, 0.5f).SetEase(Ease::Linear))
      .Join(tweens.To(fader, alpha, 1.0f, 0.25f).SetEase(Ease::Linear).OnComplete([&] { events.push_back("faded"); }))
      .AppendInterval(0.25f)
      .AppendCallback([&] { events.push_back("chime"); })
      .Append(tweens.To(self, scale, Vec2{2.0f, 2.0f}, 0.5f).SetEase(Ease::Linear))
      .OnComplete([&] { events.push_back("done"); });
  // This tween was never added to the sequence. Left running, it would write to scale as well and
  // make the active count 2.
  grow.Kill();
  const tween::TweenHandle handle = popup;
  // The joined fade runs beside the first step and is shorter, so it adds nothing: 0.5 + 0.25 +
  // 0.5 = 1.25.
  EXPECT_DOUBLE_EQ(popup.Duration(), 1.25f);
  EXPECT_EQ(tweens.ActiveCount(), 1u);    // the parts left the manager; the sequence runs them
  EXPECT_TRUE(tweens.IsTweening(fader));  // a part's owner is found through the sequence

  // At 0.25 seconds the fade is complete while the step it was joined to is half-way.
  Tick(0.125f, 2);
  EXPECT_FLOAT_EQ(scale.x, 0.5f);
  EXPECT_FLOAT_EQ(alpha, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"faded"}));
  Tick(0.125f, 4);  // 0.75: the interval is over
  EXPECT_EQ(scale.x, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"faded", "chime"}));
  Tick(0.25f);
  EXPECT_FLOAT_EQ(scale.x, 1.5f);  // the last step read its start (1) when it began
  EXPECT_TRUE(handle.IsActive());
  Tick(0.25f);
  EXPECT_EQ(scale.x, 2.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"faded", "chime", "done"}));
  EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenTest, SequenceLoopsRestartAndCompletingPlaysEveryPart) {
  float x = 0.0f;
  int chimes = 0;
  tween::Sequence& looped = tweens.NewSequence(self);
  const tween::TweenHandle loopedHandle =
      looped.Append(tweens.To(self, x, 1.0f, 0.5f).SetEase(Ease::Linear)).AppendCallback([&] { ++chimes; }).SetLoops(3);
  Tick(0.25f, 3);  // 0.75: a quarter into the second loop
  // The second loop plays from 0 again. If the part read its start anew it would find 1, and x
  // would not move.
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_EQ(chimes, 1);
  Tick(0.25f, 3);
  EXPECT_EQ(x, 1.0f);
  // The callback sits at the very end of the loop and still has to run in the last one, before the
  // sequence is removed.
  EXPECT_EQ(chimes, 3);
  EXPECT_FALSE(loopedHandle.IsActive());  // (and `looped` is freed: only the handle may be kept)

  engine::SceneObject& mover = NewOwner("mover");
  float y = 0.0f;
  std::vector<std::string> events;
  tween::Sequence& steps = tweens.NewSequence(self);
  const tween::TweenHandle stepsHandle =
      steps.Append(tweens.To(mover, y, 1.0f, 1.0f).OnComplete([&] { events.push_back("first"); }))
          .Append(tweens.To(mover, y, 3.0f, 1.0f).OnComplete([&] { events.push_back("second"); }))
          .AppendCallback([&] { events.push_back("callback"); });
  Tick(0.5f);
  // The sequence belongs to self, so it is not counted and keeps running. Its second part had not
  // begun, yet it is completed too and lands on 3.
  EXPECT_EQ(tween::Complete(mover), 2);  // the two parts of `mover`, completed through the sequence
  EXPECT_EQ(y, 3.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
  tween::Kill(stepsHandle, true);
  // Completing the sequence plays what is left, here the callback; the parts already completed do
  // not report again.
  EXPECT_EQ(events, (std::vector<std::string>{"first", "second", "callback"}));
}

TEST_F(TweenTest, ASequenceStopsWithItsOwnerAndAPartWithItsOwn) {
  // Both owners are held by local pointers outside the fixture, so each can be freed at a chosen
  // moment.
  auto sequenceOwner = engine::SceneObject::Make("sequence");
  auto partOwner = engine::SceneObject::Make("part");
  float mine = 0.0f;
  float theirs = 0.0f;
  int completed = 0;
  tween::Sequence& sequence = tweens.NewSequence(*sequenceOwner);
  sequence.Append(tweens.To(self, mine, 1.0f, 1.0f).SetEase(Ease::Linear))
      .Join(tweens.To(*partOwner, theirs, 1.0f, 1.0f).SetEase(Ease::Linear))
      .OnComplete([&] { ++completed; });
  const tween::TweenHandle handle = sequence;
  Tick(0.25f);
  partOwner.reset();  // the part's owner goes: that part writes no more, the rest plays on
  Tick(0.25f);
  EXPECT_FLOAT_EQ(mine, 0.5f);
  // Stays at the value of the last frame before its owner went, while the other part moved on to
  // 0.5.
  EXPECT_FLOAT_EQ(theirs, 0.25f);

  sequenceOwner.reset();  // the sequence's owner goes: all of it stops, without a callback
  // Another full second would have finished the sequence, so the unchanged value shows that it
  // stopped.
  Tick(0.25f, 4);
  EXPECT_FLOAT_EQ(mine, 0.5f);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenTest, OnlyFreshTweensJoinASequence) {
  testing_support::LogCapture log;
  float x = 0.0f;
  // Kept as a reference because Append takes the tween itself; it stays valid here as the tween is
  // far from finished.
  auto& running = tweens.To(self, x, 1.0f, 1.0f);
  Tick(0.1f);
  // An endless tween has no length, so nothing could be placed after it in a sequence.
  auto& endless = tweens.To(self, x, 1.0f, 1.0f).SetLoops(-1);
  tween::Sequence& sequence = tweens.NewSequence(self);
  sequence.Append(running).Append(endless);
  EXPECT_EQ(sequence.PartCount(), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
  // A refused tween is left with the manager and goes on by itself.
  EXPECT_TRUE(running.Handle().IsActive());
  EXPECT_TRUE(endless.Handle().IsActive());
}

}  // namespace
