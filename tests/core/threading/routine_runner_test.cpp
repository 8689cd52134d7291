// The routine runner: a routine that belongs to nothing runs on an object of its own, which goes
// once the routine has ended.

#include <gtest/gtest.h>

#include "core/threading/routine_runner.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/objects.hpp"
#include "support/engine_fixture.hpp"

namespace {

using RoutineRunnerTest = testing_support::EngineFixture;

// A member, not a free function: clang 14 cannot compile a free coroutine under ASan with
// coverage instrumentation ("Cannot represent a difference across sections").
struct Stepper {
  int step = 0;
  engine::Routine Steps() {
    ++step;
    co_await engine::NextFrame{};
    ++step;
    co_await engine::WaitForSeconds{0.1f};
    ++step;
  }
};

TEST_F(RoutineRunnerTest, RunsTheRoutineOnItsOwnObjectAndRemovesItAfterwards) {
  RunFrames(1);
  Stepper stepper;
  const int& step = stepper.step;
  const engine::Handle<Korb::RoutineRunner> runner = Korb::RoutineRunner::Start(stepper.Steps());
  ASSERT_TRUE(runner);
  EXPECT_EQ(runner->Object().Name(), "routine");
  EXPECT_EQ(step, 1) << "it runs at once up to its first wait";
  RunFrames(1);
  EXPECT_EQ(step, 2);
  EXPECT_TRUE(runner);
  RunGameSeconds(0.2);
  EXPECT_EQ(step, 3);
  EXPECT_FALSE(runner) << "its object is gone with the routine";
}

TEST_F(RoutineRunnerTest, ARunnerInTheSceneRunsARoutineAndLeavesWithIt) {
  auto& runner = ActiveScene().CreateObject("kept")->AddComponent<Korb::RoutineRunner>();
  const engine::Handle<engine::SceneObject> object = &runner.Object();
  Stepper stepper;
  runner.RunRoutine(stepper.Steps());
  RunGameSeconds(0.3);
  EXPECT_EQ(stepper.step, 3);
  EXPECT_FALSE(object);
}

}  // namespace
