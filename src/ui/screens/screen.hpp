#pragma once
// One full-size screen of the game ("main", "game", "bundles", ...). All screens live in the scene
// at once; the screen manager shows one at a time. A screen is visible through its canvas group:
// opacity 1, interactive and catching pointers, or opacity 0 and letting pointers through. Screens
// are never deactivated.
//
// Each screen has a show and a hide transition: a plain switch, a fade of its group or a swipe of
// its anchored x (going forward the new screen comes in from the right and the old one leaves to
// the left; going back the other way). Transitions run on UIAnimation, on game time; a new one of
// the same kind replaces a running one, so quick navigation never stacks tweens. A screen that is
// being hidden stays visible and touchable until its hide ends.
//
// Derived screens override Initialize (once, at start-up), OnShowing and OnHiding, or Show and
// Hide themselves (calling these).

#include <cstdint>
#include <string>

#include "engine/ui/animation_curve.hpp"
#include "engine/ui/ui_event.hpp"
#include "ui/animation/ui_animation.hpp"
#include "ui/widgets/adjust_rect_transform_for_safe_area.hpp"

namespace Korb {

class Screen : public AdjustRectTransformForSafeArea {
 public:
  struct TransitionInfo {
    enum class Type : std::uint8_t { Fade = 0, Swipe = 1 };
    /// False: the screen simply turns visible or invisible.
    bool animate = false;
    Type animationType = Type::Fade;
    float animationDuration = 0.3f;
    UIAnimation::Style animationStyle = UIAnimation::Style::EaseOut;
    engine::ui::AnimationCurve animationCurve;
    /// Called at the start of every show or hide through this transition.
    engine::ui::UiEvent<> onTransition;
  };

  std::string id;
  TransitionInfo showTransition;
  TransitionInfo hideTransition;

  /// The screen's id (the component's own Id() is its liveness id).
  [[nodiscard]] const std::string& ScreenId() const { return id; }

  virtual void Initialize() {}
  /// `back`: returning (the swipe runs the other way); `immediate`: the end state at once.
  virtual void Show(bool back, bool immediate);
  virtual void Hide(bool back, bool immediate);
  virtual void OnShowing() {}
  virtual void OnHiding() {}

  /// Opacity 1, interactive and catching pointers; or opacity 0, neither.
  void SetVisibility(bool visible);
  [[nodiscard]] bool IsVisible();

 private:
  void Transition(TransitionInfo& info, bool back, bool immediate, bool show);
};

}  // namespace Korb
