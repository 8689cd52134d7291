/*
 * Fades a canvas group through one shared tween handle: both public calls go through Fade, which
 * drops the running tween before it starts another towards opacity 1 or 0.
 */
#include "ui/animation/fade_animation.hpp"

#include "engine/tween/tween_manager.hpp"

namespace Korb {

void FadeAnimation::FadeIn(float duration) { Fade(1.0f, duration, true); }

void FadeAnimation::FadeOut(float duration) { Fade(0.0f, duration, false); }

void FadeAnimation::Fade(float to, float duration, bool interactiveAtEnd) {
  // This comes before the null test, so a call without a group still ends the old fade.
  engine::tween::Kill(fadeTween_, false);
  engine::ui::CanvasGroup* group = canvasGroup.Get();
  if (group == nullptr) return;
  // The lambdas run on later frames, when the group may be gone, so they hold a handle and test
  // it.
  engine::Handle<engine::ui::CanvasGroup> target = group;
  fadeTween_ = engine::tween::Manager()
                   .To(
                       *group, [target] { return target ? target->alpha : 0.0f; },
                       [target](const float& alpha) {
                         if (engine::ui::CanvasGroup* g = target.Get()) g->alpha = alpha;
                       },
                       to, duration)
                   .OnComplete([target, interactiveAtEnd] {
                     if (engine::ui::CanvasGroup* g = target.Get()) {
                       g->interactable = interactiveAtEnd;
                       g->blocksRaycasts = interactiveAtEnd;
                     }
                   });
}

}  // namespace Korb
