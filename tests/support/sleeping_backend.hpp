#pragma once
// Fake window backends for tests of the sleeping loop, nothing drawn.
//
// SleepingBackend: a clock the test owns (a frame takes 1/60 s) and a wait for events that jumps to
// its deadline, or to an event the test planned earlier. Wakes are counted, not waited for.
//
// BlockingBackend: real time, and a wait that blocks the calling thread as a window's does until
// Wake (from any thread) or its deadline. The wake stays until PollEvents, as a window's event in
// its queue would. A wait for ever gives up after kSafetySeconds and counts as run out, so a lost
// wake fails a test instead of hanging it.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

#include "platform/backend.hpp"
#include "platform/headless/null_renderer.hpp"

namespace testing_support {

class SleepingBackend final : public platform::Backend {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  [[nodiscard]] bool IsHeadless() const override { return false; }
  [[nodiscard]] std::string Name() const override { return "sleeping"; }
  void PollEvents(std::vector<platform::InputEvent>& out) override {
    if (eventAt_ <= seconds_) {
      out.push_back(platform::InputEvent{.type = platform::InputEvent::Type::KeyDown, .key = platform::KeyCode::Space});
      eventAt_ = kNever;
    }
  }
  [[nodiscard]] bool HasEventWaiting() override { return eventAt_ <= seconds_; }
  platform::Renderer& GetRenderer() override { return renderer_; }
  [[nodiscard]] double RealSeconds() const override { return seconds_; }
  void EndFrame(int /*targetFrameRate*/) override { seconds_ += kFrame; }
  void WaitForEventUntil(double realSeconds) override {
    waits.push_back(realSeconds);
    const double until = std::min(realSeconds, eventAt_);
    if (until != kNever && until > seconds_) seconds_ = until;
  }
  void Wake() override { ++wakes; }

  /// A key press that arrives at `seconds`.
  void EventAt(double seconds) { eventAt_ = seconds; }
  /// Time passing outside frames and waits (a host's schedule between its calls).
  void Advance(double seconds) { seconds_ += seconds; }
  std::vector<double> waits;
  int wakes = 0;

 private:
  platform::NullRenderer renderer_{{100, 100}};
  double seconds_ = 0.0;
  double eventAt_ = kNever;
};

class BlockingBackend final : public platform::Backend {
 public:
  static constexpr double kSafetySeconds = 10.0;

  [[nodiscard]] bool IsHeadless() const override { return false; }
  [[nodiscard]] std::string Name() const override { return "blocking"; }
  void PollEvents(std::vector<platform::InputEvent>& /*out*/) override {
    const std::lock_guard guard(lock_);
    woken_ = false;
  }
  platform::Renderer& GetRenderer() override { return renderer_; }
  [[nodiscard]] double RealSeconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  void EndFrame(int /*targetFrameRate*/) override {}
  void WaitForEventUntil(double realSeconds) override {
    const double bound = std::min(realSeconds, RealSeconds() + kSafetySeconds);
    const auto deadline =
        start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(bound));
    std::unique_lock guard(lock_);
    if (wakeSignal_.wait_until(guard, deadline, [this] { return woken_; })) {
      ++endedByWake_;
    } else if (realSeconds > bound) {
      ++ranOut_;
    }
  }
  void Wake() override {
    {
      const std::lock_guard guard(lock_);
      woken_ = true;
    }
    wakeSignal_.notify_all();
  }

  /// Waits that a wake ended, and waits for ever that gave up at the safety bound.
  [[nodiscard]] int WaitsEndedByWake() const {
    const std::lock_guard guard(lock_);
    return endedByWake_;
  }
  [[nodiscard]] int WaitsRanOut() const {
    const std::lock_guard guard(lock_);
    return ranOut_;
  }

 private:
  platform::NullRenderer renderer_{{100, 100}};
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  mutable std::mutex lock_;
  std::condition_variable wakeSignal_;
  bool woken_ = false;
  int endedByWake_ = 0;
  int ranOut_ = 0;
};

}  // namespace testing_support
