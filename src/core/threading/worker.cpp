/*
 * Runs a piece of work either on its own thread, through StartWorker, or in steps on the caller's
 * thread, through Step. Both call Begin once, then DoWork until someone asks for a stop, then
 * SetStopped, and set finished_ last. A stop is a request, seen only between two calls of DoWork.
 * An exception from the work counts as such a request.
 */
#include "core/threading/worker.hpp"

#include <exception>
#include <system_error>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

namespace Korb {
namespace {

// Work that throws on its own thread would end the process; it ends the work instead. False when
// the call threw.
template <typename Call>
bool Guarded(const char* what, Call&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error("[Worker] {} failed: {}", what, e.what());
  } catch (...) {
    engine::Log::Error("[Worker] {} failed with an unknown error", what);
  }
  return false;
}

}  // namespace

Worker::~Worker() {
  if (thread_.joinable()) {
    Stop();
    thread_.join();
  }
}

bool Worker::Stopping() const {
  const std::lock_guard lock(stopLock_);
  return stopping_;
}

bool Worker::Stopped() const {
  const std::lock_guard lock(stopLock_);
  return stopped_;
}

float Worker::Progress() const {
  const std::lock_guard lock(progressLock_);
  return progress_;
}

void Worker::SetProgress(float progress) {
  const std::lock_guard lock(progressLock_);
  progress_ = progress;
}

void Worker::Stop() {
  const std::lock_guard lock(stopLock_);
  stopping_ = true;
}

bool Worker::StartWorker() {
  if (started_) {
    engine::Log::Error("[Worker] This worker was started before");
    return false;
  }
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error& e) {
    engine::Log::Error("[Worker] No thread for the work: {}", e.what());
    return false;
  }
  // Set only once the thread exists, so a worker that got none can be started again.
  started_ = true;
  return true;
}

void Worker::Run() {
  if (!Guarded("The work", [&] {
        Begin();
        while (!Stopping()) DoWork();
      })) {
    Stop();
  }
  Guarded("Stopping the work", [&] { SetStopped(); });
  // Comes after SetStopped, so whoever sees finished_ true knows that OnStopped has returned or
  // thrown.
  finished_.store(true);
  // Whoever waits for the end on the main thread may be asleep in a loop with nothing due.
  engine::Engine::WakeCurrent();
}

void Worker::SetStopped() {
  {
    const std::lock_guard lock(stopLock_);
    stopped_ = true;
  }
  // Called with the lock released: the mutex is not recursive, and a callback that asks Stopped()
  // or calls Stop() would otherwise lock up.
  if (OnStopped) OnStopped();
}

void Worker::Join() {
  // A thread cannot join itself, so a call from the work's own thread returns at once.
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

// Returns true while more steps are wanted. The first step runs only Begin, and later ones run
// DoWork once each; the step that finds a stop requested closes the work and returns false, as do
// all later ones.
bool Worker::Step() {
  if (finished_.load() || thread_.joinable()) return false;
  // Keeps StartWorker from putting a thread on work that is already being stepped.
  started_ = true;
  const bool worked = Guarded("The work", [&] {
    if (!begun_) {
      // Set before Begin runs, so Begin is not tried a second time if it throws.
      begun_ = true;
      Begin();
    } else if (!Stopping()) {
      DoWork();
    }
  });
  if (!worked) Stop();
  if (!Stopping()) return true;
  Guarded("Stopping the work", [&] { SetStopped(); });
  finished_.store(true);
  return false;
}

}  // namespace Korb
