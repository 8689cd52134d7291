#pragma once
// A sliding on/off switch: a knob in a track, its colour and two labels following the knob.
//
// - SetToggle(on, animate) sets the state and always reports it (OnValueChanged), then moves the
//   knob to 31.25 % of the track's width right (on) or left (off) of the centre: at once, or by a
//   handleAnimSpeed-second EaseOut tween.
// - Without handleFollowsMouse a press decides at once, from the half it lands in; with it the knob
//   follows the finger and the release decides. A release on the side the switch is already on
//   leaves the knob where the finger left it.
// - The knob's colour runs from handleOffColor to handleOnColor and the labels fade with where the
//   knob is, while it is pressed or snapping.

#include <functional>

#include "engine/core/handle.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "ui/animation/ui_component_base.hpp"

namespace Korb {

class ToggleSlider : public UIComponentBase,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IDragHandler,
                     public engine::ui::IPointerUpHandler {
 public:
  bool defaultIsOn = true;
  engine::Handle<engine::ui::LayoutRect> handle;
  engine::Handle<engine::ui::LayoutRect> handleSlideArea;
  /// Seconds the knob takes to snap (despite the name); 0 or less: no tween.
  float handleAnimSpeed = 0.15f;
  bool handleFollowsMouse = false;
  engine::Handle<engine::ui::Graphic> handleColorGraphic;
  platform::Rgba handleOnColor{1.0f, 1.0f, 1.0f, 1.0f};
  platform::Rgba handleOffColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Handle<engine::ui::Label> onText;
  engine::Handle<engine::ui::Label> offText;
  std::function<void(bool)> OnValueChanged;

  [[nodiscard]] bool IsOn() const { return isOn_; }
  void SetToggle(bool on, bool animate);
  void Toggle() { SetToggle(!isOn_, true); }
  [[nodiscard]] bool IsHandleMoving() const { return isHandleMoving_; }
  [[nodiscard]] bool IsHandleAnimating() const { return isHandleAnimating_; }

  void OnPointerDown(engine::ui::PointerEventData& event) override;
  void OnDrag(engine::ui::PointerEventData& event) override;
  void OnPointerUp(engine::ui::PointerEventData& event) override;

 protected:
  void Start() override;
  void Update() override;
  // Frames only while the handle moves.
  [[nodiscard]] bool KeepsFramesComing() const override { return isHandleMoving_ || isHandleAnimating_; }

 private:
  void ProcessPosition(engine::ui::Vec2 screenPosition, bool ended);
  void ApplyColors(float t);
  [[nodiscard]] float TrackWidth() const;

  bool isOn_ = true;
  bool isHandleMoving_ = false;
  bool isHandleAnimating_ = false;
};

/// The knob's own component: it takes drags so that they stay with the switch.
class ToggleSliderHandle : public engine::Component,
                           public engine::ui::IBeginDragHandler,
                           public engine::ui::IDragHandler,
                           public engine::ui::IEndDragHandler {
 public:
  void OnBeginDrag(engine::ui::PointerEventData& /*event*/) override {}
  void OnDrag(engine::ui::PointerEventData& /*event*/) override {}
  void OnEndDrag(engine::ui::PointerEventData& /*event*/) override {}
};

}  // namespace Korb
