#pragma once
// The one way from another thread back to the main thread: Action(action, arg) from any thread
// queues a call, and the dispatcher's per-frame update runs the queued calls on the main thread in
// the order they were queued. A call queued by a call that is running (on the main thread, or by a
// worker meanwhile) runs in the same update.
//
// The queue exists from the start, so calls queued before CreateInstance() wait for it rather than
// being lost. The lock is held only to take one call off the queue, never while a call runs: a call
// may queue more, and a worker never waits for the main thread's calls to finish.
//
// With nothing queued the dispatcher asks for no frames; queueing a call wakes the engine's loop.
//
//   Korb::InvokeOnMainThread::CreateInstance();                      // main thread, once
//   Korb::InvokeOnMainThread::Action([](const std::any& r) { ... }, result);   // any thread

#include <any>
#include <cstddef>
#include <functional>

#include "engine/core/component.hpp"

namespace Korb {

class InvokeOnMainThread : public engine::Component {
 public:
  using MainThreadAction = std::function<void(const std::any& arg)>;

  /// Makes the dispatcher, a persistent object "InvokeOnMainThread", unless there is one. Main
  /// thread; without a running engine it logs an error and makes nothing.
  static void CreateInstance();
  static void Init() { CreateInstance(); }
  /// Queues `action(arg)` for the main thread. Any thread.
  static void Action(MainThreadAction action, std::any arg = {});
  static void QueueAction(MainThreadAction action, std::any arg = {}) { Action(std::move(action), std::move(arg)); }

  /// Calls waiting to run. Any thread.
  [[nodiscard]] static std::size_t Pending();

 protected:
  void Update() override;
  [[nodiscard]] bool KeepsFramesComing() const override;
  void OnDestroy() override;
};

}  // namespace Korb
