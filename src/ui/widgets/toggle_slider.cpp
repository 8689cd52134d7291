/*
 * Turns presses and drags on a track into an on/off state and places the knob to match. Pointer
 * events go through ProcessPosition, which either moves the knob or calls SetToggle when the side
 * differs from the state. While the knob is held or snapping, Update derives the colours from its
 * position; at the end of a snap they are set to the exact end values.
 */
#include "ui/widgets/toggle_slider.hpp"

#include <algorithm>

#include "ui/animation/ui_animation.hpp"

namespace Korb {
namespace {

platform::Rgba Mix(platform::Rgba a, platform::Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

float ToggleSlider::TrackWidth() const {
  engine::ui::LayoutRect* area = handleSlideArea.Get();
  return area != nullptr ? area->Size().x : 0.0f;
}

void ToggleSlider::Start() {
  // Listeners already attached are told the default state here too.
  SetToggle(defaultIsOn, false);
  // SetToggle returns before colouring when there is no knob, so the colours are applied here as
  // well.
  ApplyColors(isOn_ ? 1.0f : 0.0f);
}

void ToggleSlider::SetToggle(bool on, bool animate) {
  isOn_ = on;
  if (OnValueChanged) OnValueChanged(on);
  engine::ui::LayoutRect* knob = handle.Get();
  if (knob == nullptr) return;
  // Dividing by 3.2 puts the knob at +100 or -100 on a track 320 wide.
  const float target = (on ? 1.0f : -1.0f) * TrackWidth() / 3.2f;
  if (animate && handleAnimSpeed > 0.0f) {
    UIAnimation* snap = UIAnimation::PositionX(*knob, target, handleAnimSpeed);
    snap->style = UIAnimation::Style::EaseOut;
    isHandleAnimating_ = true;
    engine::Handle<ToggleSlider> self = this;
    // The state is read when the tween ends, not captured when it starts. Update alone would stop
    // short of the full colour: at +100 on a 320 track it gives (100 + 160) / 320 = 0.81.
    snap->OnAnimationFinished = [self](engine::SceneObject&) {
      if (ToggleSlider* slider = self.Get()) {
        slider->isHandleAnimating_ = false;
        slider->ApplyColors(slider->isOn_ ? 1.0f : 0.0f);
      }
    };
    snap->Play();
    return;
  }
  knob->SetAnchoredPosition({target, 0.0f});
  ApplyColors(on ? 1.0f : 0.0f);
}

void ToggleSlider::ApplyColors(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (engine::ui::Graphic* graphic = handleColorGraphic.Get()) graphic->SetColor(Mix(handleOffColor, handleOnColor, t));
  if (engine::ui::Label* label = onText.Get()) label->SetAlpha(t);
  if (engine::ui::Label* label = offText.Get()) label->SetAlpha(1.0f - t);
}

void ToggleSlider::Update() {
  if (!isHandleMoving_ && !isHandleAnimating_) return;
  engine::ui::LayoutRect* knob = handle.Get();
  const float width = TrackWidth();
  // A zero width would make the division below meaningless.
  if (knob == nullptr || width <= 0.0f) return;
  ApplyColors((knob->AnchoredPosition().x + width * 0.5f) / width);
}

void ToggleSlider::OnPointerDown(engine::ui::PointerEventData& event) {
  isHandleMoving_ = true;
  if (handleFollowsMouse) event.useDragThreshold = false;  // the knob follows from the first move
  ProcessPosition(event.position, false);
}

void ToggleSlider::OnDrag(engine::ui::PointerEventData& event) { ProcessPosition(event.position, false); }

void ToggleSlider::OnPointerUp(engine::ui::PointerEventData& event) {
  isHandleMoving_ = false;
  ProcessPosition(event.position, true);
}

void ToggleSlider::ProcessPosition(engine::ui::Vec2 screenPosition, bool ended) {
  engine::ui::LayoutRect* area = handleSlideArea.Get();
  engine::ui::Vec2 local;
  if (area == nullptr || !area->ScreenPointToLocalPoint(screenPosition, local)) return;
  const engine::ui::Rectangle rect = area->Rect();
  // Relative to the track's centre, whatever its pivot.
  const float width = rect.width;
  // rect.x is the track's left edge in local space. With the pivot at the left edge (rect.x 0) and
  // width 320, local x 200 becomes 200 - 160 = 40.
  const float x = std::clamp(local.x - (rect.x + width * 0.5f), -width * 0.5f, width * 0.5f);
  if (!ended && handleFollowsMouse) {
    if (engine::ui::LayoutRect* knob = handle.Get()) knob->SetAnchoredPosition({x, 0.0f});
    return;
  }
  // The exact centre counts as off. Acting only on a change keeps repeated drag events from
  // reporting the same state or restarting the snap.
  if (x > 0.0f && !isOn_) {
    SetToggle(true, true);
  } else if (x <= 0.0f && isOn_) {
    SetToggle(false, true);
  }
}

}  // namespace Korb
