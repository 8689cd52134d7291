#include "engine/core/engine.hpp"

#include <algorithm>
#include <mutex>

#include "engine/input/pointer_sink.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/render/render_layer.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {
namespace {
// Set and cleared on the main thread under the lock, which other threads hold while they wake the
// engine: an engine being destroyed is never woken after it is gone.
Engine* gCurrent = nullptr;
std::mutex gCurrentLock;

void SetCurrent(Engine* engine) {
  const std::lock_guard guard(gCurrentLock);
  gCurrent = engine;
}

// The pause hooks save what they keep; then the preferences set so far go from SQLite's log into
// the database file: an app in the background may lose its power or be ended without a quit.
void GoToBackground(SceneRuntime& runtime) {
  runtime.BroadcastPause(true);
  Preferences::Save();
}
}  // namespace

Engine::Engine(platform::Backend& backend) : backend_(backend) {
  if (gCurrent != nullptr) Log::Warning("[Engine] A second engine replaces the current one");
  SetCurrent(this);
  routines_ = std::make_unique<RoutineScheduler>(time_, [this] { return backend_.RealSeconds(); });
  invokes_ = std::make_unique<InvokeScheduler>(time_);
  runtime_ = std::make_unique<SceneRuntime>(*routines_, *invokes_);
  lastRealTime_ = backend_.RealSeconds();
  tween::Manager().Reset();  // tweens never outlive the engine whose objects they animate
}

Engine::~Engine() {
  // The scene runtime goes first: its OnDestroy hooks may still use time, routines and the log.
  runtime_->DestroyAll();
  tween::Manager().Reset();
  runtime_.reset();
  routines_.reset();
  invokes_.reset();
  if (gCurrent == this) SetCurrent(nullptr);
}

Engine* Engine::Current() { return gCurrent; }

void Engine::WakeCurrent() {
  const std::lock_guard guard(gCurrentLock);
  if (gCurrent != nullptr) gCurrent->Wake();
}

void Engine::Wake() {
  if (wakeRequested_.exchange(true)) return;  // a frame is due already and the backend was told
  backend_.Wake();
}

platform::SizeI Engine::ScreenSize() const { return backend_.GetRenderer().OutputSize(); }

void Engine::UpdateClocks() {
  const double now = backend_.RealSeconds();
  float realDelta = static_cast<float>(now - lastRealTime_ - idleSeconds_);
  lastRealTime_ = now;
  realDelta = std::clamp(realDelta, 0.0f, time_.maximumDeltaTime);
  const float scale = std::max(0.0f, time_.timeScale);
  ++time_.frameCount;
  time_.unscaledDeltaTime = realDelta;
  time_.unscaledTime = now;
  time_.deltaTime = realDelta * scale;
  time_.time += time_.deltaTime + idleSeconds_ * scale;
  // Tweens are clocks of their own: the time slept moves them on too (only a tween that shows
  // nothing new in between lets the loop sleep), all but those made in this frame.
  tweenGameSlept_ = static_cast<float>(idleSeconds_ * scale);
  tweenRealSlept_ = static_cast<float>(idleSeconds_);
  idleSeconds_ = 0.0;
  tween::Manager().BeginFrame();
}

void Engine::HandleEvents() {
  using Type = platform::InputEvent::Type;
  input_.BeginFrame();
  events_.clear();
  backend_.PollEvents(events_);
  for (const platform::InputEvent& event : events_) {
    switch (event.type) {
      case Type::Pause:
        if (!paused_) {
          paused_ = true;
          GoToBackground(*runtime_);
        }
        break;
      case Type::Resume:
        if (paused_) {
          paused_ = false;
          runtime_->BroadcastPause(false);
        }
        break;
      case Type::Quit:
        quitRequested_ = true;
        break;
      case Type::PointerDown:
      case Type::PointerMove:
      case Type::PointerUp:
      case Type::Scroll: {
        // An earlier event of this frame may have brought a listener alive: it starts first.
        if (runtime_->HasPendingStarts()) runtime_->RunStarts();
        input_.Apply(event);
        // Sinks may add or remove sinks; work on a copy.
        const std::vector<PointerSink*> sinks = pointerSinks_;
        for (PointerSink* sink : sinks) {
          if (std::find(pointerSinks_.begin(), pointerSinks_.end(), sink) == pointerSinks_.end()) continue;
          if (sink->OnPointerEvent(event)) break;
        }
        break;
      }
      case Type::KeyDown:
      case Type::KeyUp:
        input_.Apply(event);
        break;
      case Type::Resize:
        break;
    }
  }
}

