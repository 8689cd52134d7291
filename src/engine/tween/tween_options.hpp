#pragma once
// The chainable settings shared by tweens and sequences. Set them in the statement that creates
// the tween, before the manager's next tick:
//
//   tween::Manager().To(...).SetDelay(0.2f).SetLoops(2, LoopType::Yoyo).OnComplete([] { ... });
//
// Keep the TweenHandle (the chain converts to one), not a reference: the manager frees a tween
// at the end of the tick in which it ended.

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/tween_base.hpp"

namespace engine::tween {

template <typename Self>
class TweenOptions : public TweenBase {
 public:
  /// Seconds to wait before starting; the start value is read when the delay is over.
  Self& SetDelay(float seconds) {
    delay_ = CheckedSeconds(seconds, "delay");
    return Me();
  }
  /// `count` loops (-1 for endless; 0 reads as 1).
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
    return Me();
  }
  /// true: runs on real (unscaled) time, so it keeps going while the game is frozen.
  Self& SetUpdate(bool unscaledTime) {
    realTime_ = unscaledTime;
    return Me();
  }
  /// The key for KillAll / IsTweening / Complete by target.
  Self& SetTarget(const void* target) {
    target_ = target;
    return Me();
  }
  /// Stops the tween silently once `owner` has expired. Also the target key, unless one is set.
  template <typename T>
  Self& SetLink(const std::weak_ptr<T>& owner) {
    LinkTo(owner, owner.lock().get(), nullptr);
    return Me();
  }
  template <typename T>
  Self& SetLink(const std::shared_ptr<T>& owner) {
    return SetLink(std::weak_ptr<T>(owner));
  }
  /// Stops the tween silently once the scene object or component is destroyed (or freed). Also
  /// the target key, unless one is set.
  template <typename Object>
  requires requires(const Object& o) {
    o.weak_from_this();
    { o.IsDestroyed() } -> std::convertible_to<bool>;
  }
  Self& SetLink(const Object& object) {
    LinkTo(object.weak_from_this(), &object,
           [](const void* raw) { return static_cast<const Object*>(raw)->IsDestroyed(); });
    return Me();
  }
  /// Stops the tween silently once `alive` returns false; asked before every write.
  Self& SetAlive(std::function<bool()> alive) {
    alive_ = std::move(alive);
    return Me();
  }

  /// When the delay is over, after the start value was read.
  Self& OnStart(std::function<void()> callback) {
    onStart_ = std::move(callback);
    return Me();
  }
  /// After every write of the value.
  Self& OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return Me();
  }
  /// Once, after the last loop, or when killed with complete = true.
  Self& OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return Me();
  }
  /// Once, whenever the tween ends (completed or killed), unless its target is gone.
  Self& OnKill(std::function<void()> callback) {
    onKill_ = std::move(callback);
    return Me();
  }

  operator TweenHandle() const { return Handle(); }  // NOLINT(google-explicit-constructor): keeps chains short

 protected:
  TweenOptions() = default;

 private:
  Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace engine::tween
