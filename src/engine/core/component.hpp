#pragma once
// The base of everything that lives on a scene object and takes part in the frame.
//
// Hook order, per batch of objects that come alive together (a scene load, a template copy):
//   1. Awake      for every component of the batch (the creation hook), before any activation;
//   2. OnEnable   for every component that is enabled on an object active in the hierarchy;
//   3. Start      at the start of the next frame, before that frame's input is dispatched and before
//                 the component's first Update (for a component that was inactive: at the first frame
//                 after it is first activated); a component never hears a pointer event before Start;
//   4. Update, then LateUpdate, once per frame while active and enabled;
//   OnDisable / OnEnable when the component or its object is switched off / on;
//   OnApplicationPause(true/false) when the app goes to the background / comes back;
//   OnApplicationQuit once when the app quits, before everything is destroyed;
//   OnDisable (if it was enabled) and OnDestroy at the end of the frame in which it was destroyed.
// Exceptions thrown by a hook are logged and go no further.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object_id.hpp"
#include "engine/routine/routine.hpp"
#include "engine/time/pending_work.hpp"

namespace engine {

class SceneObject;
class SceneRuntime;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() : id_(detail::AllocateId()) {}
  virtual ~Component() { detail::ReleaseId(id_); }
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// The id that routines, timed calls, tweens, handles and event handlers keep; dead once this
  /// component is destroyed (see object_id.hpp).
  [[nodiscard]] ObjectId Id() const { return id_; }
  /// The scene object this component belongs to.
  [[nodiscard]] SceneObject& Object() const { return *owner_; }
  [[nodiscard]] const std::string& Name() const;

  [[nodiscard]] bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object active in the hierarchy, and alive in a scene.
  [[nodiscard]] bool IsActiveAndEnabled() const { return live_; }
  /// True once destroyed (at the end of the frame of the Destroy call); such a component reads as missing.
  [[nodiscard]] bool IsDestroyed() const;
  [[nodiscard]] bool IsDestroyPending() const;

  template <typename T>
  [[nodiscard]] T* GetComponent() const;

  /// Starts a routine owned by this component. It runs at once up to its first wait. Refused (with a
  /// warning) when the component's object is not active: an inactive object runs no routines.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  [[nodiscard]] bool IsRoutineRunning(RoutineHandle handle) const;

  /// Whether this component's Update / LateUpdate (while it has one and is live) needs the next
  /// frame to come at the frame cap. By default it does not: an update is taken to react only to
  /// what wakes the loop anyway (input, window events, routines, timed calls, tweens, Engine::Wake
  /// from another thread), so a still game sleeps. A component whose update moves something on by
  /// itself (an animation it steps, a count-down, a fling, a drag) says true while that work runs,
  /// and only then: a true left standing keeps a still screen drawing at the frame cap.
  [[nodiscard]] virtual bool KeepsFramesComing() const { return false; }
  /// For an update that keeps no frames coming but has work again at a moment of game time (a
  /// timer): that moment, on Time::GameTime's clock; infinity for none. The loop sleeps no longer.
  [[nodiscard]] virtual double UpdateDueAt() const { return PendingWork::kNever; }

  /// Timed calls by name on game time. A repeating call with interval <= 0 runs once.
  void Invoke(std::string name, float delaySeconds, std::function<void()> call);
  void InvokeRepeating(std::string name, float delaySeconds, float intervalSeconds, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  [[nodiscard]] bool IsInvoking(std::string_view name) const;
  [[nodiscard]] bool IsInvoking() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The defaults do nothing, so the first call also tells the runtime to stop calling them (a board
  // of thousands of images would otherwise pay for empty calls every frame). An override must not
  // call these base versions.
  virtual void Update() { skipsUpdate_ = true; }
  virtual void LateUpdate() { skipsLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDestroy() {}
  /// The object was moved to another parent.
  virtual void OnParentChanged() {}
  /// The object's scale or rotation changed (a layout rectangle places it again).
  virtual void OnTransformChanged() {}

 private:
  friend class SceneObject;
  friend class SceneRuntime;

  ObjectId id_;
  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool registered_ = false;  // known to the runtime (its object is alive in a scene)
  bool awake_ = false;       // Awake has run
  bool live_ = false;        // OnEnable is in effect
  bool started_ = false;
  bool destroyPending_ = false;
  bool destroyed_ = false;
  bool skipsUpdate_ = false;
  bool skipsLateUpdate_ = false;
  bool inUpdaters_ = false;      // on the runtime's Update list
  bool inLateUpdaters_ = false;  // on the runtime's LateUpdate list
  std::uint64_t sequence_ = 0;   // registration order: the order of the per-frame hooks
};

}  // namespace engine
