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
    return ticker->tweens.To([g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }, to, duration)
        .SetEase(tween::Ease::Linear)
        .SetLink(*g);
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
  ticker->tweens.To(realTimer, 1.0f, 0.25f).SetUpdate(true);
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
  ticker->tweens.Punch([g = group] { return g->alpha; }, [g = group](const float& a) { g->alpha = a; }, 0.2f, 1.0f)
      .SetLink(*panel);
  RunGameSeconds(0.25);
  EXPECT_TRUE(ticker->tweens.IsTweening(group));
  EXPECT_TRUE(ticker->tweens.IsTweening(panel));

  engine::Destroy(panel);
  RunFrames(120);  // the component's memory is gone; under ASan any later write would show
  EXPECT_FALSE(ticker->tweens.IsTweening(group));
  EXPECT_FALSE(ticker->tweens.IsTweening(panel));
  EXPECT_EQ(ticker->tweens.ActiveCount(), 0u);
  EXPECT_EQ(completed, 0);
}

// The engine ticks tween::Manager() once per frame after the routines.
TEST_F(TweenEngineTest, ProcessWideManagerIsTickedByTheEngine) {
  tween::Manager().Reset();
  float value = 0.0f;
  tween::Manager().To(value, 1.0f, 0.5f);
  RunGameSeconds(0.6);
  EXPECT_EQ(value, 1.0f);
  tween::Manager().Reset();
}

}  // namespace
