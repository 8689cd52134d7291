/*
 * Animates one property per component. Play finds the target, optionally reads the start value,
 * and either starts at once or waits in Delayed; Update then adds game time and writes the eased
 * value until Finish loops the run, or removes the component if asked and reports the end.
 * isPlaying_ gates Update, and delay_ holds the pending wait. CacheTarget must succeed before
 * ReadCurrent, which uses the handles untested, whereas WriteValue tests them because the target
 * can disappear during a run. The factories only set values on a new or reused component, so
 * nothing moves until Play is called.
 */
#include "ui/animation/ui_animation.hpp"

#include <algorithm>

#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"

namespace Korb {
namespace {

using engine::SceneObject;
using engine::ui::LayoutRect;

// Not clamped: a curve value of 1.2 between 10 and 20 gives 22, which is how a custom curve
// overshoots.
float Lerp(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

// Slow start: halfway through, only 0.125 of the way is covered.
float EaseIn(float t) { return t * t * t; }

// EaseIn mirrored, with a slow end: at t = 0.5 it gives 1 - 0.125 = 0.875.
float EaseOut(float t) {
  const float u = 1.0f - t;
  return 1.0f - u * u * u;
}

// Names for the log line in CacheTarget. The views point at string literals, so they stay valid; a
// value outside the enum gives "?".
std::string_view UIAnimation::TypeName(Type type) {
  switch (type) {
    case Type::PositionX:
      return "PositionX";
    case Type::PositionY:
      return "PositionY";
    case Type::ScaleX:
      return "ScaleX";
    case Type::ScaleY:
      return "ScaleY";
    case Type::RotationZ:
      return "RotationZ";
    case Type::Width:
      return "Width";
    case Type::Height:
      return "Height";
    case Type::Color:
      return "Color";
    case Type::Alpha:
      return "Alpha";
  }
  return "?";
}

float UIAnimation::Ease(float p) const {
  switch (style) {
    case Style::Linear:
      return p;
    case Style::EaseIn:
      return EaseIn(p);
    case Style::EaseOut:
      return EaseOut(p);
    case Style::Custom:
      return animationCurve.Evaluate(p);
  }
  return p;
}

// Fills only the handle that the current type needs, and does so on every Play and Complete
// because type is a public field that may have changed. Scale and rotation take the default branch
// and cannot fail.
bool UIAnimation::CacheTarget() {
  const char* missing = nullptr;
  switch (type) {
    case Type::PositionX:
    case Type::PositionY:
    case Type::Width:
    case Type::Height:
      rect_ = GetComponent<LayoutRect>();
      if (!rect_) missing = "layout rectangle";
      break;
    case Type::Color:
      graphic_ = GetComponent<engine::ui::Graphic>();
      if (!graphic_) missing = "graphic";
      break;
    case Type::Alpha:
      group_ = GetComponent<engine::ui::CanvasGroup>();
      if (!group_) missing = "canvas group";
      break;
    default:
      break;
  }
  if (missing == nullptr) return true;
  engine::Log::Error("[UIAnimation] Cannot play {} animation on {}: it has no {}", TypeName(type), Object().Name(),
                     missing);
  return false;
}

// Stores the live value as the start of the run. Play calls it before the delay, so a change made
// to the property during the delay is overwritten when the run begins.
void UIAnimation::ReadCurrent() {
  SceneObject& object = Object();
  switch (type) {
    case Type::PositionX:
      fromValue = rect_->AnchoredPosition().x;
      break;
    case Type::PositionY:
      fromValue = rect_->AnchoredPosition().y;
      break;
    case Type::ScaleX:
      fromValue = object.LocalScale().x;
      break;
    case Type::ScaleY:
      fromValue = object.LocalScale().y;
      break;
    case Type::RotationZ:
      fromValue = object.LocalRotation().z;
      break;
    case Type::Width:
      fromValue = rect_->SizeDelta().x;
      break;
    case Type::Height:
      fromValue = rect_->SizeDelta().y;
      break;
    case Type::Color:
      fromColor = graphic_->Color();
      break;
    case Type::Alpha:
      fromValue = group_->alpha;
      break;
  }
}

// Turns elapsed time into a value and writes it. With duration 0.3, time 0.15 is progress 0.5;
// EaseOut makes that 0.875, so a run from 0 to 200 writes 175. Each case writes its own axis and
// reads the others back, which lets an X and a Y animation run on one object together.
void UIAnimation::WriteValue(float time) {
  // A zero or negative duration counts as finished, which also avoids dividing by zero. The min
  // holds a late frame at progress 1, so 0.31 of 0.3 still lands on the end.
  const float progress = duration <= 0.0f ? 1.0f : std::min(time, duration) / duration;
  const float eased = Ease(progress);
  const float value = Lerp(fromValue, toValue, eased);
  SceneObject& object = Object();
  LayoutRect* rect = rect_.Get();
  switch (type) {
    case Type::PositionX:
      if (rect != nullptr) rect->SetAnchoredPosition({value, rect->AnchoredPosition().y});
      break;
    case Type::PositionY:
      if (rect != nullptr) rect->SetAnchoredPosition({rect->AnchoredPosition().x, value});
      break;
    case Type::ScaleX: {
      const engine::Vec3 scale = object.LocalScale();
      object.SetLocalScale({value, scale.y, scale.z});
      break;
    }
    case Type::ScaleY: {
      const engine::Vec3 scale = object.LocalScale();
      object.SetLocalScale({scale.x, value, scale.z});
      break;
    }
    // The angle is interpolated as a plain number, without wrapping: 350 to 10 passes through 180
    // instead of taking the short way over 0.
    case Type::RotationZ: {
      const engine::Vec3 rotation = object.LocalRotation();
      object.SetLocalRotation({rotation.x, rotation.y, value});
      break;
    }
    case Type::Width:
      if (rect != nullptr) rect->SetSizeDelta({value, rect->SizeDelta().y});
      break;
    case Type::Height:
      if (rect != nullptr) rect->SetSizeDelta({rect->SizeDelta().x, value});
      break;
    case Type::Color:
      if (engine::ui::Graphic* graphic = graphic_.Get()) {
        // Colours never leave their end points, however far a custom curve overshoots.
        const float t = std::clamp(eased, 0.0f, 1.0f);
        graphic->SetColor({Lerp(fromColor.r, toColor.r, t), Lerp(fromColor.g, toColor.g, t),
                           Lerp(fromColor.b, toColor.b, t), Lerp(fromColor.a, toColor.a, t)});
      }
      break;
    case Type::Alpha:
      if (engine::ui::CanvasGroup* group = group_.Get()) group->alpha = value;
      break;
  }
}

// The old run is cancelled before the target is looked up, so a failed lookup leaves the animation
// stopped instead of continuing the earlier run.
void UIAnimation::Play() {
  StopRoutine(delay_);
  delay_ = {};
  isPlaying_ = false;
  if (!CacheTarget()) return;
  if (useCurrentFrom) ReadCurrent();
  // Done before the delay is considered, so a delayed animation shows its start value throughout
  // the wait.
  if (startOnFirstFrame) WriteValue(0.0f);
  if (startDelay > 0.0f) {
    delay_ = StartRoutine(Delayed());
    return;
  }
  elapsedTime = 0.0f;
  isPlaying_ = true;
}

engine::Routine UIAnimation::Delayed() {
  co_await engine::WaitForSeconds{startDelay};
  // The routine is about to end, so its handle is cleared first; a later Play or Stop then has no
  // old wait to cancel.
  delay_ = {};
  elapsedTime = 0.0f;
  isPlaying_ = true;
}

void UIAnimation::Stop() {
  StopRoutine(delay_);
  delay_ = {};
  isPlaying_ = false;
}

// Works whether the animation is playing, waiting or idle. The start value is not read even with
// useCurrentFrom: the built-in styles give 1 at full progress, so the result is the end value
// whatever the start was.
void UIAnimation::Complete() {
  StopRoutine(delay_);
  delay_ = {};
  isPlaying_ = false;
  if (!CacheTarget()) return;
  elapsedTime = duration;
  WriteValue(duration);
  if (loopType != LoopType::None) return;
  Finish();
}

void UIAnimation::Start() {
  if (playOnStart) Play();
}

void UIAnimation::Update() {
  if (!isPlaying_) return;
  elapsedTime += engine::Time::DeltaTime();
  // Written before Finish, so the end value is shown before the ends are swapped or the component
  // is removed.
  WriteValue(elapsedTime);
  if (elapsedTime >= duration) Finish();
}

// Ends a run or begins the next loop pass. A pass restarts through Play, so it waits startDelay
// again, looks the target up again, and drops leftover time: ending at 0.32 of 0.3 loses the 0.02.
void UIAnimation::Finish() {
  isPlaying_ = false;
  if (loopType == LoopType::Reverse) {
    // The next pass must start from the swapped value, so 0 to 1 becomes 1 to 0. Reading the
    // target instead could differ when a custom curve does not end at 1.
    useCurrentFrom = false;
    std::swap(fromValue, toValue);
    std::swap(fromColor, toColor);
  }
  if (loopType != LoopType::None) {
    Play();  // loops never finish, never remove themselves and never report
    return;
  }
  if (destroyOnFinish) {
    // Marked before the callback runs, so a factory call inside it makes a new component instead
    // of reusing this one, which is about to be removed.
    isDestroyed = true;
    engine::Destroy(this);
  }
  if (OnAnimationFinished) {
    // The callback may replace itself (a new factory call on this object): call a copy.
    const auto callback = OnAnimationFinished;
    callback(Object());
  }
}

// ---- Lookups on one object.

void UIAnimation::PlayAllById(SceneObject& target, std::string_view animationId) {
  for (UIAnimation* animation : target.GetComponents<UIAnimation>()) {
    if (!animation->isDestroyed && animation->id == animationId) animation->Play();
  }
}

void UIAnimation::StopAllById(SceneObject& target, std::string_view animationId) {
  for (UIAnimation* animation : target.GetComponents<UIAnimation>()) {
    if (!animation->isDestroyed && animation->id == animationId) animation->Stop();
  }
}

// Gives the first live match in component order, or null; the factories use this to decide between
// reuse and a new component.
UIAnimation* UIAnimation::GetAnimation(SceneObject& target, Type animType) {
  for (UIAnimation* animation : target.GetComponents<UIAnimation>()) {
    if (!animation->isDestroyed && animation->type == animType) return animation;
  }
  return nullptr;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(SceneObject& target, std::string_view id) {
  std::vector<UIAnimation*> out;
  for (UIAnimation* animation : target.GetComponents<UIAnimation>()) {
    if (!animation->isDestroyed && animation->id == id) out.push_back(animation);
  }
  return out;
}

// Stop comes first because the components remain until the engine removes them. Properties stay at
// their present values and no finish callback runs.
void UIAnimation::DestroyAllAnimations(SceneObject& target) {
  for (UIAnimation* animation : target.GetComponents<UIAnimation>()) {
    if (animation->isDestroyed) continue;
    animation->Stop();
    animation->isDestroyed = true;
    engine::Destroy(animation);
  }
}

// ---- Factories.

UIAnimation& UIAnimation::GetUIAnimation(SceneObject& target, Type type) {
  if (UIAnimation* existing = GetAnimation(target, type)) return *existing;
  UIAnimation& made = target.AddComponent<UIAnimation>();
  made.type = type;
  return made;
}

// Sets the ends and timing only. On a component that is already playing, the new values take
// effect at its next update, even before Play restarts it.
UIAnimation* UIAnimation::Configure(UIAnimation& animation, float from, float to, float duration, bool useCurrent) {
  animation.fromValue = from;
  animation.toValue = to;
  animation.duration = duration;
  animation.useCurrentFrom = useCurrent;
  animation.destroyOnFinish = true;
  return &animation;
}

// Leaves both ends and useCurrentFrom as they are, which on a new component means 0 to 0, so the
// caller has to set them before Play.
UIAnimation* UIAnimation::Make(SceneObject& target, Type type, float duration) {
  UIAnimation& animation = GetUIAnimation(target, type);
  animation.duration = duration;
  animation.destroyOnFinish = true;
  return &animation;
}

// The 0.0f here and in the other forms without a start is a placeholder: useCurrent makes Play
// replace it with the live value.
UIAnimation* UIAnimation::PositionX(LayoutRect& rectT, float to, float duration) {
  return Configure(GetUIAnimation(rectT.Object(), Type::PositionX), 0.0f, to, duration, true);
}
UIAnimation* UIAnimation::PositionX(LayoutRect& rectT, float from, float to, float duration) {
  return Configure(GetUIAnimation(rectT.Object(), Type::PositionX), from, to, duration, false);
}

UIAnimation* UIAnimation::PositionY(LayoutRect& rectT, float to, float duration) {
  return Configure(GetUIAnimation(rectT.Object(), Type::PositionY), 0.0f, to, duration, true);
}
UIAnimation* UIAnimation::PositionY(LayoutRect& rectT, float from, float to, float duration) {
  return Configure(GetUIAnimation(rectT.Object(), Type::PositionY), from, to, duration, false);
}

UIAnimation* UIAnimation::ScaleX(LayoutRect& rectT, float to, float duration) {
  return Configure(GetUIAnimation(rectT.Object(), Type::ScaleX), 0.0f, to, duration, true);
}
UIAnimation* UIAnimation::ScaleX(LayoutRect& rectT, float from, float to, float duration) {
  return Configure(GetUIAnimation(rectT.Object(), Type::ScaleX), from, to, duration, false);
}

UIAnimation* UIAnimation::ScaleY(LayoutRect& rectT, float to, float duration) {
  return Configure(GetUIAnimation(rectT.Object(), Type::ScaleY), 0.0f, to, duration, true);
}
UIAnimation* UIAnimation::ScaleY(LayoutRect& rectT, float from, float to, float duration) {
  return Configure(GetUIAnimation(rectT.Object(), Type::ScaleY), from, to, duration, false);
}

UIAnimation* UIAnimation::RotationZ(LayoutRect& rectT, float to, float duration) {
  return Configure(GetUIAnimation(rectT.Object(), Type::RotationZ), 0.0f, to, duration, true);
}
UIAnimation* UIAnimation::RotationZ(LayoutRect& rectT, float from, float to, float duration) {
  return Configure(GetUIAnimation(rectT.Object(), Type::RotationZ), from, to, duration, false);
}

UIAnimation* UIAnimation::Width(LayoutRect& rectT, float to, float duration) {
  return Configure(GetUIAnimation(rectT.Object(), Type::Width), 0.0f, to, duration, true);
}
UIAnimation* UIAnimation::Width(LayoutRect& rectT, float from, float to, float duration) {
  return Configure(GetUIAnimation(rectT.Object(), Type::Width), from, to, duration, false);
}

UIAnimation* UIAnimation::Height(LayoutRect& rectT, float to, float duration) {
  return Configure(GetUIAnimation(rectT.Object(), Type::Height), 0.0f, to, duration, true);
}
UIAnimation* UIAnimation::Height(LayoutRect& rectT, float from, float to, float duration) {
  return Configure(GetUIAnimation(rectT.Object(), Type::Height), from, to, duration, false);
}

UIAnimation* UIAnimation::Alpha(engine::ui::CanvasGroup& canvasGroup, float to, float duration) {
  return Configure(GetUIAnimation(canvasGroup.Object(), Type::Alpha), 0.0f, to, duration, true);
}

UIAnimation* UIAnimation::Alpha(engine::ui::CanvasGroup& canvasGroup, float from, float to, float duration) {
  return Configure(GetUIAnimation(canvasGroup.Object(), Type::Alpha), from, to, duration, false);
}

// The colour forms set their fields directly because Configure takes float ends.
UIAnimation* UIAnimation::Color(engine::ui::Graphic& graphic, platform::Rgba to, float duration) {
  UIAnimation& animation = GetUIAnimation(graphic.Object(), Type::Color);
  animation.toColor = to;
  animation.duration = duration;
  animation.useCurrentFrom = true;
  animation.destroyOnFinish = true;
  return &animation;
}

UIAnimation* UIAnimation::Color(engine::ui::Graphic& graphic, platform::Rgba from, platform::Rgba to, float duration) {
  UIAnimation& animation = GetUIAnimation(graphic.Object(), Type::Color);
  animation.fromColor = from;
  animation.toColor = to;
  animation.duration = duration;
  animation.useCurrentFrom = false;
  animation.destroyOnFinish = true;
  return &animation;
}

// Chains two colour runs: with duration 0.4, 0.2 out and 0.2 in. Calling it again during the fade
// out reuses that component and replaces its callback, so the earlier text never appears.
void UIAnimation::SwapText(engine::ui::Label& uiText, std::string text, float duration) {
  platform::Rgba shown = uiText.Color();
  // Full opacity is forced because the label may be partly faded by an earlier swap; otherwise
  // that faded value would become the final one.
  shown.a = 1.0f;
  platform::Rgba hidden = shown;
  hidden.a = 0.0f;
  UIAnimation* out = Color(uiText, shown, hidden, duration * 0.5f);
  out->style = Style::EaseOut;
  // The label can be destroyed during the fade out, so the callback holds a handle and gives up if
  // it is empty.
  engine::Handle<engine::ui::Label> label = &uiText;
  out->OnAnimationFinished = [label, text = std::move(text), shown, hidden, duration](SceneObject&) {
    engine::ui::Label* target = label.Get();
    if (target == nullptr) return;
    target->SetText(text);
    UIAnimation* in = Color(*target, hidden, shown, duration * 0.5f);
    in->style = Style::EaseOut;
    // Should the factory return an existing component, its old callback must not run at the end of
    // the fade in.
    in->OnAnimationFinished = nullptr;
    in->Play();
  };
  out->Play();
}

}  // namespace Korb
