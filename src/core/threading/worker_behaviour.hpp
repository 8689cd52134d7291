#pragma once
// Runs a worker and brings its end back to the main thread: once the worker's thread has finished
// (OnStopped included) the behaviour joins it, calls the finished callback with the worker on the
// main thread, lets the worker go and destroys its own object. Destroyed earlier (a scene load,
// the game quitting), it stops the worker and joins it without the callback.
//
//   Korb::WorkerBehaviour::StartWorker(std::make_shared<LevelPacker>(...),
//                                      [](const std::shared_ptr<Korb::Worker>& done) { ... });
//
// Where no thread can start, the worker is stepped here instead, one unit per frame. While its
// thread works the behaviour asks for no frames: the worker wakes the engine's loop when it ends.

#include <functional>
#include <memory>

#include "core/threading/worker.hpp"
#include "engine/core/component.hpp"

namespace Korb {

class WorkerBehaviour : public engine::Component {
 public:
  using FinishedCallback = std::function<void(const std::shared_ptr<Worker>& worker)>;

  /// A new object "worker" running `worker`; null without a running engine or a worker.
  static WorkerBehaviour* StartWorker(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback);
  /// Runs `worker` on this behaviour; refused (with a warning) while it runs another.
  void Run(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback);

  [[nodiscard]] const std::shared_ptr<Worker>& CurrentWorker() const { return worker_; }

 protected:
  void Update() override;
  [[nodiscard]] bool KeepsFramesComing() const override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Worker> worker_;
  FinishedCallback finishedCallback_;
  bool stepped_ = false;  // no thread: stepped in Update
};

}  // namespace Korb
