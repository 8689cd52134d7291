// Routines and timed calls: which clock each wait follows, and that they stop with their owner.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/time/time.hpp"
#include "support/engine_fixture.hpp"

namespace {

using testing_support::EngineFixture;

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
  engine::Routine Forever() {
    struct Guard {
      std::vector<std::string>* log;
      ~Guard() { log->push_back("frame-destroyed"); }
    } guard{&log};
    while (true) co_await engine::NextFrame{};
  }
};

class RoutineTest : public EngineFixture {
 protected:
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
  EXPECT_EQ(runner->log, (std::vector<std::string>{"game-begin", "real-end"}));

  engine::Time::SetTimeScale(1.0f);
  RunFrames(14);  // 14 frames = 0.233 s: not yet
  EXPECT_EQ(runner->log.size(), 2u);
  RunFrames(2);
  EXPECT_EQ(runner->log.back(), "game-end");
}

TEST_F(RoutineTest, NextFrameAndEndOfFrameResumeInTheirOwnFrames) {
  RunFrames(1);
  runner->StartRoutine(runner->Frames());  // frame 1 has run: the routine starts between frames
  RunFrames(1);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"frame-1", "frame-2", "end-of-frame-2"}));
}

TEST_F(RoutineTest, AwaitingAChildRoutineWaitsForIt) {
  runner->StartRoutine(runner->Parent());
  RunGameSeconds(0.45);
  EXPECT_TRUE(runner->log.empty());
  RunGameSeconds(0.1);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"child-done", "parent-after-child"}));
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
  EXPECT_EQ(runner->log.size(), 2u) << "deactivation stops it";
  EXPECT_FALSE(runner->StartRoutine(runner->Forever()).Valid()) << "an inactive object runs no routines";

  object->SetActive(true);
  runner->StartRoutine(runner->Forever());
  engine::Destroy(object);
  RunFrames(1);
  EXPECT_EQ(engine_->Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, TimedCallsRunOnGameTimeAndCanBeCancelledByName) {
  int once = 0;
  int repeated = 0;
  runner->Invoke("once", 0.5f, [&] { ++once; });
  runner->InvokeRepeating("tick", 0.0f, 0.25f, [&] { ++repeated; });
  runner->Invoke("cancelled", 0.1f, [&] { once += 100; });
  EXPECT_TRUE(runner->IsInvoking("cancelled"));
  runner->CancelInvoke("cancelled");
  EXPECT_FALSE(runner->IsInvoking("cancelled"));
  RunGameSeconds(1.0);
  EXPECT_EQ(once, 1);
  EXPECT_GE(repeated, 4);
  EXPECT_LE(repeated, 5);

  engine::Time::SetTimeScale(0.0f);
  const int before = repeated;
  RunFrames(120);
  EXPECT_EQ(repeated, before) << "a frozen game holds timed calls";
  runner->CancelInvoke();
  EXPECT_FALSE(runner->IsInvoking());
}

}  // namespace
