/*
 * Offers shake, pulse and twist effects, plus a canvas group made on demand. Each effect is a
 * routine that starts one short UIAnimation step, waits for its length, then starts the next. Each
 * has its own routine handle, so a repeated call replaces its own sequence while different effects
 * can overlap.
 */
#include "ui/animation/ui_component_base.hpp"

#include "engine/core/scene_object.hpp"
#include "ui/animation/ui_animation.hpp"

namespace Korb {

// Tries the cached handle, then the object, and adds a group only when both are empty.
engine::ui::CanvasGroup& UIComponentBase::CG() {
  if (engine::ui::CanvasGroup* group = group_.Get()) return *group;
  engine::ui::CanvasGroup* group = GetComponent<engine::ui::CanvasGroup>();
  if (group == nullptr) group = &Object().AddComponent<engine::ui::CanvasGroup>();
  group_ = group;
  return *group;
}

void UIComponentBase::Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration) {
  // Ends the sequence but not the tween already moving; the new routine's first step takes that
  // tween over.
  StopRoutine(shakeRoutine_);
  shakeRoutine_ = StartRoutine(ShakeRoutine(origX, shakeAmount, shakeForce, shakeAnimDuration));
}

void UIComponentBase::Pulse(engine::ui::Vec2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration) {
  StopRoutine(pulseRoutine_);
  pulseRoutine_ = StartRoutine(PulseRoutine(origScale, pulseAmount, pulseForce, pulseAnimDuration));
}

void UIComponentBase::Twist(int twistAmount, float twistForce, float twistAnimDuration) {
  StopRoutine(twistRoutine_);
  twistRoutine_ = StartRoutine(TwistRoutine(twistAmount, twistForce, twistAnimDuration));
}

// With origX 100, force 10 and amount 3 the targets are 90, 110, 90, then 100. The rectangle is
// fetched again after each wait because it may have gone.
engine::Routine UIComponentBase::ShakeRoutine(float origX, int shakeAmount, float shakeForce, float duration) {
  for (int i = 0; i < shakeAmount; ++i) {
    if (engine::ui::LayoutRect* rect = RectT()) {
      UIAnimation::PositionX(*rect, i % 2 == 0 ? origX - shakeForce : origX + shakeForce, duration)->Play();
    }
    co_await engine::WaitForSeconds{duration};
  }
  if (engine::ui::LayoutRect* rect = RectT()) UIAnimation::PositionX(*rect, origX, duration)->Play();
  shakeRoutine_ = {};
}

// pulseForce is a factor: scale 1 with force 1.2 and duration 0.4 grows to 1.2 in 0.2 seconds and
// returns in 0.2.
engine::Routine UIComponentBase::PulseRoutine(engine::ui::Vec2 origScale, int pulseAmount, float pulseForce,
                                              float duration) {
  const float half = duration * 0.5f;
  for (int i = 0; i < pulseAmount; ++i) {
    if (engine::ui::LayoutRect* rect = RectT()) {
      UIAnimation::ScaleX(*rect, origScale.x * pulseForce, half)->Play();
      UIAnimation::ScaleY(*rect, origScale.y * pulseForce, half)->Play();
    }
    co_await engine::WaitForSeconds{half};
    if (engine::ui::LayoutRect* rect = RectT()) {
      UIAnimation::ScaleX(*rect, origScale.x, half)->Play();
      UIAnimation::ScaleY(*rect, origScale.y, half)->Play();
    }
    co_await engine::WaitForSeconds{half};
  }
  pulseRoutine_ = {};
}

// With force 15 and amount 2 the angle goes 0, -15, 15, -15, 0. Steps give explicit start angles,
// so last carries the reached angle into the closing turn.
engine::Routine UIComponentBase::TwistRoutine(int twistAmount, float twistForce, float duration) {
  auto turn = [this](float from, float to, float seconds) {
    if (engine::ui::LayoutRect* rect = RectT()) UIAnimation::RotationZ(*rect, from, to, seconds)->Play();
  };
  turn(0.0f, -twistForce, duration);
  co_await engine::WaitForSeconds{duration};
  float last = -twistForce;
  for (int i = 0; i < twistAmount; ++i) {
    const float from = i % 2 == 0 ? -twistForce : twistForce;
    last = -from;
    turn(from, last, duration);
    co_await engine::WaitForSeconds{duration};
  }
  turn(twistAmount == 0 ? twistForce : last, 0.0f, duration);
  twistRoutine_ = {};
}

}  // namespace Korb
