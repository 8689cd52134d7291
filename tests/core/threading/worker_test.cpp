// The background worker and its main-thread completion: the finished callback comes on the main
// thread after OnStopped has returned and the thread is joined (a slow OnStopped cannot leave the
// worker freed under its thread), a behaviour destroyed early stops and joins its worker, and work
// that throws ends the work instead of the process, on a thread or stepped without one.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "core/threading/worker.hpp"
#include "core/threading/worker_behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/objects.hpp"
#include "support/engine_fixture.hpp"
#include "support/log_capture.hpp"

namespace {

using Korb::Worker;
using Korb::WorkerBehaviour;

// Counts to `units`, then stops itself.
class Counter : public Worker {
 public:
  explicit Counter(int units) : units_(units) {}
  std::atomic<int> done{0};
  std::atomic<bool> begun{false};
  std::atomic<bool> throws{false};

 protected:
  void Begin() override { begun = true; }
  void DoWork() override {
    if (throws) throw std::runtime_error("bad unit");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    SetProgress(static_cast<float>(++done) / static_cast<float>(units_));
    if (done >= units_) Stop();
  }

 private:
  int units_;
};

class WorkerFixture : public testing_support::EngineFixture {
 protected:
  bool Until(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < until) {
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
};

TEST_F(WorkerFixture, TheCallbackComesOnTheMainThreadAfterASlowOnStoppedAndTheWorkerCanGo) {
  auto counter = std::make_shared<Counter>(5);
  std::atomic<bool> onStoppedReturned{false};
  counter->OnStopped = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    onStoppedReturned = true;
  };
  bool called = false;
  bool afterOnStopped = false;
  std::thread::id calledOn;
  WorkerBehaviour* behaviour = WorkerBehaviour::StartWorker(counter, [&](const std::shared_ptr<Worker>& worker) {
    called = true;
    afterOnStopped = onStoppedReturned;
    calledOn = std::this_thread::get_id();
    EXPECT_TRUE(worker->Stopped());
    EXPECT_FLOAT_EQ(worker->Progress(), 1.0f);
  });
  ASSERT_NE(behaviour, nullptr);
  EXPECT_EQ(behaviour->Object().Name(), "worker");
  const engine::Handle<WorkerBehaviour> handle = behaviour;
  counter.reset();  // the behaviour holds the only reference: it frees the worker after the callback

  EXPECT_TRUE(Until([&] { return called; }));
  EXPECT_TRUE(afterOnStopped) << "the callback waited for OnStopped";
  EXPECT_EQ(calledOn, std::this_thread::get_id());
  RunFrames(1);
  EXPECT_FALSE(handle) << "the behaviour's object is gone";
}

TEST_F(WorkerFixture, ABehaviourDestroyedEarlyStopsAndJoinsItsWorkerWithoutTheCallback) {
  auto endless = std::make_shared<Counter>(1000000);
  bool called = false;
  WorkerBehaviour* behaviour =
      WorkerBehaviour::StartWorker(endless, [&](const std::shared_ptr<Worker>&) { called = true; });
  EXPECT_TRUE(Until([&] { return endless->done > 3; }));
  engine::Destroy(&behaviour->Object());
  RunFrames(1);
  EXPECT_TRUE(endless->Finished()) << "joined: its thread has returned";
  EXPECT_TRUE(endless->Stopped());
  EXPECT_FALSE(called);
  const int units = endless->done;
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(endless->done, units) << "no more work after the join";
}

// A worker whose thread cannot start (as in the browser build) is stepped on the main thread.
class NoThread : public Counter {
 public:
  NoThread() : Counter(3) {}
  bool StartWorker() override { return false; }
};

// On its own thread or stepped a unit a frame.
class ThrowingWorkTest : public WorkerFixture, public testing::WithParamInterface<bool> {};

TEST_P(ThrowingWorkTest, IsLoggedAndEndsTheWorkOnceAndTheFramesStop) {
  const bool threaded = GetParam();
  testing_support::LogCapture log;
  std::shared_ptr<Counter> failing = threaded ? std::make_shared<Counter>(10) : std::make_shared<NoThread>();
  failing->throws = true;
  int called = 0;
  WorkerBehaviour::StartWorker(failing, [&](const std::shared_ptr<Worker>&) { ++called; });
  EXPECT_TRUE(Until([&] { return called > 0; })) << "the work is not tried again and again";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Worker] The work failed: bad unit"));
  EXPECT_TRUE(failing->Stopped());
  RunFrames(3);
  EXPECT_EQ(called, 1);
  EXPECT_GT(engine_->IdleUntil(), backend_->RealSeconds()) << "nothing asks for frames any more";
}

INSTANTIATE_TEST_SUITE_P(Workers, ThrowingWorkTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) { return param.param ? "Thread" : "Stepped"; });

TEST_F(WorkerFixture, AWorkerWithoutAThreadIsSteppedAUnitAFrame) {
  auto stepped = std::make_shared<NoThread>();
  bool called = false;
  WorkerBehaviour::StartWorker(stepped, [&](const std::shared_ptr<Worker>&) { called = true; });
  RunFrames(1);
  EXPECT_TRUE(stepped->begun);
  EXPECT_EQ(stepped->done, 0);
  EXPECT_LE(engine_->IdleUntil(), backend_->RealSeconds()) << "a stepped worker needs the frames: nothing wakes it";
  RunFrames(3);
  EXPECT_EQ(stepped->done, 3);
  EXPECT_TRUE(called);
}

TEST(WorkerStartTest, AWorkerStartsOnce) {
  testing_support::LogCapture log;
  Counter counter(2);
  ASSERT_TRUE(counter.StartWorker());
  EXPECT_FALSE(counter.StartWorker());
  counter.Join();
  EXPECT_TRUE(counter.Finished());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "started before"));
}

}  // namespace
