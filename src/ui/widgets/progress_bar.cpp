#include "ui/widgets/progress_bar.hpp"

#include "engine/core/scene_object.hpp"
#include "ui/animation/ui_animation.hpp"

namespace Korb {

float ProgressBar::WidthFor(float progress) const {
  engine::ui::LayoutRect* track = barFillArea.Get();
  const float width = track != nullptr ? track->Size().x : 0.0f;
  return minSize + (width - minSize) * progress;
}

void ProgressBar::SetWidth(float progress) {
  if (engine::ui::LayoutRect* filled = bar.Get()) {
    filled->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, WidthFor(progress));
  }
}

void ProgressBar::SetProgress(float progress) {
  StopRoutine(pending_);
  // An inactive bar runs no routines; its track's width is what it is, so set it now.
  if (!Object().ActiveInHierarchy()) {
    SetWidth(progress);
    return;
  }
  pending_ = StartRoutine(SetAtEndOfFrame(progress));
}

engine::Routine ProgressBar::SetAtEndOfFrame(float progress) {
  co_await engine::EndOfFrame{};
  pending_ = {};
  SetWidth(progress);
}

void ProgressBar::SetProgressAnimated(float fromProgress, float toProgress, float animDuration, float startDelay) {
  engine::ui::LayoutRect* filled = bar.Get();
  if (filled == nullptr) return;
  StopRoutine(pending_);
  UIAnimation::DestroyAllAnimations(filled->Object());
  SetWidth(fromProgress);
  // The tween writes the size delta: the width for a progress less what the anchors give.
  const float anchored = filled->Size().x - filled->SizeDelta().x;
  UIAnimation* grow =
      UIAnimation::Width(*filled, WidthFor(fromProgress) - anchored, WidthFor(toProgress) - anchored, animDuration);
  grow->startDelay = startDelay;
  grow->Play();
}

}  // namespace Korb
