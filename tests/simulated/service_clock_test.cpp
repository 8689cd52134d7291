// The clock every simulated service answers on: calls run on real time in a later frame, also while
// the game's time is frozen; they can be cancelled, and go with the timer that made them; and a still
// game with a call pending sleeps until exactly its due time.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/time/time.hpp"
#include "services_fixture.hpp"
#include "simulated/service_timer.hpp"
#include "support/sleeping_backend.hpp"

namespace {

using simulated_test::ServicesTest;

TEST_F(ServicesTest, CallsRunInALaterFrameOnceTheirRealTimeHasPassedEvenWithGameTimeFrozen) {
  engine::Time::SetTimeScale(0.0f);  // a paused game: its services go on
  simulated::ServiceTimer timer(clock_);
  std::vector<int> order;
  const double start = RealNow();
  double ranAt = -1.0;
  timer.After(0.5, [&] {
    order.push_back(2);
    ranAt = RealNow();
  });
  timer.After(0.0, [&] { order.push_back(1); });
  timer.After(-3.0, [&] { order.push_back(0); });  // a delay below 0 counts as 0
  EXPECT_TRUE(order.empty()) << "never inside the call that scheduled it";
  EXPECT_EQ(timer.PendingCount(), 3u);

  RunFrames(1);
  EXPECT_EQ(order, (std::vector<int>{1, 0}));
  RunRealSeconds(0.6);
  EXPECT_EQ(order, (std::vector<int>{1, 0, 2}));
  EXPECT_GE(ranAt - start, 0.5);
  EXPECT_LT(ranAt - start, 0.5 + 2.0 / 60.0);
  EXPECT_EQ(engine_->GetTime().time, 0.0);
  EXPECT_EQ(timer.PendingCount(), 0u);
}

TEST_F(ServicesTest, CancelledCallsAndThoseOfAGoneTimerNeverRun) {
  int ran = 0;
  auto kept = std::make_unique<simulated::ServiceTimer>(clock_);
  {
    simulated::ServiceTimer gone(clock_);
    gone.After(0.1, [&] { ran += 100; });
  }
  kept->After(0.1, [&] { ran += 1; });
  simulated::ServiceTimer cancelled(clock_);
  cancelled.After(0.1, [&] { ran += 10; });
  cancelled.CancelAll();
  EXPECT_EQ(clock_->PendingCount(), 1u);
  RunRealSeconds(0.2);
  EXPECT_EQ(ran, 1);

  // A call may end the service that made it (its timer included).
  kept->After(0.0, [&] {
    kept.reset();
    ++ran;
  });
  RunFrames(2);
  EXPECT_EQ(ran, 2);
}

TEST_F(ServicesTest, ScheduledCallsAreDroppedOnceTheClockHasGone) {
  simulated::ServiceTimer timer(clock_);
  int ran = 0;
  timer.After(0.1, [&] { ++ran; });
  engine::Destroy(&clock_->Object());
  RunFrames(1);
  EXPECT_FALSE(clock_);
  EXPECT_FALSE(timer.After(0.1, [&] { ++ran; }));
  RunRealSeconds(0.2);
  EXPECT_EQ(ran, 0);
}

TEST(ServiceClockIdleTest, AStillGameWithAPendingAnswerSleepsUntilItIsDue) {
  testing_support::SleepingBackend backend;
  engine::Engine engine(backend);
  engine::Handle<simulated::ServiceClock> clock = &simulated::ServiceClock::Create(engine.Runtime());
  simulated::ServiceTimer timer(clock);
  engine.RunFrame();  // the clock starts
  engine.RunFrame();
  EXPECT_EQ(engine.IdleUntil(), testing_support::SleepingBackend::kNever) << "nothing pending: sleep until an event";

  const double due = backend.RealSeconds() + 2.5;
  bool answered = false;
  timer.After(2.5, [&] { answered = true; });
  EXPECT_DOUBLE_EQ(engine.IdleUntil(), due);
  engine.WaitWhileIdle();
  ASSERT_EQ(backend.waits.size(), 1u);
  EXPECT_DOUBLE_EQ(backend.waits[0], due);
  EXPECT_FALSE(answered);
  engine.RunFrame();
  EXPECT_TRUE(answered) << "the one frame after the sleep delivers it";
  EXPECT_EQ(engine.IdleUntil(), testing_support::SleepingBackend::kNever);
}

}  // namespace
