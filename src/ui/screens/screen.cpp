#include "ui/screens/screen.hpp"

#include "engine/core/scene_object.hpp"

namespace Korb {

void Screen::SetVisibility(bool visible) {
  engine::ui::CanvasGroup& group = CG();
  group.alpha = visible ? 1.0f : 0.0f;
  group.interactable = visible;
  group.blocksRaycasts = visible;
}

bool Screen::IsVisible() {
  const engine::ui::CanvasGroup& group = CG();
  return group.alpha > 0.0f && group.blocksRaycasts;
}

void Screen::Show(bool back, bool immediate) {
  Transition(showTransition, back, immediate, true);
  OnShowing();
}

void Screen::Hide(bool back, bool immediate) {
  Transition(hideTransition, back, immediate, false);
  OnHiding();
}

void Screen::Transition(TransitionInfo& info, bool back, bool immediate, bool show) {
  if (!info.animate) {
    SetVisibility(show);
    info.onTransition.Invoke();
    return;
  }
  SetVisibility(true);
  const float duration = immediate ? 0.0f : info.animationDuration;
  UIAnimation* animation = nullptr;
  if (info.animationType == TransitionInfo::Type::Fade) {
    animation = UIAnimation::Alpha(CG(), show ? 0.0f : 1.0f, show ? 1.0f : 0.0f, duration);
  } else if (engine::ui::LayoutRect* rect = RectT()) {
    const float width = rect->Size().x;
    // Forward: in from the right, out to the left; back: the mirror image.
    const float from = show ? (back ? -width : width) : 0.0f;
    const float to = show ? 0.0f : (back ? width : -width);
    animation = UIAnimation::PositionX(*rect, from, to, duration);
  }
  if (animation != nullptr) {
    animation->style = info.animationStyle;
    animation->animationCurve = info.animationCurve;
    animation->startOnFirstFrame = true;
    animation->startDelay = 0.0f;
    animation->loopType = UIAnimation::LoopType::None;
    // A show that takes over a hide still running must not inherit its "invisible at the end".
    animation->OnAnimationFinished = nullptr;
    if (!show) {
      engine::Handle<Screen> self = this;
      animation->OnAnimationFinished = [self](engine::SceneObject&) {
        if (Screen* screen = self.Get()) screen->SetVisibility(false);
      };
    }
    animation->Play();
    if (immediate) animation->Complete();  // the end state now, not at the next frame
  }
  if (immediate && !show) SetVisibility(false);
  info.onTransition.Invoke();
}

}  // namespace Korb
