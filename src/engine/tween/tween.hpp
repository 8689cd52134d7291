#pragma once
// A tween of one value of type T, written through a setter. Made by the TweenManager:
//   To     from the value at start (or From) to an end value;
//   By     the same, to the start value plus an amount;
//   Jump   to an end position while hopping `count` parabolic arcs of `power` on component 1 (y);
//   Shake  random offsets of `strength` per component, shrinking to nothing, back to the start;
//   Punch  a fading swing towards `punch` and back, ending at the start.
// The ease shapes the progress; a jump's hops follow plain time so each takes as long.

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
    if (!setter_) return;
    const bool backwards = this->loopType_ == LoopType::Yoyo && (loop % 2) == 1;
    const float p = backwards ? 1.0f - progress : progress;
    const float eased = Evaluate(ease_, p);
    switch (shape_.kind) {
      case TweenKind::To:
        setter_(Between(loop, eased));
        break;
      case TweenKind::Jump: {
        T value = Between(loop, eased);
        if constexpr (ValueTraits<T>::kCount >= 2) {
          ValueTraits<T>::Set(value, 1, ValueTraits<T>::Get(value, 1) + shape_.power * shape::JumpArc(p, shape_.count));
        }
        setter_(value);
        break;
      }
      case TweenKind::Shake: {
        T value = start_;
        for (int i = 0; i < ValueTraits<T>::kCount; ++i) {
          const float offset = ValueTraits<T>::Get(amount_, i) * shape::ShakeNoise(seed_, i, shakePoints_, eased);
          ValueTraits<T>::Set(value, i, ValueTraits<T>::Get(start_, i) + offset);
        }
        setter_(value);  // noise is 0 at both ends: exactly the start
        break;
      }
      case TweenKind::Punch: {
        const float f = shape::PunchCurve(eased, shape_.count, shape_.elasticity);
        setter_(value::Add(start_, value::Scale(amount_, f)));
        break;
      }
    }
  }

 private:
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
};

}  // namespace engine::tween
