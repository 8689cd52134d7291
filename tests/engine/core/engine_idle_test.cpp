// A still game sleeps: between frames the engine tells the backend how long nothing can happen
// without an event (the next routine, timed call or real-time wait; at once for anything that
// runs every frame), and the time slept still counts into game time as the frames at the cap would.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween_manager.hpp"
#include "support/sleeping_backend.hpp"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kFrame = 1.0 / 60.0;

using testing_support::SleepingBackend;

class Probe : public engine::Component {
 public:
  std::function<void(Probe&)> onStart;
  std::function<void()> onUpdate;
  bool keepsFrames = true;
  double dueAt = kInfinity;
  [[nodiscard]] bool KeepsFramesComing() const override { return keepsFrames; }
  [[nodiscard]] double UpdateDueAt() const override { return dueAt; }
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
    Probe& probe = engine_->Runtime().ActiveScene().CreateObject("probe")->AddComponent<Probe>();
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
        PendingCase{"update_that_keeps_frames", 1.0f, [](Probe& p) { p.keepsFrames = true; }, 0.0},
        PendingCase{"update_due", 1.0f, [](Probe& p) { p.dueAt = engine::Time::GameTime() + 2.0; }, 2.0},
        PendingCase{"update_due_at_half_speed", 0.5f, [](Probe& p) { p.dueAt = engine::Time::GameTime() + 2.0; }, 4.0},
        PendingCase{"update_due_and_a_sooner_timed_call", 1.0f,
                    [](Probe& p) {
                      p.dueAt = engine::Time::GameTime() + 2.0;
                      p.Invoke("soon", 1.0f, [] {});
                    },
                    1.0}),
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

