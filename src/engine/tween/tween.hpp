#pragma once
// A tween of one value of type T, written through a setter. Made by the TweenManager:
//   To     from the value at start (or From) to an end value;
//   By     the same, to the start value plus an amount;
//   Jump   to an end position while hopping `count` parabolic arcs of `power` on component 1 (y);
//   Shake  random offsets of `strength` per component, shrinking to nothing, back to the start;
//   Punch  a fading swing towards `punch` and back, ending at the start.
// The ease shapes the progress; a jump's hops follow plain time so each takes as long.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/log/log.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/shapes.hpp"
#include "engine/tween/tween_options.hpp"
#include "engine/tween/tween_value.hpp"

namespace engine::tween {

enum class TweenKind : std::uint8_t { To, Jump, Shake, Punch };

/// The extra numbers of jumps, shakes and punches.
struct TweenShape {
  TweenKind kind = TweenKind::To;
  float power = 0.0f;       // jump height
  int count = 1;            // jumps; vibrato of shakes and punches
  float elasticity = 1.0f;  // punch
};

template <TweenValue T>
class Tween final : public TweenOptions<Tween<T>> {
  using Base = TweenOptions<Tween<T>>;

 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  /// `amount` is the end value (To, Jump), the change (relative To), or the strength / punch.
  Tween(TweenShape shape, Getter getter, Setter setter, const T& amount, float duration, Ease ease)
      : shape_(shape), getter_(std::move(getter)), setter_(std::move(setter)), amount_(amount), ease_(ease) {
    this->duration_ = TweenBase::CheckedSeconds(duration, "duration");
    if constexpr (ValueTraits<T>::kCount < 2) {
      if (shape_.kind == TweenKind::Jump) Log::Warning("[Tween] A jump needs a value with a vertical component");
    }
  }

  Tween& SetEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  /// Starts from `start` instead of the value at start, and writes it at once (so an element that
  /// scales up after a delay does not show at full size meanwhile).
  Tween& From(const T& start) {
    start_ = start;
    hasFrom_ = true;
    if (setter_ && this->OwnerAlive()) setter_(start_);
    return *this;
  }
  /// The end value given is an amount to add to the start value.
  Tween& SetRelative(bool relative = true) {
    relative_ = relative;
    return *this;
  }
  /// The smallest change of the value that shows, in the value's units (one pixel of the screen,
  /// say; infinity while nothing it writes shows), read whenever the engine asks how long it may
  /// sleep. While nothing else needs frames, the loop sleeps until the value reaches the next
  /// whole step from its start value, or the tween ends, instead of drawing every frame of a
  /// motion too slow to see: a slow endless bob then costs a frame per pixel it moves. Every frame
  /// that runs still writes the exact value, so what is drawn is what it would be at the cap; only
  /// frames in which nothing else changes are left out. No effect with an on-update callback,
  /// which hears every frame.
  Tween& SetVisibleStep(std::function<float()> step) {
    visibleStep_ = std::move(step);
    return *this;
  }
  Tween& SetVisibleStep(float step) {
    return SetVisibleStep([step] { return step; });
  }

  [[nodiscard]] double NextTickIn() const override {
    if (this->IsDone()) return TweenBase::kNever;
    const float step = visibleStep_ ? visibleStep_() : 0.0f;
    if (!(step > 0.0f) || !setter_ || this->onUpdate_ || this->duration_ <= 0.0f) return 0.0;
    const double now = this->Elapsed();
    if (!this->IsStarted()) return std::max(0.0, static_cast<double>(this->delay_) - now);
    // Out of sight it waits for its end, if it has one: a frame that runs still moves it on.
    if (std::isinf(step)) return this->FullDuration() - now;
    // Asked after every frame, and by a browser host at each of its animation frames.
    if (!(searched_.now == now && searched_.step == step)) searched_ = {now, step, SecondsUntilMoved(now, step)};
    return searched_.in;
  }

  /// The seed of a shake: the same seed, the same shake.
  Tween& SetSeed(std::uint32_t seed) {
    seed_ = seed;
    return *this;
  }

  [[nodiscard]] TweenKind Kind() const { return shape_.kind; }
  [[nodiscard]] Ease GetEase() const { return ease_; }
  [[nodiscard]] const T& StartValue() const { return start_; }
  [[nodiscard]] const T& EndValue() const { return end_; }

 protected:
  void ReadStart() override {
    if (!hasFrom_) {
      if (getter_) {
        start_ = getter_();
      } else {
        Log::Warning("[Tween] A tween without a getter and without From starts from a default value");
      }
    }
    end_ = relative_ ? value::Add(start_, amount_) : amount_;
    change_ = value::Sub(end_, start_);
    shakePoints_ = shape::ShakePoints(this->duration_, shape_.count);
  }

  void Render(float progress, int loop) override {
    if (setter_) setter_(ValueAt(progress, loop));
  }

