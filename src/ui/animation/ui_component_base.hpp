#pragma once
// The base of the interface components (screens, popups, list rows, ...): quick access to the
// object's layout rectangle and canvas group, and three small effects built from UIAnimation
// tweens: a horizontal shake, a scale pulse and a twist. Starting an effect stops a running one
// of the same kind first. The effects wait on game time.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/layout_rect.hpp"

namespace Korb {

class UIComponentBase : public engine::Component {
 public:
  /// The object's layout rectangle, or null (looked up on each call).
  [[nodiscard]] engine::ui::LayoutRect* RectT() const { return GetComponent<engine::ui::LayoutRect>(); }
  /// The object's canvas group; one is added the first time when there is none.
  engine::ui::CanvasGroup& CG();

  /// `shakeAmount` swings to origX ∓ shakeForce, then back to origX, each over shakeAnimDuration.
  void Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
  /// `pulseAmount` times up to origScale × pulseForce and back, each pulse over pulseAnimDuration.
  void Pulse(engine::ui::Vec2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
  /// Turns to −twistForce, swings `twistAmount` times between ±twistForce, and back to 0.
  void Twist(int twistAmount, float twistForce, float twistAnimDuration);

 private:
  engine::Routine ShakeRoutine(float origX, int shakeAmount, float shakeForce, float duration);
  engine::Routine PulseRoutine(engine::ui::Vec2 origScale, int pulseAmount, float pulseForce, float duration);
  engine::Routine TwistRoutine(int twistAmount, float twistForce, float duration);

  engine::Handle<engine::ui::CanvasGroup> group_;
  engine::RoutineHandle shakeRoutine_;
  engine::RoutineHandle pulseRoutine_;
  engine::RoutineHandle twistRoutine_;
};

/// For scene buttons wired to a shake that does nothing.
class UIAnimationBehaviour : public UIComponentBase {
 public:
  using UIComponentBase::Shake;
  void Shake() {}
};

}  // namespace Korb
