/*
 * Carries calls from any thread to the main thread through one locked queue. Action adds to the
 * back and wakes the engine's loop; the registered dispatcher's Update then empties the queue from
 * the front. The queue belongs to the process and not to the dispatcher, so calls still waiting
 * when a dispatcher is destroyed are kept for the next one.
 */
#include "core/threading/invoke_on_main_thread.hpp"

#include <deque>
#include <exception>
#include <mutex>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/objects.hpp"
#include "engine/log/log.hpp"

namespace Korb {
namespace {

struct Queued {
  InvokeOnMainThread::MainThreadAction action;
  std::any arg;
};

struct Queue {
  std::mutex lock;
  std::deque<Queued> calls;
};

// A local static is built on first use, and the language makes that safe from several threads at
// once, so a worker may be the first to queue.
Queue& TheQueue() {
  static Queue queue;
  return queue;
}

// Has no lock of its own: it is for the main thread, while Action and Pending, which any thread
// may call, leave it alone.
engine::Handle<InvokeOnMainThread>& Registered() {
  static engine::Handle<InvokeOnMainThread> instance;
  return instance;
}

}  // namespace

void InvokeOnMainThread::CreateInstance() {
  if (Registered()) return;
  engine::Engine* running = engine::Engine::Current();
  if (running == nullptr) {
    engine::Log::Error("[InvokeOnMainThread] No running engine to make the dispatcher in");
    return;
  }
  std::shared_ptr<engine::SceneObject> unborn = engine::SceneObject::Make("InvokeOnMainThread");
  // Registered before it joins the scene, so it is already the known dispatcher when it comes
  // alive.
  Registered().Reset(&unborn->AddComponent<InvokeOnMainThread>());
  engine::SceneObject* object = running->Runtime().ActiveScene().AddRoot(std::move(unborn));
  engine::DontDestroyOnLoad(*object);
}

void InvokeOnMainThread::Action(MainThreadAction action, std::any arg) {
  // An empty function would throw when called, so it is dropped here.
  if (!action) return;
  Queue& queue = TheQueue();
  {
    const std::lock_guard guard(queue.lock);
    queue.calls.push_back({std::move(action), std::move(arg)});
  }
  // After the call is in the queue: a loop that wakes finds it.
  engine::Engine::WakeCurrent();
}

std::size_t InvokeOnMainThread::Pending() {
  Queue& queue = TheQueue();
  const std::lock_guard guard(queue.lock);
  return queue.calls.size();
}

void InvokeOnMainThread::Update() {
  if (Registered().Get() != this) return;  // a stray copy never runs calls twice
  Queue& queue = TheQueue();
  // Runs until the queue is empty, counting calls added meanwhile, so a call cannot put itself off
  // to the next frame by queueing itself again.
  while (true) {
    Queued next;
    {
      const std::lock_guard guard(queue.lock);
      if (queue.calls.empty()) return;
      next = std::move(queue.calls.front());
      queue.calls.pop_front();
    }
    // One failing call must not keep the others from running, nor end the frame.
    try {
      next.action(next.arg);
    } catch (const std::exception& e) {
      engine::Log::Error("[InvokeOnMainThread] A queued call failed: {}", e.what());
    } catch (...) {
      engine::Log::Error("[InvokeOnMainThread] A queued call failed with an unknown error");
    }
  }
}

bool InvokeOnMainThread::KeepsFramesComing() const { return Registered().Get() == this && Pending() > 0; }

void InvokeOnMainThread::OnDestroy() {
  if (Registered().Get() == this) Registered().Reset();
}

}  // namespace Korb