void Engine::Draw() {
  platform::Renderer& renderer = backend_.GetRenderer();
  renderer.BeginFrame(clearColor_);
  const std::vector<RenderLayer*> layers = renderLayers_;
  for (RenderLayer* layer : layers) layer->Render(renderer);
  // A listener added during this walk goes into the member list, not the copy, so it is first
  // called next frame.
  const auto listeners = frameDrawnListeners_;
  for (const auto& [id, listener] : listeners) listener(renderer);
}

void Engine::RunFrame() {
  if (shutDown_) return;
  // Before any work is looked at: what is queued after this shows in this frame or wakes the next.
  wakeRequested_.store(false);
  UpdateClocks();
  // Components that came alive since the last frame start before they can hear any input, and
  // those that input or pause hooks brought alive start before the updates.
  runtime_->RunStarts();
  HandleEvents();
  runtime_->RunStarts();
  runtime_->RunUpdates();
  routines_->ResumeFrameWaits();
  invokes_->RunDue();
  tween::Manager().Tick(time_.deltaTime, time_.unscaledDeltaTime, tweenGameSlept_, tweenRealSlept_);
  runtime_->RunLateUpdates();
  Draw();
  routines_->ResumeEndOfFrame();
  runtime_->FlushDestroyed();
  scenes_.ApplyPendingLoad(*runtime_);
  backend_.EndFrame(time_.targetFrameRate);
}

void Engine::Run(std::uint64_t maxFrames) {
  std::uint64_t frames = 0;
  while (!quitRequested_ && (maxFrames == 0 || frames < maxFrames)) {
    RunFrame();
    ++frames;
    // The loop condition is repeated so that the engine does not sleep after its last frame.
    if (!quitRequested_ && (maxFrames == 0 || frames < maxFrames)) WaitWhileIdle();
  }
  Shutdown();
}

double Engine::IdleUntil() const {
  const double now = backend_.RealSeconds();
  if (shutDown_ || quitRequested_ || wakeRequested_.load() || !events_.empty() || scenes_.HasPendingLoad()) {
    return now;
  }
  PendingWork work;
  runtime_->AddPendingWork(work);
  // The clocks the last tick brought the tweens to: this frame's game time, and real time at its start.
  if (!work.everyFrame) tween::Manager().AddPendingWork(work, time_.time, time_.unscaledTime);
  if (!work.everyFrame) routines_->AddPendingWork(work);
  if (!work.everyFrame) invokes_->AddPendingWork(work);
  if (work.everyFrame) return now;
  double until = work.realTime;
  // Game time runs at the time scale from this frame's start on; at 0 it never gets there.
  if (work.gameTime != PendingWork::kNever && time_.timeScale > 0.0f) {
    until = std::min(until, time_.unscaledTime + (work.gameTime - time_.time) / time_.timeScale);
  }
  return until;
}

void Engine::WaitWhileIdle() {
  const double until = IdleUntil();
  const double before = backend_.RealSeconds();
  if (until <= before) return;
  backend_.WaitForEventUntil(until);
  // An event can end the wait early, so the time really slept is measured rather than taken from
  // the planned end.
  idleSeconds_ += std::max(0.0, backend_.RealSeconds() - before);
}

