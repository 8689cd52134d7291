/*
 * Opens and closes one dialog by moving state_ through its values while UIAnimation objects do the
 * fading and zooming. Show stores the callback, centres the container, starts the animations and
 * then calls OnShowing; Hide runs the callback first, then starts its fade and calls OnHiding. The
 * animations report their end through lambdas that hold a handle and check state_, so an end that
 * comes after the popup is gone or has moved on changes nothing.
 */
#include "ui/popups/popup.hpp"

#include <utility>

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/canvas.hpp"
#include "ui/animation/ui_animation.hpp"
#include "ui/popups/popup_manager.hpp"
#include "ui/services/banner_ads.hpp"

namespace Korb {

void Popup::Start() {
  // Zero means not yet registered, so a repeated Start adds no second listener. Changes that come
  // while the popup is hidden can be skipped, because Show centres it again.
  if (bannerListener_ == 0) {
    bannerListener_ = BannerSpace::Changed().AddListener(Id(), [this] {
      if (state_ != State::Hidden) CentreInFreeScreen();
    });
  }
}

void Popup::CentreInFreeScreen() {
  engine::ui::LayoutRect* container = animContainer.Get();
  engine::ui::Canvas* canvas = engine::ui::Canvas::Of(Object());
  engine::Engine* engine = engine::Engine::Current();
  if (container == nullptr || canvas == nullptr || engine == nullptr) return;
  // Taken once, before the first move. Later shifts are added to this value and not to the current
  // position, so they do not pile up.
  if (!authoredKnown_) {
    authoredY_ = container->AnchoredPosition().y;
    authoredKnown_ = true;
  }
  const float scale = canvas->Scale();
  if (scale <= 0.0f) return;
  const platform::SafeAreaInsets insets = engine->GetBackend().SafeArea();
  const float top = static_cast<float>(std::max(insets.top, 0) + BannerSpace::Pixels(BannerEdge::Top)) / scale;
  const float bottom = static_cast<float>(std::max(insets.bottom, 0) + BannerSpace::Pixels(BannerEdge::Bottom)) / scale;
  // Insets and banners are in pixels, hence the division by scale. At scale 2, 80 pixels taken at
  // the top and 120 at the bottom give 40 and 60, so the container moves by +10.
  container->SetAnchoredPosition({container->AnchoredPosition().x, authoredY_ + (bottom - top) / 2.0f});
}

// Bypasses Hide, so neither the callback nor OnHiding runs.
void Popup::Initialize() {
  Object().SetActive(false);
  CG().alpha = 0.0f;
  state_ = State::Hidden;
}

bool Popup::Show(const EventPayload* inData, PopupClosed callback) {
  if (state_ != State::Hidden) return false;
  // Set before other code runs, so a second Show from an activation hook or from OnShowing is
  // refused.
  state_ = State::Showing;
  callback_ = std::move(callback);
  Object().SetActive(true);
  CentreInFreeScreen();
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
      // The fade and both scales last animDuration; only this one reports the end, so shown runs
      // once. With no rectangle to scale, the fade reports it instead.
      y->OnAnimationFinished = shown;
      x->Play();
      y->Play();
    } else {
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
  // state_ is already Hidding, so a Hide called from inside the callback returns at once.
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
  // This local lives only until the function returns. Hide passes its address to the callback and
  // does not keep it, so a callback that needs the value later must copy it.
  const EventPayload outData{EventData(std::move(action))};
  Hide(false, &outData);
}

void Popup::OnHiding() {
  if (PopupManager::Exists()) PopupManager::Instance()->OnPopupHiding(*this);
}

}  // namespace Korb
