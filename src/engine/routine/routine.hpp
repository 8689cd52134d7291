#pragma once
// Routines: per-frame work written as C++20 coroutines, owned by a component.
//
//   engine::Routine Blink() {
//     while (true) {
//       co_await engine::WaitForSeconds{0.5f};       // game time: frozen while the time scale is 0
//       co_await engine::WaitForSecondsRealtime{1};  // real time: runs on while the game is frozen
//       co_await engine::NextFrame{};
//       co_await engine::EndOfFrame{};               // after this frame was drawn
//       co_await ChildRoutine();                     // runs it under the same owner and waits for it
//     }
//   }
//   handle = StartRoutine(Blink());
//
// A routine runs synchronously until its first wait. It stops with its owner's deactivation or
// destruction, or by StopRoutine(handle); stopping destroys the coroutine frame (locals included).

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/routine/coro.hpp"

namespace engine {

class Routine;

/// Identifies a started routine. A default handle refers to nothing.
struct RoutineHandle {
  std::uint64_t id = 0;
  [[nodiscard]] bool Valid() const { return id != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

struct WaitForSeconds {
  float seconds = 0.0f;
};
struct WaitForSecondsRealtime {
  float seconds = 0.0f;
};
struct NextFrame {};
struct EndOfFrame {};
/// Resumes once the predicate returns true; tested once per frame.
struct WaitUntil {
  std::function<bool()> predicate;
};
/// Waits for a routine started elsewhere to finish or be stopped.
struct WaitForRoutine {
  RoutineHandle routine;
};

namespace detail {

enum class WaitKind : std::uint8_t { None, NextFrame, EndOfFrame, GameTime, RealTime, Until, Routine, ChildRoutine };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0.0;           // for the time waits
  std::uint64_t frame = 0;      // frame in which the wait began
  std::uint64_t routineId = 0;  // for the routine waits
  std::function<bool()> predicate;
};

struct RoutinePromise;
using RoutineCoroutine = coro::coroutine_handle<RoutinePromise>;

/// Implemented by the scheduler; the promise reaches it through the routine's registration.
class RoutineHost {
 public:
  virtual ~RoutineHost() = default;
  virtual void BeginWait(RoutinePromise& promise, WaitKind kind, double seconds) = 0;
  virtual std::uint64_t StartChild(RoutinePromise& parent, Routine child) = 0;
};

struct RoutinePromise {
  WaitState wait;
  RoutineHost* host = nullptr;
  std::uint64_t id = 0;

  Routine get_return_object();
  coro::suspend_always initial_suspend() noexcept { return {}; }
  coro::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  // A routine starts suspended and only its scheduler resumes it, after setting `host`; the analyzer
  // cannot follow the coroutine frame and takes `host` for unset.
  coro::suspend_always Wait(WaitKind kind, double seconds) {
    host->BeginWait(*this, kind, seconds);  // NOLINT(clang-analyzer-core.CallAndMessage): see above
    return {};
  }

  coro::suspend_always await_transform(WaitForSeconds request) { return Wait(WaitKind::GameTime, request.seconds); }
  coro::suspend_always await_transform(WaitForSecondsRealtime request) {
    return Wait(WaitKind::RealTime, request.seconds);
  }
  coro::suspend_always await_transform(NextFrame) { return Wait(WaitKind::NextFrame, 0.0); }
  coro::suspend_always await_transform(EndOfFrame) { return Wait(WaitKind::EndOfFrame, 0.0); }
  coro::suspend_always await_transform(WaitUntil request) {
    wait.predicate = std::move(request.predicate);
    return Wait(WaitKind::Until, 0.0);
  }
  coro::suspend_always await_transform(WaitForRoutine request) {
    wait.routineId = request.routine.id;
    return Wait(WaitKind::Routine, 0.0);
  }
  struct ChildAwaiter {
    bool finished = false;
    [[nodiscard]] bool await_ready() const noexcept { return finished; }
    void await_suspend(coro::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };
  /// Starts the child at once; a child that finishes without waiting does not suspend the parent.
  ChildAwaiter await_transform(Routine child);
};

}  // namespace detail

/// The return type of a routine function. Owns its coroutine frame until a scheduler takes it.
class [[nodiscard]] Routine {
 public:
  using promise_type = detail::RoutinePromise;

  Routine() = default;
  explicit Routine(detail::RoutineCoroutine coroutine) : coroutine_(coroutine) {}
  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      coroutine_ = std::exchange(other.coroutine_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  [[nodiscard]] bool Valid() const { return static_cast<bool>(coroutine_); }
  detail::RoutineCoroutine Release() { return std::exchange(coroutine_, {}); }

 private:
  void Reset() {
    if (coroutine_) coroutine_.destroy();
    coroutine_ = {};
  }
  detail::RoutineCoroutine coroutine_;
};

inline Routine detail::RoutinePromise::get_return_object() { return Routine(RoutineCoroutine::from_promise(*this)); }

inline detail::RoutinePromise::ChildAwaiter detail::RoutinePromise::await_transform(Routine child) {
  const std::uint64_t childId = host->StartChild(*this, std::move(child));
  if (childId == 0) return ChildAwaiter{true};
  wait.routineId = childId;
  host->BeginWait(*this, WaitKind::ChildRoutine, 0.0);
  return ChildAwaiter{false};
}

}  // namespace engine
