// A still game sleeps: between frames the engine tells the backend how long nothing can happen
// without an event (the next routine, timed call or real-time wait; at once for anything that
// runs every frame), and the time slept still counts into game time as the frames at the cap would.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween_manager.hpp"
#include "platform/headless/null_renderer.hpp"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kFrame = 1.0 / 60.0;

// A window-like backend on a clock the test owns: a frame takes 1/60 s, and a wait for events
// sleeps to its deadline (or to an event the test planned earlier).
class SleepingBackend final : public platform::Backend {
 public:
  [[nodiscard]] bool IsHeadless() const override { return false; }
  [[nodiscard]] std::string Name() const override { return "sleeping"; }
  void PollEvents(std::vector<platform::InputEvent>& out) override {
    if (eventAt_ <= seconds_) {
      out.push_back(platform::InputEvent{.type = platform::InputEvent::Type::KeyDown, .key = platform::KeyCode::Space});
      eventAt_ = kInfinity;
    }
  }
  platform::Renderer& GetRenderer() override { return renderer_; }
  [[nodiscard]] double RealSeconds() const override { return seconds_; }
  void EndFrame(int /*targetFrameRate*/) override { seconds_ += kFrame; }
  void WaitForEventUntil(double realSeconds) override {
    waits.push_back(realSeconds);
    const double until = std::min(realSeconds, eventAt_);
    if (until != kInfinity && until > seconds_) seconds_ = until;
  }

  void EventAt(double seconds) { eventAt_ = seconds; }
  std::vector<double> waits;

 private:
  platform::NullRenderer renderer_{{100, 100}};
  double seconds_ = 0.0;
  double eventAt_ = kInfinity;
};

class Probe : public engine::Component {
 public:
  std::function<void(Probe&)> onStart;
  std::function<void()> onUpdate;
  bool keepsFrames = true;
  [[nodiscard]] bool KeepsFramesComing() const override { return keepsFrames; }
  float scale = 1.0f;

  engine::Routine WaitGame(double seconds, std::function<void()> then) {
    co_await engine::WaitForSeconds{static_cast<float>(seconds)};
    then();
  }
  engine::Routine WaitReal(double seconds) { co_await engine::WaitForSecondsRealtime{static_cast<float>(seconds)}; }
  engine::Routine EveryFrame() {
    while (true) co_await engine::NextFrame{};
  }

 protected:
  void Start() override {
    if (onStart) onStart(*this);
  }
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

class EngineIdleTest : public ::testing::Test {
 protected:
  EngineIdleTest() : engine_(std::make_unique<engine::Engine>(backend_)) {}

  Probe& AddProbe(std::function<void(Probe&)> onStart) {
    Probe& probe = engine_->GetWorld().ActiveScene().CreateObject("probe")->AddComponent<Probe>();
    probe.onStart = std::move(onStart);
    return probe;
  }

