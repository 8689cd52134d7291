/*
 * Carries one worker at a time from start to finish on the main thread. Run takes it over and
 * tries to start its thread, Update watches for its end, and OnDestroy handles the case where the
 * object goes first. A non-null worker_ means work is still in hand, and each of these methods
 * tests it before acting.
 */
#include "core/threading/worker_behaviour.hpp"

#include <exception>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"

namespace Korb {

WorkerBehaviour* WorkerBehaviour::StartWorker(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback) {
  engine::Engine* running = engine::Engine::Current();
  if (running == nullptr || !worker) {
    engine::Log::Error("[WorkerBehaviour] No {} to start the worker on", worker ? "running engine" : "worker");
    return nullptr;
  }
  engine::SceneObject* object = running->Runtime().ActiveScene().CreateObject("worker");
  auto& behaviour = object->AddComponent<WorkerBehaviour>();
  behaviour.Run(std::move(worker), std::move(finishedCallback));
  return &behaviour;
}

void WorkerBehaviour::Run(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback) {
  if (worker_) {
    engine::Log::Warning("[WorkerBehaviour] {} runs a worker already", Name());
    return;
  }
  if (!worker) return;
  worker_ = std::move(worker);
  finishedCallback_ = std::move(finishedCallback);
  stepped_ = !worker_->StartWorker();
  if (stepped_) engine::Log::Warning("[WorkerBehaviour] The worker runs on the main thread, a unit a frame");
}

void WorkerBehaviour::Update() {
  if (!worker_) return;
  if (stepped_) worker_->Step();
  if (!worker_->Finished()) return;
  worker_->Join();  // at once: the thread has returned
  // Both members are emptied before the callback runs, so the OnDestroy that follows from the
  // Destroy below finds no worker to stop. The local pointer keeps the worker alive through the
  // callback.
  const std::shared_ptr<Worker> worker = std::move(worker_);
  FinishedCallback callback = std::move(finishedCallback_);
  worker_.reset();
  finishedCallback_ = nullptr;
  if (callback) {
    // An exception from the callback ends here, so the object is still destroyed below.
    try {
      callback(worker);
    } catch (const std::exception& e) {
      engine::Log::Error("[WorkerBehaviour] The finished callback failed: {}", e.what());
    } catch (...) {
      engine::Log::Error("[WorkerBehaviour] The finished callback failed with an unknown error");
    }
  }
  engine::Destroy(&Object());
}

// A stepped worker needs an Update for each unit, and a finished thread needs one more Update to
// be joined and reported.
bool WorkerBehaviour::KeepsFramesComing() const { return worker_ && (stepped_ || worker_->Finished()); }

void WorkerBehaviour::OnDestroy() {
  if (!worker_) return;
  // Stop must come before Join, which would otherwise wait for the work to end by itself.
  worker_->Stop();
  worker_->Join();
  worker_.reset();
  finishedCallback_ = nullptr;
}

}  // namespace Korb
