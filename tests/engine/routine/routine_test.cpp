// Routines and timed calls: which clock each wait follows, and that they stop with their owner.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/time/time.hpp"
#include "support/engine_fixture.hpp"

namespace {

using testing_support::EngineFixture;

// The routines append to the log when they start or resume, so a test can compare the whole order
// of events at once. They write to members of this component, which ties them to its lifetime.
class Runner : public engine::Component {
 public:
  std::vector<std::string> log;

  engine::Routine GameWait(float seconds) {
    log.push_back("game-begin");
    co_await engine::WaitForSeconds{seconds};
    log.push_back("game-end");
  }
  engine::Routine RealWait(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    log.push_back("real-end");
  }
  // Each entry carries the frame number at that moment, which shows whether a resume came in the
  // same frame as the one before or in a later one.
  engine::Routine Frames() {
    log.push_back("frame-" + std::to_string(engine::Time::FrameCount()));
    co_await engine::NextFrame{};
    log.push_back("frame-" + std::to_string(engine::Time::FrameCount()));
    co_await engine::EndOfFrame{};
    log.push_back("end-of-frame-" + std::to_string(engine::Time::FrameCount()));
  }
  engine::Routine Child() {
    co_await engine::WaitForSeconds{0.5f};
    log.push_back("child-done");
  }
  engine::Routine Parent() {
    co_await Child();
    log.push_back("parent-after-child");
  }
  // The co_return is what makes this a coroutine, although it has nothing to wait for.
  engine::Routine Instant() {
    log.push_back("instant");
    co_return;
  }
  engine::Routine SwitchOwnObjectOff() {
    co_await engine::NextFrame{};
    // This runs from inside the routine it stops. The body still goes on to its next co_await, so
    // the line after this one is logged; the stop shows only in the resume that never comes.
    Object().SetActive(false);
    log.push_back("switched-off");
    co_await engine::NextFrame{};
    log.push_back("resumed-while-off");
  }
  engine::Routine Counting() {
    while (true) {
      ++ticks;  // touches the owner: under ASan a resume after it was freed would show
      co_await engine::NextFrame{};
    }
  }
  int ticks = 0;
  engine::Routine Forever() {
    // The loop below never ends, so the guard's destructor can run only when the suspended
    // coroutine frame is destroyed. It writes to the owner's log, so the frame has to go while the
    // component is still alive.
    struct Guard {
      std::vector<std::string>* log;
      ~Guard() { log->push_back("frame-destroyed"); }
    } guard{&log};  // NOLINT(clang-analyzer-deadcode.DeadStores): it is there to be destroyed with the frame
    while (true) co_await engine::NextFrame{};
  }
};

class RoutineTest : public EngineFixture {
 protected:
  // Both are plain pointers to things the scene holds. Once a test destroys the object and runs a
  // frame they dangle, so later checks must go through the engine instead.
  RoutineTest() {
    object = ActiveScene().CreateObject("runner");
    runner = &object->AddComponent<Runner>();
  }
  engine::SceneObject* object = nullptr;
  Runner* runner = nullptr;
};

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsButNotRealTimeWaits) {
  engine::Time::SetTimeScale(0.0f);
  runner->StartRoutine(runner->GameWait(0.25f));
  runner->StartRoutine(runner->RealWait(0.25f));
  RunFrames(60);  // one second of real time at the 60 fps cap
  // Real time passed the 0.25 s wait while game time stood still, so only the real-time routine
  // got to its end.
  EXPECT_EQ(runner->log, (std::vector<std::string>{"game-begin", "real-end"}));

  engine::Time::SetTimeScale(1.0f);
  RunFrames(14);  // 14 frames = 0.233 s: not yet
  EXPECT_EQ(runner->log.size(), 2u);
  // 16 frames make 0.267 s. Frame 15 would land on exactly 0.25 s, where rounding could decide, so
  // the test checks on either side of it.
  RunFrames(2);
  EXPECT_EQ(runner->log.back(), "game-end");
}

TEST_F(RoutineTest, NextFrameAndEndOfFrameResumeInTheirOwnFrames) {
  RunFrames(1);
  runner->StartRoutine(runner->Frames());  // frame 1 has run: the routine starts between frames
  RunFrames(1);
  // Starting runs the body at once up to its first wait, hence "frame-1" before another frame has
  // run. The last two entries share a frame: the end-of-frame wait finishes in the frame it was
  // made in.
  EXPECT_EQ(runner->log, (std::vector<std::string>{"frame-1", "frame-2", "end-of-frame-2"}));
}

TEST_F(RoutineTest, AwaitingAChildRoutineWaitsForItAndStoppingTheParentEndsTheChild) {
  runner->StartRoutine(runner->Parent());
  // The child waits 0.5 s: at 0.45 s nothing is logged, at 0.55 s both are, child first.
  RunGameSeconds(0.45);
  EXPECT_TRUE(runner->log.empty());
  RunGameSeconds(0.1);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"child-done", "parent-after-child"}));

  runner->log.clear();
  const engine::RoutineHandle parent = runner->StartRoutine(runner->Parent());
  // An awaited child counts as a running routine of its own, so the parent makes two, and stopping
  // the parent alone must bring the count to 0.
  EXPECT_EQ(engine_->Routines().RunningCount(), 2u);
  runner->StopRoutine(parent);
  EXPECT_EQ(engine_->Routines().RunningCount(), 0u);
  RunGameSeconds(1.0);
  EXPECT_TRUE(runner->log.empty()) << "the child ran on without its parent";
}

