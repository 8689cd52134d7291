/*
 * Drives a popup through its four states with animations whose end callbacks make the last step of
 * showing and hiding. Show switches the object on, starts the fade or zoom and then calls
 * OnShowing; Hide runs the stored callback, starts the fade out and calls OnHiding, which takes
 * the popup off the manager's list. The end callbacks reach the popup through a handle and check
 * its state, so one that finds it gone or in another state does nothing.
 */
#include "ui/popups/popup.hpp"

#include <utility>

#include "engine/core/scene_object.hpp"
#include "ui/animation/ui_animation.hpp"
#include "ui/popups/popup_manager.hpp"

namespace Korb {

void Popup::Initialize() {
  Object().SetActive(false);
  CG().alpha = 0.0f;
  state_ = State::Hidden;
}

bool Popup::Show(const EventPayload* inData, PopupClosed callback) {
  if (state_ != State::Hidden) return false;
  state_ = State::Showing;
  callback_ = std::move(callback);
  Object().SetActive(true);
  engine::Handle<Popup> self = this;
  auto shown = [self](engine::SceneObject&) {
    if (Popup* popup = self.Get(); popup != nullptr && popup->state_ == State::Showing) popup->state_ = State::Shown;
  };
  if (animType == AnimType::Fade) {
    UIAnimation* fade = UIAnimation::Alpha(CG(), 0.0f, 1.0f, animDuration);
    fade->style = UIAnimation::Style::Linear;
    fade->startOnFirstFrame = true;
    fade->OnAnimationFinished = shown;
    fade->Play();
  } else {
    UIAnimation* fade = UIAnimation::Alpha(CG(), 0.0f, 1.0f, animDuration);
    fade->style = UIAnimation::Style::EaseOut;
    fade->startOnFirstFrame = true;
    fade->OnAnimationFinished = nullptr;
    fade->Play();
    engine::ui::LayoutRect* container = animContainer.Get();
    if (container == nullptr) container = RectT();
    if (container != nullptr) {
      UIAnimation* x = UIAnimation::ScaleX(*container, 0.0f, 1.0f, animDuration);
      UIAnimation* y = UIAnimation::ScaleY(*container, 0.0f, 1.0f, animDuration);
      for (UIAnimation* scale : {x, y}) {
        scale->style = UIAnimation::Style::Custom;
        scale->animationCurve = animCurve;
        scale->startOnFirstFrame = true;
        scale->OnAnimationFinished = nullptr;
      }
      // Both scales run for the same time, so one of them is enough to report the end.
      y->OnAnimationFinished = shown;
      x->Play();
      y->Play();
    } else {
      // With nothing to scale, the fade reports the end; otherwise the popup would stay in
      // Showing.
      fade->OnAnimationFinished = shown;
    }
  }
  OnShowing(inData);
  return true;
}

void Popup::Hide(bool cancelled, const EventPayload* outData) {
  if (state_ == State::Hidden || state_ == State::Hidding) return;
  if (state_ == State::Showing) {
    // The show stops where it is; the fade out starts from full opacity at that scale.
    UIAnimation::DestroyAllAnimations(Object());
    if (engine::ui::LayoutRect* container = animContainer.Get()) UIAnimation::DestroyAllAnimations(container->Object());
  }
  state_ = State::Hidding;
  // The member is emptied before the call and the state is already Hidding, so a Hide from inside
  // the callback returns at once and cannot run it again.
  if (PopupClosed callback = std::exchange(callback_, nullptr)) callback(cancelled, outData);
  // The callback may have switched this popup off or destroyed it: nothing is left to fade.
  if (Object().IsDestroyPending() || !Object().ActiveInHierarchy()) {
    state_ = State::Hidden;
    OnHiding();
    return;
  }
  engine::Handle<Popup> self = this;
  UIAnimation* fade = UIAnimation::Alpha(CG(), 1.0f, 0.0f, animDuration);
  fade->style = UIAnimation::Style::EaseOut;
  fade->startOnFirstFrame = true;
  fade->OnAnimationFinished = [self](engine::SceneObject& object) {
    Popup* popup = self.Get();
    if (popup == nullptr || popup->state_ != State::Hidding) return;
    popup->state_ = State::Hidden;
    object.SetActive(false);
  };
  fade->Play();
  OnHiding();
}

void Popup::HideWithAction(std::string action) {
  // Lives on the stack until Hide returns, which is long enough because the callback runs inside
  // Hide; a callback must not keep the pointer.
  const EventPayload outData{EventData(std::move(action))};
  Hide(false, &outData);
}

void Popup::OnHiding() {
  if (PopupManager::Exists()) PopupManager::Instance()->OnPopupHiding(*this);
}

}  // namespace Korb
