/*
 * Moves a tween's clock and turns each position into a write, callbacks or an end. Goto waits out
 * the delay, runs Begin once, then asks LoopAt for the loop and progress to render; when there is
 * none left, Finish takes over. Finish and a completing Kill share RenderFinal, and both set their
 * flag before any callback, so a nested Kill returns false.
 */
#include "engine/tween/tween_base.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/log.hpp"

namespace engine::tween {

double TweenBase::FullDuration() const {
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

float TweenBase::CheckedSeconds(float seconds, const char* what) {
  if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
  Log::Warning("[Tween] A {} of {} seconds is not usable; 0 is used", what, seconds);
  return 0.0f;
}

int TweenBase::LoopOf(double elapsed) const {
  if (duration_ <= 0.0f) return 0;
  const double loops = std::floor(std::max(0.0, elapsed - delay_) / duration_);
  // Capped before the cast, since converting a double too large for int is undefined.
  return static_cast<int>(std::min(loops, static_cast<double>(std::numeric_limits<int>::max())));
}

bool TweenBase::LoopAt(double elapsed, int& loop, float& progress) const {
  const double t = elapsed - delay_;
  // A zero duration counts as over even with endless loops, so Goto finishes such a tween once its
  // delay has passed.
  if (t < 0.0 || duration_ <= 0.0f || (loops_ > 0 && t >= static_cast<double>(duration_) * loops_)) return false;
  loop = LoopOf(elapsed);
  // With delay 0.5, duration 2 and elapsed 5.5, t is 5, the loop is 2 and progress is 0.5.
  progress = static_cast<float>(std::clamp((t - static_cast<double>(loop) * duration_) / duration_, 0.0, 1.0));
  return true;
}

void TweenBase::Begin() {
  started_ = true;
  ReadStart();
  if (onStart_) onStart_();
}

void TweenBase::Goto(double elapsed) {
  if (IsDone()) return;
  if (!OwnerAlive()) {
    killed_ = true;
    return;
  }
  elapsed_ = std::max(0.0, elapsed);
  if (elapsed_ < delay_) return;
  if (!started_) {
    Begin();
    if (IsDone()) return;  // on-start killed it
  }
  int loop = 0;
  float progress = 0.0f;
  if (!LoopAt(elapsed_, loop, progress)) {
    Finish();
    return;
  }
  Render(progress, loop);
  if (onUpdate_) onUpdate_();
}

void TweenBase::RenderFinal() {
  finalRender_ = true;
  // Endless loops have no last loop: completing one ends the loop it is in.
  Render(1.0f, loops_ > 0 ? loops_ - 1 : CurrentLoop());
  finalRender_ = false;
}

void TweenBase::Finish() {
  finished_ = true;  // first, so a callback that kills or completes this tween finds it over
  RenderFinal();
  if (onUpdate_) onUpdate_();
  if (onComplete_) onComplete_();
  if (onKill_) onKill_();
}

bool TweenBase::Kill(bool complete) {
  if (IsDone()) return false;
  killed_ = true;
  if (!OwnerAlive()) return true;
  if (complete) {
    // Killed during its delay, a tween still needs its start value, because ReadStart works out a
    // relative end from it.
    if (!started_) Begin();
    RenderFinal();
    if (onUpdate_) onUpdate_();
    if (onComplete_) onComplete_();
  }
  if (onKill_) onKill_();
  return true;
}

int TweenBase::KillOwnedBy(ObjectId owner, bool complete) { return owner_ == owner && Kill(complete) ? 1 : 0; }

bool TweenBase::IsTweening(ObjectId owner) const { return !IsDone() && owner_ == owner && OwnerAlive(); }

// Leaves started_ set, so playing again does not run on-start a second time.
void TweenBase::Rewind() {
  if (killed_) return;
  finished_ = false;
  elapsed_ = 0.0;
  if (started_ && OwnerAlive()) Render(0.0f, 0);
}

}  // namespace engine::tween
