// The main-thread dispatcher: calls run on the main thread in the order they were queued, a call
// that queues another gets it run in the same update, a worker can queue while a call runs (the
// lock is not held around the calls), and calls queued before the dispatcher exists wait for it.

#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/threading/invoke_on_main_thread.hpp"
#include "engine/core/objects.hpp"
#include "support/engine_fixture.hpp"
#include "support/log_capture.hpp"

namespace {

using Korb::InvokeOnMainThread;

class InvokeOnMainThreadTest : public testing_support::EngineFixture {
 protected:
  ~InvokeOnMainThreadTest() override {
    RunFrames(1);  // nothing this test queued reaches the next one
  }
};

TEST_F(InvokeOnMainThreadTest, CallsQueuedBeforeTheDispatcherExistsWaitForItAndRunInOrder) {
  std::vector<std::string> ran;
  InvokeOnMainThread::Action([&](const std::any& arg) { ran.push_back(std::any_cast<std::string>(arg)); },
                             std::string("first"));
  InvokeOnMainThread::QueueAction([&](const std::any&) { ran.emplace_back("second"); });
  RunFrames(1);
  EXPECT_TRUE(ran.empty()) << "no dispatcher yet: the calls wait";
  InvokeOnMainThread::CreateInstance();
  InvokeOnMainThread::Init();  // once is enough
  EXPECT_EQ(engine::CountObjectsOfType<InvokeOnMainThread>(), 1u);
  RunFrames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(InvokeOnMainThreadTest, ACallQueuedByARunningCallRunsInTheSameUpdate) {
  InvokeOnMainThread::CreateInstance();
  RunFrames(1);
  std::vector<std::uint64_t> frames;
  InvokeOnMainThread::Action([&](const std::any&) {
    frames.push_back(engine_->GetTime().frameCount);
    InvokeOnMainThread::Action([&](const std::any&) { frames.push_back(engine_->GetTime().frameCount); });
  });
  RunFrames(1);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_EQ(InvokeOnMainThread::Pending(), 0u);
}

// With the lock held around the calls, the worker below could not queue and the call waiting for
// it would wait for ever.
TEST_F(InvokeOnMainThreadTest, AWorkerCanQueueWhileACallRuns) {
  InvokeOnMainThread::CreateInstance();
  RunFrames(1);
  std::atomic<bool> workerQueued{false};
  std::thread::id ranOn;
  std::thread worker;
  bool sawTheWorker = false;
  InvokeOnMainThread::Action([&](const std::any&) {
    worker = std::thread([&] {
      InvokeOnMainThread::Action([&](const std::any&) { ranOn = std::this_thread::get_id(); });
      workerQueued = true;
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!workerQueued && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    sawTheWorker = workerQueued;
  });
  RunFrames(1);
  worker.join();
  EXPECT_TRUE(sawTheWorker);
  EXPECT_EQ(ranOn, std::this_thread::get_id()) << "the worker's call ran on the main thread, in the same update";
}

TEST_F(InvokeOnMainThreadTest, AFailingCallIsLoggedAndTheOthersStillRun) {
  InvokeOnMainThread::CreateInstance();
  testing_support::LogCapture log;
  int after = 0;
  InvokeOnMainThread::Action([](const std::any&) { throw std::runtime_error("no network"); });
  InvokeOnMainThread::Action([&](const std::any&) { ++after; });
  RunFrames(1);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "A queued call failed: no network"));
}

TEST_F(InvokeOnMainThreadTest, TheDispatcherSurvivesASceneLoad) {
  InvokeOnMainThread::CreateInstance();
  engine_->Scenes().AddToBuild("next", [](engine::Scene&) {});
  engine_->Scenes().LoadScene("next");
  RunFrames(2);
  int ran = 0;
  InvokeOnMainThread::Action([&](const std::any&) { ++ran; });
  RunFrames(1);
  EXPECT_EQ(ran, 1);
}

}  // namespace