  SleepingBackend backend_;
  std::unique_ptr<engine::Engine> engine_;
};

struct PendingCase {
  const char* name;
  float timeScale;
  std::function<void(Probe&)> start;  // what the probe sets going in its Start
  double after;                       // expected IdleUntil minus the frame's start; infinity: none
};

void PrintTo(const PendingCase& c, std::ostream* out) { *out << c.name; }

class IdleUntilTest : public EngineIdleTest, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(IdleUntilTest, IsTheNextDueTimeOrNowForWorkEveryFrame) {
  const PendingCase& c = GetParam();
  engine::Time::SetTimeScale(c.timeScale);
  Probe& probe = AddProbe(c.start);
  probe.keepsFrames = false;
  engine_->RunFrame();  // Start sets the work going
  const double frameStart = engine::Time::UnscaledTime();
  const double until = engine_->IdleUntil();
  if (c.after == kInfinity) {
    EXPECT_EQ(until, kInfinity);
  } else if (c.after <= 0.0) {
    EXPECT_LE(until, backend_.RealSeconds());
  } else {
    EXPECT_NEAR(until - frameStart, c.after, 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Work, IdleUntilTest,
    ::testing::Values(
        PendingCase{"nothing", 1.0f, [](Probe&) {}, kInfinity},
        PendingCase{"game_wait", 1.0f, [](Probe& p) { p.StartRoutine(p.WaitGame(2.0, [] {})); }, 2.0},
        PendingCase{"game_wait_at_half_speed", 0.5f, [](Probe& p) { p.StartRoutine(p.WaitGame(2.0, [] {})); }, 4.0},
        PendingCase{"game_wait_frozen", 0.0f, [](Probe& p) { p.StartRoutine(p.WaitGame(2.0, [] {})); }, kInfinity},
        PendingCase{"real_wait_though_frozen", 0.0f, [](Probe& p) { p.StartRoutine(p.WaitReal(1.5)); }, 1.5},
        PendingCase{"earliest_of_two", 1.0f,
                    [](Probe& p) {
                      p.StartRoutine(p.WaitGame(5.0, [] {}));
                      p.Invoke("soon", 3.0f, [] {});
                    },
                    3.0},
        PendingCase{"timed_call_now", 1.0f, [](Probe& p) { p.Invoke("now", 0.0f, [] {}); }, 0.0},
        PendingCase{"frame_wait", 1.0f, [](Probe& p) { p.StartRoutine(p.EveryFrame()); }, 0.0},
        PendingCase{"tween", 1.0f, [](Probe& p) { engine::tween::Manager().To(p, p.scale, 2.0f, 1.0f); }, 0.0},
        PendingCase{"update_that_keeps_frames", 1.0f, [](Probe& p) { p.keepsFrames = true; }, 0.0}),
    [](const ::testing::TestParamInfo<PendingCase>& param) { return std::string(param.param.name); });

TEST_F(EngineIdleTest, TheLoopSleepsToTheDueTimeAndGameTimeKeepsItsPace) {
  double resumedAt = -1.0;
  std::uint64_t resumedFrame = 0;
  float resumedDelta = -1.0f;
  AddProbe([&](Probe& p) {
    p.keepsFrames = false;
    p.StartRoutine(p.WaitGame(2.0, [&] {
      resumedAt = engine::Time::GameTime();
      resumedFrame = engine::Time::FrameCount();
      resumedDelta = engine::Time::DeltaTime();
    }));
  });
  engine_->Run(3);
  // Frame 1 starts the wait and the loop sleeps to its end; frame 2 resumes it, two seconds of game
  // time on (not the third of a second a single frame's delta is held to), with a frame's delta.
  ASSERT_FALSE(backend_.waits.empty());
  EXPECT_NEAR(backend_.waits.front(), 2.0, 1e-6);
  EXPECT_EQ(resumedFrame, 2u);
  EXPECT_GE(resumedAt, 2.0);
  EXPECT_LT(resumedAt, 2.0 + 2 * kFrame);
  EXPECT_NEAR(resumedDelta, kFrame, 1e-4);
  EXPECT_NEAR(engine::Time::GameTime(), engine::Time::UnscaledTime(), 1e-4) << "game time lost pace with real time";
}

TEST_F(EngineIdleTest, AnEventEndsTheSleepAndItsFrameRunsAtOnce) {
  std::vector<double> updates;
  Probe& probe = AddProbe([](Probe& p) { p.StartRoutine(p.WaitGame(10.0, [] {})); });
  probe.keepsFrames = false;
  probe.onUpdate = [&] {
    if (engine_->Input().GetKeyDown(platform::KeyCode::Space)) updates.push_back(backend_.RealSeconds());
  };
  backend_.EventAt(0.75);
  engine_->Run(2);
  ASSERT_EQ(updates.size(), 1u) << "the key press was not seen in the frame after the sleep";
  EXPECT_NEAR(updates.front(), 0.75, 1e-9);
  EXPECT_NEAR(engine::Time::GameTime(), 0.75, 1e-4);
}

}  // namespace
