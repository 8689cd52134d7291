#pragma once
// The chainable settings shared by tweens and sequences. Set them in the statement that creates
// the tween, before the manager's next tick:
//
//   tween::Manager().To(owner, ...).SetDelay(0.2f).SetLoops(2, LoopType::Yoyo).OnComplete([] { ... });
//
// Keep the TweenHandle (the chain converts to one), not a reference: the manager frees a tween
// at the end of the tick in which it ended.

#include <algorithm>
#include <functional>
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
  /// Once, whenever the tween ends (completed or killed), unless its owner is gone.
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
