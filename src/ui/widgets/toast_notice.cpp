/*
 * Shows a message through one coroutine that fades the canvas group in, waits, fades it out and
 * switches the object off; running_ keeps that to one run at a time.
 */
#include "ui/widgets/toast_notice.hpp"

#include "engine/core/scene_object.hpp"
#include "ui/animation/ui_animation.hpp"

namespace Korb {

void ToastNotice::Awake() {
  CG().blocksRaycasts = false;
  CG().interactable = false;
}

void ToastNotice::Show(std::string message) {
  if (engine::ui::Label* label = text.Get()) label->SetText(std::move(message));
  // The object must be active before the routine starts. Stopping the earlier run keeps its final
  // switch-off from cutting this message short.
  Object().SetActive(true);
  StopRoutine(running_);
  running_ = StartRoutine(Run());
}

engine::Routine ToastNotice::Run() {
  UIAnimation* in = UIAnimation::Alpha(CG(), 0.0f, 1.0f, kFadeSeconds);
  in->style = UIAnimation::Style::EaseOut;
  in->startOnFirstFrame = true;
  in->Play();
  // Counted from the start of the fade-in: 0.2 + 1.6 = 1.8 s, then 0.2 s to fade out.
  co_await engine::WaitForSeconds{kFadeSeconds + kShownSeconds};
  UIAnimation* out = UIAnimation::Alpha(CG(), 1.0f, 0.0f, kFadeSeconds);
  out->style = UIAnimation::Style::EaseIn;
  out->Play();
  co_await engine::WaitForSeconds{kFadeSeconds};
  Object().SetActive(false);
}

}  // namespace Korb
