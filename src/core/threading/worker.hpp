#pragma once
// Work on a thread of its own: Begin() once, then DoWork() one unit at a time until Stop() is
// asked, then SetStopped(), which marks the worker stopped and calls OnStopped (on the worker's
// thread). The stop flags and the progress are the only state shared with the main thread, each
// behind its lock. A thread that has finished wakes the engine's loop (Engine::WakeCurrent).
//
// The worker owns its thread, and whoever owns the worker joins it before letting it go (Join
// returns once OnStopped has returned): WorkerBehaviour does this before its finished callback and
// when it is destroyed, so a worker is never freed while its thread is still inside it. A worker
// still running when it is destroyed is stopped and joined first, but by then its derived part is
// gone: stop and join before that. Where no thread can start (the browser build) StartWorker says so
// and the worker can be stepped on the main thread instead, one unit per Step().

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace Korb {

class Worker {
 public:
  Worker() = default;
  virtual ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  /// Called on the worker's thread once it has stopped, before the thread ends.
  std::function<void()> OnStopped;

  [[nodiscard]] bool Stopping() const;
  [[nodiscard]] bool Stopped() const;
  [[nodiscard]] float Progress() const;
  void SetProgress(float progress);

  /// Starts the thread. False, with an error line, when it was started before or no thread can
  /// start.
  virtual bool StartWorker();
  /// Asks the work to end after the current unit. Any thread.
  void Stop();
  /// The thread has returned (OnStopped included), or the stepped worker has stopped.
  [[nodiscard]] bool Finished() const { return finished_.load(); }
  /// Waits for the thread to return; at once when it has, or when there is none. Not from the
  /// worker's own thread.
  void Join();
  /// The work without a thread: Begin() on the first call, then one DoWork() per call until
  /// stopping, then SetStopped(). False once the worker has finished.
  bool Step();

 protected:
  /// One unit of work.
  virtual void DoWork() = 0;
  /// Once, before the first unit.
  virtual void Begin() = 0;
  virtual void SetStopped();

 private:
  void Run();

  mutable std::mutex stopLock_;
  mutable std::mutex progressLock_;
  bool stopping_ = false;
  bool stopped_ = false;
  float progress_ = 0.0f;
  std::thread thread_;
  std::atomic<bool> finished_{false};
  bool started_ = false;  // a thread was started or stepping began
  bool begun_ = false;    // stepping: Begin has run
};

}  // namespace Korb
