#pragma once
// Owns and runs every tween. The engine ticks the process-wide one once per frame, after the
// routines; tests tick it by hand:
//
//   tween::Manager().To(rect, [&] { return rect.scale; }, [&](const Vec2& s) { rect.scale = s; },
//                       Vec2{1.2f, 1.2f}, 0.3f)
//       .SetEase(Ease::OutBack).OnComplete([] { ... });
//
// Every way of making a tween names its owner first: the component or scene object (or its
// ObjectId) whose state the tween writes. The tween stops silently once the owner is destroyed,
// and the owner is the key of KillAll, Complete and IsTweening. What the getter, setter or
// variable reach must live as long as the owner: a member of the owner, or of its object.
//
// Tweens run in the order they were made, so of several tweens writing one value the newest
// writes last; none replaces another. Tweens made or killed inside a callback are safe: new ones
// first move on the next tick, ended ones are freed at the end of the tick. A tick allocates
// nothing (once the manager's own lists have grown), so hundreds of tweens cost no allocation
// per frame.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object_id.hpp"
#include "engine/time/pending_work.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_handle.hpp"

namespace engine::tween {

template <typename Getter>
using GetterValue = std::remove_cvref_t<std::invoke_result_t<Getter&>>;

class TweenManager {
 public:
  TweenManager() = default;
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // ---- Making tweens. Each takes its owner first and has a form over a getter and a setter and
  // ---- one over a variable. The start value is read when the delay is over.

  template <typename Getter, typename Setter, typename T = GetterValue<Getter>>
  requires TweenValue<T> && std::invocable<Setter&, const T&> Tween<T>
  &To(ObjectId owner, Getter getter, Setter setter, const std::type_identity_t<T>& end, float duration) {
    return Make<T>(owner, {TweenKind::To}, std::move(getter), std::move(setter), end, duration, defaultEase_);
  }
  template <TweenValue T>
  Tween<T>& To(ObjectId owner, T& variable, const std::type_identity_t<T>& end, float duration) {
    return To(owner, Reader(variable), Writer(variable), end, duration);
  }

  /// To the start value plus `amount`.
  template <typename Getter, typename Setter, typename T = GetterValue<Getter>>
  requires TweenValue<T> && std::invocable<Setter&, const T&> Tween<T>
  &By(ObjectId owner, Getter getter, Setter setter, const std::type_identity_t<T>& amount, float duration) {
    return To(owner, std::move(getter), std::move(setter), amount, duration).SetRelative();
  }
  template <TweenValue T>
  Tween<T>& By(ObjectId owner, T& variable, const std::type_identity_t<T>& amount, float duration) {
    return To(owner, variable, amount, duration).SetRelative();
  }

  /// To `end`, hopping `count` arcs of `power` on the vertical component (component 1).
  template <typename Getter, typename Setter, typename T = GetterValue<Getter>>
  requires TweenValue<T> && std::invocable<Setter&, const T&> Tween<T>
  &Jump(ObjectId owner, Getter getter, Setter setter, const std::type_identity_t<T>& end, float power, int count,
        float duration) {
    return Make<T>(owner, {TweenKind::Jump, power, std::max(1, count)}, std::move(getter), std::move(setter), end,
                   duration, defaultEase_);
  }
  template <TweenValue T>
  Tween<T>& Jump(ObjectId owner, T& variable, const std::type_identity_t<T>& end, float power, int count,
                 float duration) {
    return Jump(owner, Reader(variable), Writer(variable), end, power, count, duration);
  }

  /// Random offsets up to `strength` per component, `vibrato` per second, fading out; ends exactly
  /// at the start value. Linear unless eased otherwise; seeded per tween unless SetSeed is used.
  template <typename Getter, typename Setter, typename T = GetterValue<Getter>>
  requires TweenValue<T> && std::invocable<Setter&, const T&> Tween<T>
  &Shake(ObjectId owner, Getter getter, Setter setter, float duration, const std::type_identity_t<T>& strength,
         int vibrato = 10) {
    Tween<T>& tween = Make<T>(owner, {TweenKind::Shake, 0.0f, std::max(1, vibrato)}, std::move(getter),
                              std::move(setter), strength, duration, Ease::Linear);
    return tween.SetSeed(static_cast<std::uint32_t>(tween.Handle().id));
  }
  template <TweenValue T>
  Tween<T>& Shake(ObjectId owner, T& variable, float duration, const std::type_identity_t<T>& strength,
                  int vibrato = 10) {
    return Shake(owner, Reader(variable), Writer(variable), duration, strength, vibrato);
  }

