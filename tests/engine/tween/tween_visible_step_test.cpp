// A tween with a visible step tells the engine when it next shows something new: the moment its
// value reaches the next whole step from its start, its end, or never. Ticked at those moments, as
// a sleeping loop ticks it, a slow bob moves one step per tick and reaches both of its ends.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "platform/geometry.hpp"

namespace {

namespace tween = engine::tween;
using platform::Vec2;
using tween::Ease;
using tween::LoopType;

constexpr double kNever = std::numeric_limits<double>::infinity();

class TweenVisibleStepTest : public ::testing::Test {
 protected:
  TweenVisibleStepTest() { tweens.Reset(); }
  ~TweenVisibleStepTest() override { tweens.Reset(); }

  tween::TweenManager& tweens = tween::Manager();
  std::shared_ptr<engine::SceneObject> owner = engine::SceneObject::Make("tweened");
};

struct StepCase {
  const char* name;
  std::function<tween::Tween<float>&(tween::TweenManager&, engine::SceneObject&, float&)> make;
  double nextTickIn;  // after the first tick, at clock 0
};

TEST_F(TweenVisibleStepTest, NextTickInIsTheNextWholeStepTheEndOrNever) {
  float hidden = std::numeric_limits<float>::infinity();
  const std::vector<StepCase> cases = {
      {"no step: every frame", [](auto& m, auto& o, float& v) -> auto& {return m.To(o, v, 10.0f, 1.25f);
}
, 0.0
}  // namespace
, {"8 steps a second",
   [](auto& m, auto& o, float& v) -> auto& {return m.To(o, v, 10.0f, 1.25f).SetEase(Ease::Linear).SetVisibleStep(1.0f);
}
, 0.125
}
, {"a step of 2 from a getter",
   [](auto& m, auto& o,
      float& v) -> auto& {return m.To(o, v, 10.0f, 1.25f).SetEase(Ease::Linear).SetVisibleStep([] { return 2.0f; });
}
, 0.25
}
, {"eased: the first step comes later",
   [](auto& m, auto& o, float& v) -> auto& {return m.To(o, v, 10.0f, 1.0f).SetEase(Ease::InQuad).SetVisibleStep(1.0f);
}
, std::sqrt(0.1)
}
, {"an on-update callback hears every frame",
   [](auto& m, auto& o,
      float& v) -> auto& {return m.To(o, v, 10.0f, 1.25f).SetEase(Ease::Linear).SetVisibleStep(1.0f).OnUpdate([] {});
}
, 0.0
}
, {"waiting out its delay",
   [](auto& m, auto& o, float& v) -> auto& {return m.To(o, v, 10.0f, 1.25f).SetDelay(0.3f).SetVisibleStep(1.0f);
}
, 0.3
}
, {"less than a step, then its end",
   [](auto& m, auto& o, float& v) -> auto& {return m.To(o, v, 0.5f, 1.0f).SetEase(Ease::Linear).SetVisibleStep(1.0f);
}
, 1.0
}
, {"an endless yoyo of less than a step",
   [](auto& m, auto& o, float& v)
       -> auto& {return m.To(o, v, 0.5f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetVisibleStep(1.0f);
}
, kNever
}
, {"an endless incremental crawl asks again each loop",
   [](auto& m, auto& o,
      float& v) -> auto& {return m.To(o, v, 0.1f, 1.0f).SetLoops(-1, LoopType::Incremental).SetVisibleStep(1.0f);
}
, 1.0
}
, {"out of sight, endless",
   [&hidden](auto& m, auto& o,
             float& v) -> auto& {return m.To(o, v, 10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).SetVisibleStep([&hidden] {
     return hidden;
   });
}
, kNever
}
, {"out of sight, until its end",
   [&hidden](auto& m, auto& o,
             float& v) -> auto& {return m.To(o, v, 10.0f, 2.0f).SetVisibleStep([&hidden] { return hidden; });
}
, 2.0
}
,
}
;
for (const StepCase& c : cases) {
  SCOPED_TRACE(c.name);
  tweens.Reset();
  float value = 0.0f;
  tween::Tween<float>& made = c.make(tweens, *owner, value);
  tweens.Tick(0.0f, 0.0f);
  if (c.nextTickIn == kNever) {
    EXPECT_EQ(made.NextTickIn(), kNever);
  } else {
    EXPECT_NEAR(made.NextTickIn(), c.nextTickIn, 1e-3);
  }
}
}

// The rank badge's bob: 10 units up and back, 1.25 s each way, endless, drawn at 1 unit a pixel.
TEST_F(TweenVisibleStepTest, TickedWhenDueABobMovesOneWholeStepAtATimeAndReachesBothEnds) {
  Vec2 at{0.0f, 0.0f};
  tween::Tween<Vec2>& bob = tweens.Jump(*owner, at, Vec2{0.0f, 10.0f}, 0.01f, 1, 1.25f)
                                .SetEase(Ease::Linear)
                                .SetLoops(-1, LoopType::Yoyo)
                                .SetVisibleStep(1.0f);
  tweens.Tick(0.0f, 0.0f);
  double clock = 0.0;
  float lowest = 0.0f;
  float highest = 0.0f;
  float last = at.y;
  for (int tick = 0; tick < 40; ++tick) {  // two whole bobs of 20 steps each
    const double in = bob.NextTickIn();
    ASSERT_GT(in, 0.0);
    ASSERT_LT(in, 0.3) << "at " << clock;
    tweens.Tick(static_cast<float>(in), static_cast<float>(in));
    clock += in;
    EXPECT_NEAR(at.y, std::round(at.y), 0.02f) << "not on a whole step at " << clock;
    EXPECT_NEAR(std::fabs(at.y - last), 1.0f, 0.03f) << "not one step on at " << clock;
    last = at.y;
    lowest = std::min(lowest, at.y);
    highest = std::max(highest, at.y);
  }
  EXPECT_NEAR(clock, 5.0, 0.01);
  EXPECT_NEAR(lowest, 0.0f, 0.02f);
  EXPECT_NEAR(highest, 10.0f, 0.02f);
}

}  // namespace

// The time the loop slept before a frame moves on the tweens that were there while it slept, not
// one made in the frame that follows: that one starts from its beginning.
TEST(TweenSleptTimeTest, OnlyTweensThatWereThereWhileTheLoopSleptAreMovedOnByIt) {
  tween::TweenManager& tweens = tween::Manager();
  tweens.Reset();
  auto owner = engine::SceneObject::Make("tweened");
  float before = 0.0f;
  float made = 0.0f;
  tweens.To(*owner, before, 10.0f, 10.0f).SetEase(Ease::Linear);
  tweens.BeginFrame();  // the loop slept 4 s before this frame
  tweens.To(*owner, made, 10.0f, 10.0f).SetEase(Ease::Linear);
  tweens.Tick(0.5f, 0.5f, 4.0f, 4.0f);
  EXPECT_FLOAT_EQ(before, 4.5f) << "there while the loop slept";
  EXPECT_FLOAT_EQ(made, 0.5f) << "made in this frame: the sleep was before it";
  tweens.BeginFrame();
  tweens.Tick(0.5f, 0.5f, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(made, 2.0f) << "from the next frame on it sleeps with the others";
  tweens.Reset();
}