TEST_F(RoutineTest, ARoutineThatNeverWaitsHasFinishedWhenStartReturns) {
  const engine::RoutineHandle handle = runner->StartRoutine(runner->Instant());
  EXPECT_EQ(runner->log, (std::vector<std::string>{"instant"}));
  // The body ran to its end inside StartRoutine, so there is nothing left for the handle to refer
  // to.
  EXPECT_FALSE(handle.Valid());
  EXPECT_FALSE(runner->IsRoutineRunning(handle));
  EXPECT_EQ(engine_->Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineThatSwitchesItsOwnObjectOffIsNotResumed) {
  runner->StartRoutine(runner->SwitchOwnObjectOff());
  RunFrames(4);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"switched-off"}));
  EXPECT_EQ(engine_->Routines().RunningCount(), 0u);
  // Switching the object back on must not revive the routine: deactivation ended it rather than
  // pausing it.
  object->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"switched-off"}));
}

TEST_F(RoutineTest, ARoutineOfADestroyedOwnerIsNeverResumedAfterTheOwnerIsFreed) {
  runner->StartRoutine(runner->Counting());
  RunFrames(3);
  // Read before the destroy, since the counter lives in the component and may not be touched
  // afterwards.
  EXPECT_GT(runner->ticks, 0);
  engine::Destroy(object);
  RunFrames(3);  // freed at the end of the first of these
  EXPECT_EQ(engine_->Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutinesStopWithDeactivationDestructionOrHandleAndFreeTheirFrames) {
  const engine::RoutineHandle byHandle = runner->StartRoutine(runner->Forever());
  RunFrames(2);
  EXPECT_TRUE(runner->IsRoutineRunning(byHandle));
  runner->StopRoutine(byHandle);
  EXPECT_FALSE(runner->IsRoutineRunning(byHandle));
  EXPECT_EQ(runner->log, (std::vector<std::string>{"frame-destroyed"}));

  runner->StartRoutine(runner->Forever());
  object->SetActive(false);
  // The second guard's entry is there straight after SetActive, with no frame run in between.
  EXPECT_EQ(runner->log.size(), 2u) << "deactivation stops it";
  EXPECT_FALSE(runner->StartRoutine(runner->Forever()).Valid()) << "an inactive object runs no routines";

  object->SetActive(true);
  runner->StartRoutine(runner->Forever());
  engine::Destroy(object);
  RunFrames(1);
  // The log was freed together with the component, so the engine's count is what can still be
  // asked.
  EXPECT_EQ(engine_->Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, TimedCallsRunOnGameTimeAndCanBeCancelledByName) {
  int once = 0;
  int repeated = 0;
  runner->Invoke("once", 0.5f, [&] { ++once; });
  runner->InvokeRepeating("tick", 0.0f, 0.25f, [&] { ++repeated; });
  // Adding 100 rather than 1 lets the check on the first counter also show that this call never
  // ran.
  runner->Invoke("cancelled", 0.1f, [&] { once += 100; });
  EXPECT_TRUE(runner->IsInvoking("cancelled"));
  runner->CancelInvoke("cancelled");
  EXPECT_FALSE(runner->IsInvoking("cancelled"));
  RunGameSeconds(1.0);
  EXPECT_EQ(once, 1);
  // Calls fall due at 0, 0.25, 0.5, 0.75 and 1.0 s. The last sits on the edge of the time run, so
  // four or five are both right.
  EXPECT_GE(repeated, 4);
  EXPECT_LE(repeated, 5);

  engine::Time::SetTimeScale(0.0f);
  const int before = repeated;
  RunFrames(120);
  EXPECT_EQ(repeated, before) << "a frozen game holds timed calls";
  // Without a name it cancels whatever is pending; the repeating call is still scheduled here.
  runner->CancelInvoke();
  EXPECT_FALSE(runner->IsInvoking());
}

// Schedules a timed call with no delay from its first update, and notes the frames.
class ZeroDelayScheduler : public engine::Component {
 public:
  std::uint64_t scheduledIn = 0;
  std::uint64_t ranIn = 0;

 protected:
  void Update() override {
    // Zero doubles as "not scheduled yet", so this relies on the frame count being above 0 by the
    // first update, which the test asserts before anything else.
    if (scheduledIn != 0) return;
    scheduledIn = engine::Time::FrameCount();
    Invoke("now", 0.0f, [this] { ranIn = engine::Time::FrameCount(); });
  }
};

TEST_F(RoutineTest, ATimedCallWithNoDelayMadeDuringAFrameRunsInTheNextFrame) {
  auto& scheduler = ActiveScene().CreateObject("scheduler")->AddComponent<ZeroDelayScheduler>();
  RunFrames(1);
  ASSERT_NE(scheduler.scheduledIn, 0u);
  EXPECT_EQ(scheduler.ranIn, 0u) << "ran in the frame that scheduled it";
  RunFrames(1);
  // Both numbers are compared because a call that ran a frame too late would also be wrong.
  EXPECT_EQ(scheduler.ranIn, scheduler.scheduledIn + 1);
}

TEST_F(RoutineTest, TheTimedCallsOfADestroyedComponentNeverRun) {
  int calls = 0;
  // The lambda reaches the component through the fixture's pointer, which dangles once the
  // component is freed.
  runner->Invoke("later", 0.2f, [this, &calls] {
    ++calls;
    runner->log.push_back("late call");  // touches the freed component under ASan
  });
  runner->InvokeRepeating("tick", 0.0f, 0.1f, [&calls] { ++calls; });
  RunFrames(1);
  // The repeating call has no initial delay and may already have run, so counting starts afresh.
  // The 0.2 s call is still pending after one frame, which leaves both to be dropped by the
  // destroy.
  calls = 0;
  engine::Destroy(runner);  // the component only; its object stays
  RunGameSeconds(1.0);
  EXPECT_EQ(calls, 0);
}

}  // namespace
