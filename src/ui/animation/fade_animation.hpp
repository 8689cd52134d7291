#pragma once
// The full-screen fader: FadeIn and FadeOut tween a canvas group's opacity with the engine's tween
// engine (on game time). The group takes input only after a fade in has completed, and gives it up
// once a fade out has; a new fade stops the running one without its completion, so a fade in cut
// short by a fade out never makes the group interactive.

#include "core/singletons/singleton_component.hpp"
#include "engine/core/handle.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Korb {

class FadeAnimation : public SingletonComponent<FadeAnimation> {
 public:
  engine::Handle<engine::ui::CanvasGroup> canvasGroup;

  void FadeIn(float duration);
  void FadeOut(float duration);

 private:
  void Fade(float to, float duration, bool interactiveAtEnd);

  engine::tween::TweenHandle fadeTween_;
};

}  // namespace Korb
