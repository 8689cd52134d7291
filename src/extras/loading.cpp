/*
 * Start sets up the frame rate and the managers, then LoadingScene notes the time and starts the
 * routine that loads the next scene. Progress is worked out from that same start time, so the bar
 * and the wait run side by side.
 */
#include "extras/loading.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"

namespace extras {

void Loading::Start() {
  engine::Time::SetTargetFrameRate(kFrameRate);
  if (Korb::SingletonManager* managers = singletonManager.Get()) managers->onAwake();
  LoadingScene();
}

void Loading::LoadingScene() {
  // Without this, a second call would leave two routines, each loading the scene.
  StopRoutine(load_);
  startedAt_ = engine::Time::GameTime();
  loading_ = true;
  load_ = StartRoutine(LoadAfterDelay());
}

float Loading::Progress() const {
  // Not loading counts as full, which also covers the time before the first start.
  if (!loading_) return 1.0f;
  return std::clamp(static_cast<float>((engine::Time::GameTime() - startedAt_) / totalLoadingDelay), 0.0f, 1.0f);
}

void Loading::Update() {
  if (Korb::ProgressBar* bar = progress.Get()) bar->SetProgress(Progress());
}

engine::Routine Loading::LoadAfterDelay() {
  co_await engine::WaitForSeconds{totalLoadingDelay};
  loading_ = false;
  engine::Log::Info("[Loading] Loading the scene {} (frame {})", nextScene, engine::Time::FrameCount());
  if (engine::Engine* running = engine::Engine::Current()) running->Scenes().LoadScene(nextScene);
}

}  // namespace extras
