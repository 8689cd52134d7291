// The tween engine inside a running engine: frames drive it, destroyed components stop their
// tweens, and the time scale freezes game-time tweens.

#include <gtest/gtest.h>

#include "engine/core/handle.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "support/engine_fixture.hpp"

namespace {

namespace tween = engine::tween;
using testing_support::EngineFixture;

// Ticks a manager of its own from Update, the way the engine ticks tween::Manager() each frame.
class TweenTicker : public engine::Component {
 public:
  tween::TweenManager tweens;

 protected:
  void Update() override { tweens.Tick(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime()); }
};

class TweenEngineTest : public EngineFixture {
 protected:
  TweenEngineTest() {
    ticker = &ActiveScene().CreateObject("tweens")->AddComponent<TweenTicker>();
    panel = ActiveScene().CreateObject("panel");
    group = &panel->AddComponent<engine::ui::CanvasGroup>();
  }

  tween::Tween<float>& Fade(float to, float duration) {
    engine::ui::CanvasGroup* g = group;
    return ticker->tweens
        .To(
            *g, [g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }, to, duration)
        .SetEase(tween::Ease::Linear);
  }

  TweenTicker* ticker = nullptr;
  engine::SceneObject* panel = nullptr;
  engine::ui::CanvasGroup* group = nullptr;
};

TEST_F(TweenEngineTest, FadeFollowsGameTimeAndFreezesWithTheTimeScale) {
  const tween::TweenHandle fade = Fade(0.0f, 1.0f);
  RunGameSeconds(0.5);
  EXPECT_NEAR(group->alpha, 0.5f, 0.02f);

  engine::Time::SetTimeScale(0.0f);
  float realTimer = 0.0f;
  ticker->tweens.To(*ticker, realTimer, 1.0f, 0.25f).SetUpdate(true);
  RunFrames(30);
  EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
  EXPECT_EQ(realTimer, 1.0f);

  engine::Time::SetTimeScale(1.0f);
  RunGameSeconds(0.6);
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(ticker->tweens.IsActive(fade));
}

TEST_F(TweenEngineTest, DestroyedComponentStopsItsTweens) {
  int completed = 0;
  Fade(0.0f, 1.0f).OnComplete([&] { ++completed; });
  ticker->tweens.Punch(
      *panel, [g = group] { return g->alpha; }, [g = group](const float& a) { g->alpha = a; }, 0.2f, 1.0f);
  RunGameSeconds(0.25);
  // Ids, not pointers, are what may be kept past the frame.
  const engine::ObjectId groupId = *group;
  const engine::ObjectId panelId = *panel;
  EXPECT_TRUE(ticker->tweens.IsTweening(groupId));
  EXPECT_TRUE(ticker->tweens.IsTweening(panelId));

  engine::Destroy(panel);
  RunFrames(120);  // the component's memory is gone; under ASan any later write would show
  EXPECT_FALSE(ticker->tweens.IsTweening(groupId));
  EXPECT_FALSE(ticker->tweens.IsTweening(panelId));
  EXPECT_EQ(ticker->tweens.ActiveCount(), 0u);
  EXPECT_EQ(completed, 0);
}

// A component that tweens one of its own members, the way the game's views do.
class Pulse : public engine::Component {
 public:
  float scale = 1.0f;
  tween::TweenHandle Grow() { return tween::Manager().To(*this, scale, 2.0f, 1.0f).SetLoops(-1); }
};

// The engine ticks tween::Manager() once per frame after the routines. Destroying the owner of a
// tween over a member (the variable form captures a reference) and running on must not write into
// the freed component: ASan reports a heap-use-after-free if it does.
TEST_F(TweenEngineTest, ProcessWideTweensRunWithTheEngineAndStopWhenTheirOwnerIsDestroyed) {
  engine::SceneObject* object = ActiveScene().CreateObject("pulse");
  Pulse& pulse = object->AddComponent<Pulse>();
  const tween::TweenHandle grow = pulse.Grow();
  RunGameSeconds(0.5);
  EXPECT_GT(pulse.scale, 1.0f);
  EXPECT_TRUE(tween::IsTweening(pulse));

  engine::Destroy(object);
  RunFrames(3);  // freed at the end of the first; the next two tick the tween again
  EXPECT_FALSE(grow.IsActive());
  EXPECT_EQ(tween::Manager().ActiveCount(), 0u);
}

}  // namespace