bool Engine::RunFrameIfDue() {
  const double now = backend_.RealSeconds();
  if (IdleUntil() > now && !backend_.HasEventWaiting()) {
    // Slept since the last skipped call, or since the start of the last frame if that came later
    // (a frame run outside this call included): the frame that runs next gets one call's delta.
    idleSeconds_ += std::max(0.0, now - std::max(skippedAt_, lastRealTime_));
    skippedAt_ = now;
    return false;
  }
  RunFrame();
  return true;
}

void Engine::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  Log::Info("[Engine] Shutting down after {} frames: pause, quit and destroy hooks", time_.frameCount);
  if (!paused_) {
    paused_ = true;
    GoToBackground(*runtime_);
  }
  runtime_->BroadcastQuit();
  runtime_->DestroyAll();
}

void Engine::AddRenderLayer(RenderLayer* layer) {
  if (std::find(renderLayers_.begin(), renderLayers_.end(), layer) != renderLayers_.end()) return;
  renderLayers_.push_back(layer);
  // Lower orders draw first and equal ones keep the order they were added in. The order is read
  // only when a layer is added, so a later change waits for the next add.
  std::stable_sort(renderLayers_.begin(), renderLayers_.end(),
                   [](const RenderLayer* a, const RenderLayer* b) { return a->RenderOrder() < b->RenderOrder(); });
}

void Engine::RemoveRenderLayer(RenderLayer* layer) { std::erase(renderLayers_, layer); }

void Engine::AddPointerSink(PointerSink* sink) {
  if (std::find(pointerSinks_.begin(), pointerSinks_.end(), sink) != pointerSinks_.end()) return;
  pointerSinks_.push_back(sink);
  // Sorted the other way round from the layers: the highest priority hears an event first.
  std::stable_sort(pointerSinks_.begin(), pointerSinks_.end(), [](const PointerSink* a, const PointerSink* b) {
    return a->PointerPriority() > b->PointerPriority();
  });
}

void Engine::RemovePointerSink(PointerSink* sink) { std::erase(pointerSinks_, sink); }

int Engine::AddFrameDrawnListener(std::function<void(platform::Renderer&)> listener) {
  // Ids count up and are not reused on removal, so an old id cannot remove a newer listener.
  const int id = nextListenerId_++;
  frameDrawnListeners_.emplace_back(id, std::move(listener));
  return id;
}

void Engine::RemoveFrameDrawnListener(int id) {
  std::erase_if(frameDrawnListeners_, [id](const auto& entry) { return entry.first == id; });
}

// ---------------------------------------------------------------------------------------------
// Time: static access for game code.

namespace {
// Stands in when there is no engine, so reading the time then gives the default values.
const TimeState kNoTime;
const TimeState& CurrentTime() { return gCurrent != nullptr ? gCurrent->GetTime() : kNoTime; }
}  // namespace

float Time::DeltaTime() { return CurrentTime().deltaTime; }
float Time::UnscaledDeltaTime() { return CurrentTime().unscaledDeltaTime; }
double Time::GameTime() { return CurrentTime().time; }
double Time::UnscaledTime() { return CurrentTime().unscaledTime; }
// Reads the clock at the moment of the call, whereas UnscaledTime stays fixed for the whole frame.
double Time::RealtimeSinceStartup() { return gCurrent != nullptr ? gCurrent->RealNow() : 0.0; }
std::uint64_t Time::FrameCount() { return CurrentTime().frameCount; }
float Time::TimeScale() { return CurrentTime().timeScale; }
void Time::SetTimeScale(float scale) {
  // Deltas already worked out for this frame keep the old scale; the new one applies from the next
  // clock update. Without an engine the call is dropped.
  if (gCurrent != nullptr) gCurrent->MutableTime().timeScale = std::max(0.0f, scale);
}
int Time::TargetFrameRate() { return CurrentTime().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) {
  if (gCurrent != nullptr) gCurrent->MutableTime().targetFrameRate = std::max(0, framesPerSecond);
}

}  // namespace engine
