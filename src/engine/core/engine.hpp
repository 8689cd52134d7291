#pragma once
// The composition root of the engine: time, the scene runtime (the lives of scene objects), routines, timed calls,
// scenes, input and rendering, driven one frame at a time over a backend.
//
// Frame order: clocks; Start of components that came alive; events (pause / resume / quit, keys,
// pointers; a component brought alive by an earlier event starts before the next pointer event);
// Start of components the events brought alive; Update; routines, timed calls and tweens;
// LateUpdate; drawing; end-of-frame routines; deferred destruction; a pending scene load; the
// backend presents (a window only when the picture changed) and waits for the frame cap.
//
// A still game costs nothing: after a frame, Run asks what can happen without an event (IdleUntil:
// a tween, a frame or predicate wait, a start, a component whose update keeps frames coming, this
// frame's events: the next frame; else the next routine or timed call, or the moment a tween with a
// visible step has moved a step, game time turned into real time by the time scale) and lets the
// backend sleep until then or until an event arrives. The time slept counts into game time in
// full, as the frames it replaces would have (their deltas were never clamped), but into no
// frame's delta: game time goes on exactly as at the cap. Tweens move on by it too.
//
// Work that arrives from another thread (a queued main-thread call, a worker that finished, a line
// logged) is invisible to IdleUntil while the loop sleeps: whoever queues it calls Wake (any
// thread), which makes the next frame due and ends the backend's wait.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/scene_runtime.hpp"
#include "engine/input/input_state.hpp"
#include "engine/routine/invoke_scheduler.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time_state.hpp"
#include "platform/backend.hpp"

namespace engine {

class RenderLayer;
class PointerSink;

class Engine {
 public:
  explicit Engine(platform::Backend& backend);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The running engine, or null when none exists (plain unit tests of data code). Main thread.
  [[nodiscard]] static Engine* Current();
  /// Wake on the running engine, if there is one. Any thread, also while an engine is made or
  /// destroyed.
  static void WakeCurrent();

  [[nodiscard]] SceneRuntime& Runtime() { return *runtime_; }
  [[nodiscard]] SceneManager& Scenes() { return scenes_; }
  [[nodiscard]] RoutineScheduler& Routines() { return *routines_; }
  [[nodiscard]] InputState& Input() { return input_; }
  [[nodiscard]] const TimeState& GetTime() const { return time_; }
  [[nodiscard]] TimeState& MutableTime() { return time_; }
  [[nodiscard]] platform::Backend& GetBackend() { return backend_; }
  [[nodiscard]] platform::SizeI ScreenSize() const;
  [[nodiscard]] double RealNow() const { return backend_.RealSeconds(); }

  void RunFrame();
  /// Runs frames until a quit is asked for, or `maxFrames` frames (0 = no limit), then shuts down.
  /// Between frames it sleeps while nothing is pending (see IdleUntil).
  void Run(std::uint64_t maxFrames = 0);
  /// The real time (RealNow's clock) before which nothing can happen unless an event arrives: at
  /// most now when the next frame is wanted, infinity when only an event brings work.
  [[nodiscard]] double IdleUntil() const;
  /// Sleeps in the backend until IdleUntil or an event, and books the time slept into game time.
  void WaitWhileIdle();
  /// Makes the next frame due (IdleUntil is now until a frame has started) and ends a wait in the
  /// backend. Any thread; calls made while one is pending cost next to nothing.
  void Wake();
  /// For a host that calls on its own schedule (the browser's animation frames): runs a frame when
  /// one is due (IdleUntil has come, an event is waiting, a wake was asked for), else books the
  /// time since the host's previous call as slept. True when a frame ran.
  bool RunFrameIfDue();
  void RequestQuit() { quitRequested_ = true; }
  [[nodiscard]] bool QuitRequested() const { return quitRequested_; }
  [[nodiscard]] bool IsPaused() const { return paused_; }
  /// The orderly end: pause hooks (unless already paused), quit hooks, then everything destroyed.
  /// Runs once; later calls do nothing.
  void Shutdown();

  void SetClearColor(platform::Rgba color) { clearColor_ = color; }
  void AddRenderLayer(RenderLayer* layer);
  void RemoveRenderLayer(RenderLayer* layer);
  void AddPointerSink(PointerSink* sink);
  void RemovePointerSink(PointerSink* sink);
  /// Called after the frame is drawn, before it is presented (screenshots, frame statistics).
  int AddFrameDrawnListener(std::function<void(platform::Renderer&)> listener);
  void RemoveFrameDrawnListener(int id);

 private:
  void UpdateClocks();
  void HandleEvents();
  void Draw();

  platform::Backend& backend_;
  TimeState time_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<InvokeScheduler> invokes_;
  std::unique_ptr<SceneRuntime> runtime_;
  SceneManager scenes_;
  InputState input_;
  std::vector<platform::InputEvent> events_;
  std::vector<RenderLayer*> renderLayers_;
  std::vector<PointerSink*> pointerSinks_;
  std::vector<std::pair<int, std::function<void(platform::Renderer&)>>> frameDrawnListeners_;
  int nextListenerId_ = 1;
  platform::Rgba clearColor_{0.0f, 0.0f, 0.0f, 1.0f};
  double lastRealTime_ = 0.0;
  double idleSeconds_ = 0.0;     // slept between frames since the last clock update
  float tweenGameSlept_ = 0.0f;  // the time slept before this frame, for the tweens (game time scaled)
  float tweenRealSlept_ = 0.0f;
  double skippedAt_ = 0.0;  // RunFrameIfDue's last call that ran no frame
  std::atomic<bool> wakeRequested_{false};
  bool quitRequested_ = false;
  bool paused_ = false;
  bool shutDown_ = false;
};

}  // namespace engine