  /// A swing towards start + `punch` and back, `vibrato` half-waves fading out; ends at the start.
  template <typename Getter, typename Setter, typename T = GetterValue<Getter>>
  requires TweenValue<T> && std::invocable<Setter&, const T&> Tween<T>
  &Punch(ObjectId owner, Getter getter, Setter setter, const std::type_identity_t<T>& punch, float duration,
         int vibrato = 10, float elasticity = 1.0f) {
    return Make<T>(owner, {TweenKind::Punch, 0.0f, std::max(1, vibrato), elasticity}, std::move(getter),
                   std::move(setter), punch, duration, Ease::Linear);
  }
  template <TweenValue T>
  Tween<T>& Punch(ObjectId owner, T& variable, const std::type_identity_t<T>& punch, float duration, int vibrato = 10,
                  float elasticity = 1.0f) {
    return Punch(owner, Reader(variable), Writer(variable), punch, duration, vibrato, elasticity);
  }

  /// A sequence stops with its owner; each of its parts also stops with its own.
  Sequence& NewSequence(ObjectId owner);

  // ---- Running and ending.

  /// A frame begins: tweens made from now until the next BeginFrame were not there while the loop
  /// slept before it.
  void BeginFrame() { ++frame_; }
  /// Moves every tween on by this frame's game seconds (already scaled: 0 freezes them) or, for
  /// tweens with SetUpdate(true), real seconds, and by the time the loop slept before the frame
  /// (game time scaled too) — except tweens made in this frame, which were not there while it slept.
  void Tick(float gameDelta, float realDelta, float gameSlept = 0.0f, float realSlept = 0.0f);

  /// With `complete` the tween jumps to its end and runs on-complete. False when not active.
  bool Kill(TweenHandle handle, bool complete = false);
  /// Every tween owned by `owner`, also the parts of sequences. Returns how many were ended.
  /// Tweens made by their callbacks are left running.
  int KillAll(ObjectId owner, bool complete = false);
  /// Every tween and sequence.
  int KillEverything(bool complete = false);
  /// KillAll(owner, true).
  int Complete(ObjectId owner) { return KillAll(owner, true); }
  [[nodiscard]] bool IsTweening(ObjectId owner) const;
  [[nodiscard]] bool IsActive(TweenHandle handle) const;
  [[nodiscard]] std::size_t ActiveCount() const;
  /// When the tweens next have to move on (see TweenBase::NextTickIn): every frame, or a game time
  /// or real time after `gameNow` / `realNow`, the clocks the last tick brought them to.
  void AddPendingWork(PendingWork& work, double gameNow, double realNow) const;

  [[nodiscard]] Ease DefaultEase() const { return defaultEase_; }
  /// The ease of tweens made from now on (shakes and punches stay linear).
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

  /// Drops every tween without a callback and restores the default ease (between tests).
  void Reset();

 private:
  friend class Sequence;

  struct Entry {
    std::uint64_t id = 0;
    std::unique_ptr<TweenBase> tween;  // null once moved into a sequence
    std::uint64_t bornInFrame = 0;
  };

  template <typename T>
  static auto Reader(T& variable) {
    return [&variable] { return variable; };
  }
  template <typename T>
  static auto Writer(T& variable) {
    return [&variable](const T& value) { variable = value; };
  }

  template <typename T, typename Getter, typename Setter>
  Tween<T>& Make(ObjectId owner, TweenShape shape, Getter&& getter, Setter&& setter, const T& amount, float duration,
                 Ease ease) {
    auto tween =
        std::make_unique<Tween<T>>(shape, typename Tween<T>::Getter(std::forward<Getter>(getter)),
                                   typename Tween<T>::Setter(std::forward<Setter>(setter)), amount, duration, ease);
    Tween<T>& made = *tween;
    Register(owner, std::move(tween));
    return made;
  }

  void Register(ObjectId owner, std::unique_ptr<TweenBase> tween);
  /// Hands a tween that has not moved yet over to a sequence.
  std::unique_ptr<TweenBase> Detach(TweenBase& tween);
  template <typename Entries>
  [[nodiscard]] static auto* Find(Entries& entries, std::uint64_t id) {
    const auto it = std::lower_bound(entries.begin(), entries.end(), id,
                                     [](const Entry& entry, std::uint64_t wanted) { return entry.id < wanted; });
    return it != entries.end() && it->id == id ? &*it : nullptr;
  }
  void Compact();

  std::vector<Entry> entries_;
  std::uint64_t frame_ = 0;  // BeginFrame calls so far                     // by id, which is creation order
  std::vector<std::unique_ptr<TweenBase>> ended_;  // kept to free ended tweens outside the list
  std::uint64_t nextId_ = 1;
  int ticking_ = 0;
  Ease defaultEase_ = kDefaultEase;
};

/// The process-wide manager the engine ticks.
[[nodiscard]] TweenManager& Manager();

inline bool Kill(TweenHandle handle, bool complete = false) { return Manager().Kill(handle, complete); }
inline int KillAll(ObjectId owner, bool complete = false) { return Manager().KillAll(owner, complete); }
inline int Complete(ObjectId owner) { return Manager().Complete(owner); }
[[nodiscard]] inline bool IsTweening(ObjectId owner) { return Manager().IsTweening(owner); }

}  // namespace engine::tween
