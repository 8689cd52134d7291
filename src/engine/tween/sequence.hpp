#pragma once
// A timeline of tweens and callbacks played as one tween:
//
//   Sequence& popup = tween::Manager().NewSequence(panel);
//   popup.Append(ScaleUp(panel))          // 0.0 .. 0.3
//       .Join(FadeIn(panel))              // with the scale-up
//       .AppendInterval(0.2f)
//       .Append(ScaleUp(stars))           // 0.5 .. 0.8
//       .AppendCallback([] { PlayChime(); })
//       .OnComplete([] { ShowButtons(); });
//
// A tween put into a sequence leaves the manager (its handle reads as inactive) and plays on the
// sequence's clock; its own SetUpdate is ignored. Each part reads its start value when the
// timeline reaches it. Parts are added before the sequence's first tick. Sequences loop by
// restarting; endless tweens cannot be parts.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_options.hpp"

namespace engine::tween {

class Sequence final : public TweenOptions<Sequence> {
 public:
  explicit Sequence(TweenManager& manager) : manager_(manager) {}

  /// After everything so far.
  Sequence& Append(TweenBase& part);
  /// At the same time as the last part appended or inserted.
  Sequence& Join(TweenBase& part);
  /// At `at` seconds on the sequence's timeline.
  Sequence& Insert(float at, TweenBase& part);
  /// A pause after everything so far.
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);
  /// `count` loops (-1 endless); every loop restarts the timeline.
  Sequence& SetLoops(int count);

  [[nodiscard]] std::size_t PartCount() const { return entries_.size(); }

  int KillOwnedBy(ObjectId owner, bool complete) override;
  [[nodiscard]] bool IsTweening(ObjectId owner) const override;
  void Rewind() override;

 protected:
  void ReadStart() override {}
  void Render(float progress, int loop) override;

 private:
  struct Entry {
    double at = 0.0;
    std::unique_ptr<TweenBase> tween;  // null for a callback
    std::function<void()> callback;
    bool fired = false;
  };

  [[nodiscard]] bool Accepting(const char* what) const;
  void Place(double at, std::unique_ptr<TweenBase> part, std::function<void()> callback);
  void PlayTo(double time);
  void RewindParts();

  TweenManager& manager_;
  std::vector<Entry> entries_;  // by start time; equal times in the order they were added
  double length_ = 0.0;
  double lastAt_ = 0.0;
  int renderedLoop_ = 0;
};

}  // namespace engine::tween
