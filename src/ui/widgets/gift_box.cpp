/*
 * Runs the gift's opening as a single coroutine and undoes it. Awake records the box's parent,
 * scale and position. PlayOpenAnimation starts the animations and, where the next step depends on
 * one, polls the animated object until it has stopped. ResetUI cancels the run and writes the
 * recorded state back. opening_ holds the current run, so starting again or resetting first stops
 * the one in progress. Parts are reached through handles, and the animations of a missing part are
 * skipped.
 */
#include "ui/widgets/gift_box.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/layout_rect.hpp"
#include "ui/animation/ui_animation.hpp"

namespace Korb {
namespace {

using Type = UIAnimation::Type;

// An object without an animation of this type counts as not playing, so a wait on it ends at once.
bool Animating(engine::SceneObject& object, Type type) {
  const UIAnimation* animation = UIAnimation::GetAnimation(object, type);
  return animation != nullptr && animation->IsPlaying();
}

UIAnimation* Styled(UIAnimation* animation, UIAnimation::Style style) {
  animation->style = style;
  return animation;
}

}  // namespace

void GiftBox::Awake() {
  originalParent_ = Object().Parent();
  originalScale_ = Object().LocalScale();
  if (engine::ui::LayoutRect* rect = RectT()) originalPosition_ = rect->AnchoredPosition();
}

engine::RoutineHandle GiftBox::StartOpening() {
  StopRoutine(opening_);
  opening_ = StartRoutine(PlayOpenAnimation());
  return opening_;
}

engine::Routine GiftBox::PlayOpenAnimation() {
  engine::ui::LayoutRect* rect = RectT();
  if (rect == nullptr) co_return;
  if (engine::ui::CanvasGroup* reward = giftContainer.Get()) reward->Object().SetActive(false);
  for (UIAnimation* flight :
       {UIAnimation::PositionX(*rect, 0.0f, kFlightSeconds), UIAnimation::PositionY(*rect, 0.0f, kFlightSeconds),
        UIAnimation::ScaleX(*rect, 1.0f, kFlightSeconds), UIAnimation::ScaleY(*rect, 1.0f, kFlightSeconds)}) {
    flight->style = UIAnimation::Style::Custom;
    flight->animationCurve = animCurve;
    flight->Play();
  }
  // The condition is checked again in later frames, so it looks the box up through a handle; a
  // destroyed box ends the wait.
  engine::Handle<engine::SceneObject> box = &Object();
  co_await engine::WaitUntil{[box] {
    engine::SceneObject* object = box.Get();
    return object == nullptr || !(Animating(*object, Type::PositionX) || Animating(*object, Type::PositionY) ||
                                  Animating(*object, Type::ScaleX) || Animating(*object, Type::ScaleY));
  }};
  co_await engine::WaitForSeconds{0.5f};

  if (engine::ui::CanvasGroup* lid = giftTop.Get()) {
    if (auto* lidRect = lid->Object().GetComponent<engine::ui::LayoutRect>()) {
      Styled(UIAnimation::PositionY(*lidRect, 100.0f, kPartSeconds), UIAnimation::Style::EaseOut)->Play();
    }
    UIAnimation* fade = Styled(UIAnimation::Alpha(*lid, 0.0f, kPartSeconds), UIAnimation::Style::EaseOut);
    fade->OnAnimationFinished = [](engine::SceneObject& object) { object.SetActive(false); };
    fade->Play();
    engine::Handle<engine::ui::CanvasGroup> lidHandle = lid;
    // Ends in one of three cases: the lid is gone, it has been switched off (as the callback above
    // does), or its fade no longer plays.
    co_await engine::WaitUntil{[lidHandle] {
      engine::ui::CanvasGroup* group = lidHandle.Get();
      return group == nullptr || !group->Object().ActiveSelf() || !Animating(group->Object(), Type::Alpha);
    }};
  }

  if (engine::ui::CanvasGroup* reward = giftContainer.Get()) {
    reward->Object().SetActive(true);
    if (auto* rewardRect = reward->Object().GetComponent<engine::ui::LayoutRect>()) {
      Styled(UIAnimation::PositionY(*rewardRect, 300.0f, kPartSeconds), UIAnimation::Style::EaseOut)->Play();
    }
    UIAnimation* fade = Styled(UIAnimation::Alpha(*reward, 0.0f, 1.0f, kPartSeconds), UIAnimation::Style::EaseOut);
    fade->startOnFirstFrame = true;
    fade->Play();
  }
  // The reward's 0.5 s animations are not waited for: the body starts to fade 0.15 s into them and
  // ends at about 0.65 s, after the reward has settled.
  co_await engine::WaitForSeconds{0.15f};

  if (engine::ui::CanvasGroup* body = giftBase.Get()) {
    UIAnimation* fade = Styled(UIAnimation::Alpha(*body, 0.0f, kPartSeconds), UIAnimation::Style::EaseOut);
    fade->OnAnimationFinished = [](engine::SceneObject& object) { object.SetActive(false); };
    fade->Play();
    engine::Handle<engine::ui::CanvasGroup> bodyHandle = body;
    co_await engine::WaitUntil{[bodyHandle] {
      engine::ui::CanvasGroup* group = bodyHandle.Get();
      return group == nullptr || !group->Object().ActiveSelf() || !Animating(group->Object(), Type::Alpha);
    }};
  }
}

void GiftBox::ResetUI() {
  // The coroutine stops before the animations are destroyed, so it cannot start new ones
  // afterwards; both go before the values are written, so neither overwrites them.
  StopRoutine(opening_);
  opening_ = {};
  UIAnimation::DestroyAllAnimations(Object());
  for (const auto& part : {giftBase, giftContainer, giftTop}) {
    if (engine::ui::CanvasGroup* group = part.Get()) UIAnimation::DestroyAllAnimations(group->Object());
  }
  // Scale and anchored position are relative to the parent, so the parent comes first. If the
  // original parent is gone, the box stays under its present one.
  if (engine::SceneObject* parent = originalParent_.Get(); parent != nullptr && Object().Parent() != parent) {
    Object().SetParent(parent);
  }
  Object().SetLocalScale(originalScale_);
  if (engine::ui::LayoutRect* rect = RectT()) rect->SetAnchoredPosition(originalPosition_);
  auto reset = [](const engine::Handle<engine::ui::CanvasGroup>& part, bool active) {
    engine::ui::CanvasGroup* group = part.Get();
    if (group == nullptr) return;
    group->Object().SetActive(active);
    // The fades leave the lid and body at alpha 0, so switching them on alone would not show them.
    group->alpha = 1.0f;
    if (auto* rect = group->Object().GetComponent<engine::ui::LayoutRect>()) rect->SetAnchoredPosition({0.0f, 0.0f});
  };
  reset(giftContainer, false);
  reset(giftBase, true);
  reset(giftTop, true);
}

}  // namespace Korb
