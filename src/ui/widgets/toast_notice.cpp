/*
 * Shows a short message on a pill that fades in, stays a while, fades out and switches itself off.
 * AddToastNotice builds the pill hidden and wires its label; each Show then sets the text,
 * activates the object and starts Run afresh.
 */
#include "ui/widgets/toast_notice.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_builder.hpp"
#include "ui/animation/ui_animation.hpp"
#include "ui/theme/theme_art.hpp"
#include "ui/theme/theme_builders.hpp"

namespace Korb {

void ToastNotice::Awake() {
  // Taps pass through to whatever lies beneath the notice.
  CG().blocksRaycasts = false;
  CG().interactable = false;
}

void ToastNotice::Show(std::string message) {
  if (engine::ui::Label* label = text.Get()) label->SetText(std::move(message));
  Object().SetActive(true);
  // Ends the earlier run, whose last step would otherwise hide the new message too soon.
  StopRoutine(running_);
  running_ = StartRoutine(Run());
}

engine::Routine ToastNotice::Run() {
  UIAnimation* in = UIAnimation::Alpha(CG(), 0.0f, 1.0f, kFadeSeconds);
  in->style = UIAnimation::Style::EaseOut;
  in->startOnFirstFrame = true;
  in->Play();
  // Play does not wait for the fade, so its time is counted in here.
  co_await engine::WaitForSeconds{kFadeSeconds + kShownSeconds};
  UIAnimation* out = UIAnimation::Alpha(CG(), 1.0f, 0.0f, kFadeSeconds);
  out->style = UIAnimation::Style::EaseIn;
  out->Play();
  co_await engine::WaitForSeconds{kFadeSeconds};
  Object().SetActive(false);
}

ToastNotice& AddToastNotice(engine::SceneObject& root) {
  namespace ui = engine::ui;
  engine::SceneObject* pill =
      root.AddChild(ui::MakeImage("Notice", Theme::Palette::kSurfaceHigh, Theme::ThemeArt::Get().pill));
  auto* image = pill->GetComponent<ui::Image>();
  image->SetType(ui::ImageType::Sliced);
  image->SetRaycastTarget(false);
  ui::Pin(ui::RectOf(*pill), {0.5f, 0.0f}, {640, 110}, {0, 120});
  auto& toast = pill->AddComponent<ToastNotice>();
  engine::SceneObject* label =
      pill->AddChild(Theme::MakeText("Text", "", Theme::TextStyle::Body, Theme::Palette::kTextPrimary));
  ui::Pin(ui::RectOf(*label), {0.5f, 0.5f}, {600, 110}, {0, 0});
  toast.text = label->GetComponent<ui::Label>();
  // Hidden until the first Show.
  pill->SetActive(false);
  return toast;
}

}  // namespace Korb