 private:
  // The value at `progress` of loop `loop`; a pure function of the settings and the start value.
  [[nodiscard]] T ValueAt(float progress, int loop) const {
    const bool backwards = this->loopType_ == LoopType::Yoyo && (loop % 2) == 1;
    const float p = backwards ? 1.0f - progress : progress;
    const float eased = Evaluate(ease_, p);
    switch (shape_.kind) {
      case TweenKind::To:
        return Between(loop, eased);
      case TweenKind::Jump: {
        T value = Between(loop, eased);
        if constexpr (ValueTraits<T>::kCount >= 2) {
          ValueTraits<T>::Set(value, 1, ValueTraits<T>::Get(value, 1) + shape_.power * shape::JumpArc(p, shape_.count));
        }
        return value;
      }
      case TweenKind::Shake: {
        T value = start_;
        for (int i = 0; i < ValueTraits<T>::kCount; ++i) {
          const float offset = ValueTraits<T>::Get(amount_, i) * shape::ShakeNoise(seed_, i, shakePoints_, eased);
          ValueTraits<T>::Set(value, i, ValueTraits<T>::Get(start_, i) + offset);
        }
        return value;  // noise is 0 at both ends: exactly the start
      }
      case TweenKind::Punch: {
        const float f = shape::PunchCurve(eased, shape_.count, shape_.elasticity);
        return value::Add(start_, value::Scale(amount_, f));
      }
    }
    return Between(loop, eased);  // not reached: every kind returns above
  }

  // The value written when the clock reads `elapsed`, from the start on: the final value from the
  // end on.
  [[nodiscard]] T ValueAtClock(double elapsed) const {
    int loop = 0;
    float progress = 1.0f;
    if (!this->LoopAt(elapsed, loop, progress)) loop = this->loops_ > 0 ? this->loops_ - 1 : 0;
    return ValueAt(progress, loop);
  }

  // Whether any component of `value` has reached a whole step (counted from `origin`) other than
  // the one `from` is on or between: a new pixel to show. A value within a hair of a whole step
  // counts as on it, so rounding does not lose the step at a turn.
  [[nodiscard]] static bool CrossedStep(const T& value, const T& from, const T& origin, float step) {
    const auto steps = [&](const T& v, int i) {
      const double x = (static_cast<double>(ValueTraits<T>::Get(v, i)) - ValueTraits<T>::Get(origin, i)) / step;
      const double whole = std::round(x);
      return std::fabs(x - whole) < 1e-3 ? whole : x;
    };
    for (int i = 0; i < ValueTraits<T>::kCount; ++i) {
      const double x = steps(value, i);
      const double x0 = steps(from, i);
      if (std::floor(x) > std::floor(x0) || std::ceil(x) < std::ceil(x0)) return true;
    }
    return false;
  }

  // Seconds from clock `now` until the value reaches the next whole step (see CrossedStep), or
  // until the tween ends; infinity when an endless loop never gets there. Probed at short
  // intervals and at every loop's end (where a yoyo turns, at its farthest), then narrowed down
  // between the last probe short of the step and the first past it. A swing over a step and back
  // between two probes is missed: too brief to matter. A long search stops after kMaxProbes and
  // asks again from there.
  [[nodiscard]] double SecondsUntilMoved(double now, float step) const {
    constexpr double kProbeSeconds = 1.0 / 120.0;
    constexpr int kMaxProbes = 1024;
    constexpr int kNarrowings = 12;  // to 2 microseconds
    constexpr double kPastSeconds = 1e-5;
    const double duration = this->duration_;
    const double end = this->FullDuration();
    // Yoyo and restart loops repeat every one or two loops: a value not reached in one period
    // never is. Incremental loops move on, so the search ends at the period and asks again there.
    const bool periodic = this->loopType_ != LoopType::Incremental;
    const double horizon = std::min(end, now + duration * (this->loopType_ == LoopType::Yoyo ? 2.0 : 1.0));
    const double probe = std::min(kProbeSeconds, duration / 8.0);
    // Steps count from where the tween starts, so a motion of whole steps shows its ends.
    const T origin = ValueAt(0.0f, 0);
    const T from = ValueAtClock(now);
    const double delay = this->delay_;
    double below = now;
    for (int probes = 0; below < horizon; ++probes) {
      if (probes == kMaxProbes) return below - now;
      double loopEnd = delay + (std::floor((below - delay) / duration) + 1.0) * duration;
      if (loopEnd <= below) loopEnd += duration;  // `below` on a loop's end, rounded down
      double above = std::min({horizon, below + probe, loopEnd});
      if (!(above > below)) return 0.0;  // a clock too far on to probe finely: every frame
      if (CrossedStep(ValueAtClock(above), from, origin, step)) {
        for (int i = 0; i < kNarrowings; ++i) {
          const double middle = 0.5 * (below + above);
          if (CrossedStep(ValueAtClock(middle), from, origin, step)) {
            above = middle;
          } else {
            below = middle;
          }
        }
        // A hair past it, so a frame landing right then (its delta a float) finds it crossed.
        return above - now + kPastSeconds;
      }
      below = above;
    }
    if (horizon >= end) return end - now;
    return periodic ? TweenBase::kNever : horizon - now;
  }

  // The value `eased` of the way through loop `loop`; incremental loops carry on from the last.
  [[nodiscard]] T Between(int loop, float eased) const {
    if (this->loopType_ != LoopType::Incremental || loop == 0) return value::Lerp(start_, end_, eased);
    const T offset = value::Scale(change_, static_cast<float>(loop));
    return value::Lerp(value::Add(start_, offset), value::Add(end_, offset), eased);
  }

  TweenShape shape_;
  Getter getter_;
  Setter setter_;
  T amount_;
  T start_{};
  T end_{};
  T change_{};
  Ease ease_;
  std::uint32_t seed_ = 0;
  int shakePoints_ = 2;
  bool hasFrom_ = false;
  bool relative_ = false;
  std::function<float()> visibleStep_;
  struct Search {
    double now = -1.0;
    float step = 0.0f;
    double in = 0.0;
  };
  mutable Search searched_;  // the last answer of NextTickIn, good until the clock or the step moves
};

}  // namespace engine::tween
