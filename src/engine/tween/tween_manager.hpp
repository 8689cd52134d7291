#pragma once
// Owns and runs every tween. The engine ticks the process-wide one once per frame, after the
// routines; tests tick it by hand:
//
//   tween::Manager().To([&] { return rect.scale; }, [&](const Vec2& s) { rect.scale = s; },
//                       Vec2{1.2f, 1.2f}, 0.3f)
//       .SetEase(Ease::OutBack).SetLink(rect).OnComplete([] { ... });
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

  // ---- Making tweens. Each has a form over a getter and a setter and one over a variable (whose
  // ---- address is then the target key). The start value is read when the delay is over.

  template <typename Getter, typename Setter, typename T = GetterValue<Getter>>
  requires TweenValue<T> && std::invocable<Setter&, const T&> Tween<T>
  &To(Getter getter, Setter setter, const std::type_identity_t<T>& end, float duration) {
    return Make<T>({TweenKind::To}, std::move(getter), std::move(setter), end, duration, defaultEase_);
  }
  template <TweenValue T>
  Tween<T>& To(T& variable, const std::type_identity_t<T>& end, float duration) {
    return To(Reader(variable), Writer(variable), end, duration).SetTarget(&variable);
  }

  /// To the start value plus `amount`.
  template <typename Getter, typename Setter, typename T = GetterValue<Getter>>
  requires TweenValue<T> && std::invocable<Setter&, const T&> Tween<T>
  &By(Getter getter, Setter setter, const std::type_identity_t<T>& amount, float duration) {
    return To(std::move(getter), std::move(setter), amount, duration).SetRelative();
  }
  template <TweenValue T>
  Tween<T>& By(T& variable, const std::type_identity_t<T>& amount, float duration) {
    return To(variable, amount, duration).SetRelative();
  }

  /// To `end`, hopping `count` arcs of `power` on the vertical component (component 1).
  template <typename Getter, typename Setter, typename T = GetterValue<Getter>>
  requires TweenValue<T> && std::invocable<Setter&, const T&> Tween<T>
  &Jump(Getter getter, Setter setter, const std::type_identity_t<T>& end, float power, int count, float duration) {
    return Make<T>({TweenKind::Jump, power, std::max(1, count)}, std::move(getter), std::move(setter), end, duration,
                   defaultEase_);
  }
  template <TweenValue T>
  Tween<T>& Jump(T& variable, const std::type_identity_t<T>& end, float power, int count, float duration) {
    return Jump(Reader(variable), Writer(variable), end, power, count, duration).SetTarget(&variable);
  }

  /// Random offsets up to `strength` per component, `vibrato` per second, fading out; ends exactly
  /// at the start value. Linear unless eased otherwise; seeded per tween unless SetSeed is used.
  template <typename Getter, typename Setter, typename T = GetterValue<Getter>>
  requires TweenValue<T> && std::invocable<Setter&, const T&> Tween<T>
  &Shake(Getter getter, Setter setter, float duration, const std::type_identity_t<T>& strength, int vibrato = 10) {
    Tween<T>& tween = Make<T>({TweenKind::Shake, 0.0f, std::max(1, vibrato)}, std::move(getter), std::move(setter),
                              strength, duration, Ease::Linear);
    return tween.SetSeed(static_cast<std::uint32_t>(tween.Handle().id));
  }
  template <TweenValue T>
  Tween<T>& Shake(T& variable, float duration, const std::type_identity_t<T>& strength, int vibrato = 10) {
    return Shake(Reader(variable), Writer(variable), duration, strength, vibrato).SetTarget(&variable);
  }

  /// A swing towards start + `punch` and back, `vibrato` half-waves fading out; ends at the start.
  template <typename Getter, typename Setter, typename T = GetterValue<Getter>>
  requires TweenValue<T> && std::invocable<Setter&, const T&> Tween<T>
  &Punch(Getter getter, Setter setter, const std::type_identity_t<T>& punch, float duration, int vibrato = 10,
         float elasticity = 1.0f) {
    return Make<T>({TweenKind::Punch, 0.0f, std::max(1, vibrato), elasticity}, std::move(getter), std::move(setter),
                   punch, duration, Ease::Linear);
  }
  template <TweenValue T>
  Tween<T>& Punch(T& variable, const std::type_identity_t<T>& punch, float duration, int vibrato = 10,
                  float elasticity = 1.0f) {
    return Punch(Reader(variable), Writer(variable), punch, duration, vibrato, elasticity).SetTarget(&variable);
  }

  Sequence& NewSequence();

  // ---- Running and ending.

  /// Moves every tween on by this frame's game seconds (already scaled: 0 freezes them) or, for
  /// tweens with SetUpdate(true), real seconds.
  void Tick(float gameDelta, float realDelta);

  /// With `complete` the tween jumps to its end and runs on-complete. False when not active.
  bool Kill(TweenHandle handle, bool complete = false);
  /// Every tween on `target`, also the parts of sequences. Returns how many were ended. Tweens made
  /// by their callbacks are left running.
  int KillAll(const void* target, bool complete = false);
  /// Every tween and sequence.
  int KillEverything(bool complete = false);
  /// KillAll(target, true).
  int Complete(const void* target) { return KillAll(target, true); }
  [[nodiscard]] bool IsTweening(const void* target) const;
  [[nodiscard]] bool IsActive(TweenHandle handle) const;
  [[nodiscard]] std::size_t ActiveCount() const;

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
  Tween<T>& Make(TweenShape shape, Getter&& getter, Setter&& setter, const T& amount, float duration, Ease ease) {
    auto tween =
        std::make_unique<Tween<T>>(shape, typename Tween<T>::Getter(std::forward<Getter>(getter)),
                                   typename Tween<T>::Setter(std::forward<Setter>(setter)), amount, duration, ease);
    Tween<T>& made = *tween;
    Register(std::move(tween));
    return made;
  }

  void Register(std::unique_ptr<TweenBase> tween);
  /// Hands a tween that has not moved yet over to a sequence.
  std::unique_ptr<TweenBase> Detach(TweenBase& tween);
  template <typename Entries>
  [[nodiscard]] static auto* Find(Entries& entries, std::uint64_t id) {
    const auto it = std::lower_bound(entries.begin(), entries.end(), id,
                                     [](const Entry& entry, std::uint64_t wanted) { return entry.id < wanted; });
    return it != entries.end() && it->id == id ? &*it : nullptr;
  }
  void Compact();

  std::vector<Entry> entries_;                     // by id, which is creation order
  std::vector<std::unique_ptr<TweenBase>> ended_;  // kept to free ended tweens outside the list
  std::uint64_t nextId_ = 1;
  int ticking_ = 0;
  Ease defaultEase_ = kDefaultEase;
};

/// The process-wide manager the engine ticks.
[[nodiscard]] TweenManager& Manager();

inline bool Kill(TweenHandle handle, bool complete = false) { return Manager().Kill(handle, complete); }
inline int KillAll(const void* target, bool complete = false) { return Manager().KillAll(target, complete); }
inline int Complete(const void* target) { return Manager().Complete(target); }
[[nodiscard]] inline bool IsTweening(const void* target) { return Manager().IsTweening(target); }

}  // namespace engine::tween
