// The main-thread dispatcher, a worker's behaviour and the on-screen log ask for no frames while they
// have nothing to do, so a loop with them in its scene may sleep for ever; what reaches them from
// another thread (a queued call, a worker that finished, an error logged) wakes the loop, and the
// frame after the wake handles it.

#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>

#include "core/logging/logger.hpp"
#include "core/threading/invoke_on_main_thread.hpp"
#include "core/threading/worker.hpp"
#include "core/threading/worker_behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/label.hpp"
#include "support/sleeping_backend.hpp"

namespace {

constexpr double kForEver = std::numeric_limits<double>::infinity();

// Works until it is let go (or stopped, when its behaviour goes first).
class GatedWorker : public Korb::Worker {
 public:
  std::atomic<bool> open{false};

 protected:
  void Begin() override {}
  void DoWork() override {
    while (!open.load() && !Stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Stop();
  }
};

class IdleComponentsTest : public ::testing::Test {
 public:
  // What another thread does, and what the main thread then shows of it.
  void QueueCall() {
    Korb::InvokeOnMainThread::Action([this](const std::any&) { called_ = true; });
  }
  void LetTheWorkerFinish() { worker_->open = true; }
  [[nodiscard]] bool Called() const { return called_; }
  [[nodiscard]] bool Finished() const { return finished_; }
  [[nodiscard]] const std::string& Shown() const { return label_->Text(); }

 protected:
  IdleComponentsTest() : engine_(std::make_unique<engine::Engine>(backend_)) {
    Korb::InvokeOnMainThread::CreateInstance();
    engine::SceneObject* object = engine_->Runtime().ActiveScene().CreateObject("Logger");
    label_ = &object->AddComponent<engine::ui::Label>();
    object->AddComponent<Korb::Logger>().logText = label_;
    Korb::WorkerBehaviour::StartWorker(worker_, [this](const std::shared_ptr<Korb::Worker>&) { finished_ = true; });
    engine_->RunFrame();
    engine_->RunFrame();
  }
  ~IdleComponentsTest() override {
    worker_->open = true;
    engine_.reset();
  }

  testing_support::BlockingBackend backend_;
  std::unique_ptr<engine::Engine> engine_;

 private:
  std::shared_ptr<GatedWorker> worker_ = std::make_shared<GatedWorker>();
  engine::ui::Label* label_ = nullptr;
  bool finished_ = false;
  bool called_ = false;
};

struct ArrivalCase {
  const char* name;
  std::function<void(IdleComponentsTest&)> fromAnotherThread;
  std::function<bool(const IdleComponentsTest&)> handled;
};

void PrintTo(const ArrivalCase& c, std::ostream* out) { *out << c.name; }

class WorkArrivesTest : public IdleComponentsTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_F(IdleComponentsTest, WithNothingQueuedTheLoopMaySleepForEver) { EXPECT_EQ(engine_->IdleUntil(), kForEver); }

TEST_P(WorkArrivesTest, WakesTheSleepingLoopAndIsHandledInTheNextFrame) {
  ASSERT_EQ(engine_->IdleUntil(), kForEver);
  std::thread other([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // most likely into the wait
    GetParam().fromAnotherThread(*this);
  });
  engine_->WaitWhileIdle();
  engine_->RunFrame();
  other.join();
  EXPECT_EQ(backend_.WaitsRanOut(), 0) << "nothing woke the loop";
  EXPECT_TRUE(GetParam().handled(*this));
  engine_->RunFrame();
  EXPECT_EQ(engine_->IdleUntil(), kForEver) << "something still asks for frames once the work is done";
}

INSTANTIATE_TEST_SUITE_P(
    FromAnotherThread, WorkArrivesTest,
    ::testing::Values(ArrivalCase{"queued_call", [](IdleComponentsTest& test) { test.QueueCall(); },
                                  [](const IdleComponentsTest& test) { return test.Called(); }},
                      ArrivalCase{"worker_finished", [](IdleComponentsTest& test) { test.LetTheWorkerFinish(); },
                                  [](const IdleComponentsTest& test) { return test.Finished(); }},
                      ArrivalCase{"error_logged",
                                  [](IdleComponentsTest&) { engine::Log::Error("[Net] the network is gone"); },
                                  [](const IdleComponentsTest& test) {
                                    return test.Shown().find("the network is gone") != std::string::npos;
                                  }}),
    [](const ::testing::TestParamInfo<ArrivalCase>& param) { return std::string(param.param.name); });

}  // namespace