// A tween with a visible step lets the loop sleep until it has moved a step; the time slept moves
// it on (a frame's delta alone would leave it a frame further each time), so each frame after a
// sleep shows the next step, on time. Out of sight, it asks for no frame at all.
TEST_F(EngineIdleTest, ATweenWithAVisibleStepSleepsStepByStepAndTheTimeSleptMovesItOn) {
  float step = 0.25f;
  std::vector<float> seen;  // what each update finds: what the frame before wrote
  Probe& probe = AddProbe([&step](Probe& p) {
    engine::tween::Manager()
        .To(p, p.scale, 2.0f, 1.0f)
        .SetEase(engine::tween::Ease::Linear)
        .SetLoops(-1, engine::tween::LoopType::Yoyo)
        .SetVisibleStep([&step] { return step; });
  });
  probe.keepsFrames = false;
  probe.onUpdate = [&] { seen.push_back(probe.scale); };
  for (int frame = 0; frame < 6; ++frame) {  // as Run does, without its shutdown
    if (frame > 0) engine_->WaitWhileIdle();
    engine_->RunFrame();
  }
  // Frame 1 at 0 starts it; the loop sleeps to each quarter second, where it has moved 0.25.
  ASSERT_EQ(backend_.waits.size(), 5u);
  for (std::size_t i = 0; i < backend_.waits.size(); ++i) {
    EXPECT_NEAR(backend_.waits[i], 0.25 * static_cast<double>(i + 1), 1e-3) << "wait " << i;
  }
  ASSERT_EQ(seen.size(), 6u);
  const std::vector<float> steps = {1.0f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f};
  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(seen[i], steps[i], 1e-3f) << "frame " << i + 1;

  step = std::numeric_limits<float>::infinity();
  EXPECT_EQ(engine_->IdleUntil(), kInfinity) << "a tween out of sight asked for a frame";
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

// Work queued on another thread is invisible to IdleUntil: the thread wakes the engine, which makes
// the next frame due (once a frame has started it is not any more) and tells the backend, once
// however many wakes come before that frame.
TEST_F(EngineIdleTest, AWakeFromAnotherThreadMakesTheNextFrameDueAndTellsTheBackendOnce) {
  AddProbe([](Probe&) {}).keepsFrames = false;
  engine_->RunFrame();
  ASSERT_EQ(engine_->IdleUntil(), kInfinity);
  std::thread([] {
    engine::Engine::WakeCurrent();
    engine::Engine::WakeCurrent();
  }).join();
  EXPECT_LE(engine_->IdleUntil(), backend_.RealSeconds());
  EXPECT_EQ(backend_.wakes, 1);
  engine_->WaitWhileIdle();
  EXPECT_TRUE(backend_.waits.empty()) << "the loop slept with a frame due";
  engine_->RunFrame();
  EXPECT_EQ(engine_->IdleUntil(), kInfinity) << "the wake was spent by the frame";
  engine_->Wake();
  EXPECT_EQ(backend_.wakes, 2) << "a wake after the frame tells the backend again";
}

// The browser calls on its own schedule: a call with nothing due runs no frame, and the calls it
// skipped count as slept, so the frame that finally runs gets one call's delta and game time keeps
// pace with real time. A wake or a waiting event makes the next call run.
TEST_F(EngineIdleTest, RunFrameIfDueSkipsCallsWithNothingDueAndKeepsGameTimeOnPace) {
  int frames = 0;
  double resumedAt = -1.0;
  float resumedDelta = -1.0f;
  Probe& probe = AddProbe([&](Probe& p) {
    p.StartRoutine(p.WaitGame(1.0, [&] {
      resumedAt = engine::Time::GameTime();
      resumedDelta = engine::Time::DeltaTime();
    }));
  });
  probe.keepsFrames = false;
  probe.onUpdate = [&] { ++frames; };
  engine_->RunFrame();
  for (int call = 0; call < 200 && resumedAt < 0.0; ++call) {
    if (!engine_->RunFrameIfDue()) backend_.Advance(kFrame);
  }
  EXPECT_EQ(frames, 2) << "frames ran while nothing was due";
  EXPECT_GE(resumedAt, 1.0);
  EXPECT_LT(resumedAt, 1.0 + 2 * kFrame);
  EXPECT_NEAR(resumedDelta, kFrame, 1e-4);
  EXPECT_NEAR(engine::Time::GameTime(), engine::Time::UnscaledTime(), 1e-4) << "game time lost pace with real time";

  EXPECT_FALSE(engine_->RunFrameIfDue());
  engine_->Wake();
  EXPECT_TRUE(engine_->RunFrameIfDue());
  EXPECT_FALSE(engine_->RunFrameIfDue());
  backend_.EventAt(backend_.RealSeconds());
  EXPECT_TRUE(engine_->RunFrameIfDue());
}

// A wait for ever in a backend that really blocks ends when another thread wakes the engine.
TEST(EngineWakeTest, AWakeFromAnotherThreadEndsAWaitForEver) {
  testing_support::BlockingBackend backend;
  engine::Engine engine(backend);
  engine.RunFrame();
  ASSERT_EQ(engine.IdleUntil(), kInfinity);
  std::thread waker([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // most likely into the wait
    engine::Engine::WakeCurrent();
  });
  engine.WaitWhileIdle();
  waker.join();
  EXPECT_EQ(backend.WaitsRanOut(), 0) << "the wait ran out: the wake never reached it";
}

// Threads that wake whatever engine runs while engines are made and destroyed: a wake never
// reaches an engine that is gone (the address sanitizer build sees it if one does).
TEST(EngineWakeTest, WakesFromOtherThreadsWhileEnginesComeAndGo) {
  std::atomic<bool> stop{false};
  std::vector<std::thread> wakers;
  for (int i = 0; i < 4; ++i) {
    wakers.emplace_back([&stop] {
      while (!stop.load()) engine::Engine::WakeCurrent();
    });
  }
  int ranOut = 0;
  for (int round = 0; round < 2000; ++round) {
    testing_support::BlockingBackend backend;
    {
      engine::Engine engine(backend);
      engine.RunFrame();
      engine.WaitWhileIdle();
      engine.RunFrame();
    }
    ranOut += backend.WaitsRanOut();
  }
  stop = true;
  for (std::thread& waker : wakers) waker.join();
  EXPECT_EQ(ranOut, 0);
}

}  // namespace
