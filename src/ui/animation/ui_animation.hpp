#pragma once
// The interface's own tween component: each UIAnimation animates one property of its object from
// a start value to an end value over a duration, with a timing style, an optional delay and an
// optional loop. Screen transitions, popup fades and zooms, list rows that expand and label
// cross-fades all run on it; it is separate from the engine's tween engine.
//
// Scene code configures components (with an id that PlayAllById plays); code makes them on the fly
// with the factories, which take over a component of the same type already on the object (so a
// second call retargets a running tween instead of stacking another) and remove it when it ends.
// Everything runs on game time: a time scale of 0 freezes animations and their delays.
//
//   UIAnimation* fade = UIAnimation::Alpha(*group, 0.0f, 1.0f, 0.3f);
//   fade->style = UIAnimation::Style::EaseOut;
//   fade->startOnFirstFrame = true;
//   fade->OnAnimationFinished = [](engine::SceneObject&) { ... };
//   fade->Play();
//
// Failures are log lines: playing a type whose target component is missing says so and plays
// nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/animation_curve.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_rect.hpp"
#include "platform/geometry.hpp"

namespace Korb {

/// t³ and 1 − (1 − t)³: the curves of the EaseIn and EaseOut styles.
[[nodiscard]] float EaseIn(float t);
[[nodiscard]] float EaseOut(float t);

class UIAnimation : public engine::Component {
 public:
  /// The property animated, and the component it needs: PositionX/Y (anchored position), Width and
  /// Height (size delta) a layout rectangle; Color a graphic; Alpha a canvas group; the scale and
  /// rotation types nothing (every object has them).
  enum class Type : std::uint8_t { PositionX, PositionY, ScaleX, ScaleY, RotationZ, Width, Height, Color, Alpha };
  enum class LoopType : std::uint8_t { None, Repeat, Reverse };
  /// Linear: p; EaseIn: p³; EaseOut: 1 − (1 − p)³; Custom: animationCurve at p (may overshoot).
  enum class Style : std::uint8_t { Linear, EaseIn, EaseOut, Custom };

  [[nodiscard]] static std::string_view TypeName(Type type);

  std::string id;
  Type type = Type::PositionX;
  LoopType loopType = LoopType::None;
  Style style = Style::Linear;
  float duration = 0.0f;
  float startDelay = 0.0f;
  /// Write the start value at once when played (else at the first update).
  bool startOnFirstFrame = false;
  /// Read the start value from the target when played.
  bool useCurrentFrom = false;
  bool playOnStart = false;
  engine::ui::AnimationCurve animationCurve;
  float elapsedTime = 0.0f;
  float fromValue = 0.0f;
  float toValue = 0.0f;
  platform::Rgba fromColor{1.0f, 1.0f, 1.0f, 1.0f};
  platform::Rgba toColor{1.0f, 1.0f, 1.0f, 1.0f};
  /// Remove the component when it finishes (every factory sets it).
  bool destroyOnFinish = false;
  /// Removal was asked for: lookups pass it by until the engine removes it at the end of the frame.
  bool isDestroyed = false;
  /// Called with the animated object when a non-looping run ends.
  std::function<void(engine::SceneObject&)> OnAnimationFinished;

  [[nodiscard]] bool IsPlaying() const { return isPlaying_; }

  /// Starts from the beginning (a running or delayed play starts over, without its finish call).
  void Play();
  /// Stops where it is: no finish call, and a pending delay is dropped.
  void Stop();
  /// Jumps to the end value now, as the last frame of a run would: removal and finish call
  /// included (a looping one ends there too, without them).
  void Complete();

  // On the components of `target` itself (not its children), in component order.
  static void PlayAllById(engine::SceneObject& target, std::string_view animationId);
  static void StopAllById(engine::SceneObject& target, std::string_view animationId);
  [[nodiscard]] static UIAnimation* GetAnimation(engine::SceneObject& target, Type animType);
  [[nodiscard]] static std::vector<UIAnimation*> GetAnimationsById(engine::SceneObject& target, std::string_view id);
  /// Asks every animation of `target` to be removed; they stop at once.
  static void DestroyAllAnimations(engine::SceneObject& target);

  // Factories: configured, not playing (call Play). The three-argument forms start from the
  // current value.
  static UIAnimation* PositionX(engine::ui::LayoutRect& rectT, float to, float duration);
  static UIAnimation* PositionX(engine::ui::LayoutRect& rectT, float from, float to, float duration);
  static UIAnimation* PositionY(engine::ui::LayoutRect& rectT, float to, float duration);
  static UIAnimation* PositionY(engine::ui::LayoutRect& rectT, float from, float to, float duration);
  static UIAnimation* ScaleX(engine::ui::LayoutRect& rectT, float to, float duration);
  static UIAnimation* ScaleX(engine::ui::LayoutRect& rectT, float from, float to, float duration);
  static UIAnimation* ScaleY(engine::ui::LayoutRect& rectT, float to, float duration);
  static UIAnimation* ScaleY(engine::ui::LayoutRect& rectT, float from, float to, float duration);
  static UIAnimation* RotationZ(engine::ui::LayoutRect& rectT, float to, float duration);
  static UIAnimation* RotationZ(engine::ui::LayoutRect& rectT, float from, float to, float duration);
  static UIAnimation* Width(engine::ui::LayoutRect& rectT, float to, float duration);
  static UIAnimation* Width(engine::ui::LayoutRect& rectT, float from, float to, float duration);
  static UIAnimation* Height(engine::ui::LayoutRect& rectT, float to, float duration);
  static UIAnimation* Height(engine::ui::LayoutRect& rectT, float from, float to, float duration);
  static UIAnimation* Alpha(engine::ui::CanvasGroup& canvasGroup, float to, float duration);
  static UIAnimation* Alpha(engine::ui::CanvasGroup& canvasGroup, float from, float to, float duration);
  static UIAnimation* Color(engine::ui::Graphic& graphic, platform::Rgba to, float duration);
  static UIAnimation* Color(engine::ui::Graphic& graphic, platform::Rgba from, platform::Rgba to, float duration);
  /// The same on any object (scale and rotation need no layout rectangle).
  static UIAnimation* Make(engine::SceneObject& target, Type type, float duration);

  /// Fades the label out, sets `text`, and fades it in again, each half of `duration`.
  static void SwapText(engine::ui::Label& uiText, std::string text, float duration);

  /// The eased progress for the style at progress p (0..1).
  [[nodiscard]] float Ease(float p) const;

 protected:
  void Start() override;
  void Update() override;
  // Frames only while it plays: a finished or waiting animation changes nothing.
  [[nodiscard]] bool KeepsFramesComing() const override { return isPlaying_; }

 private:
  static UIAnimation& GetUIAnimation(engine::SceneObject& target, Type type);
  static UIAnimation* Configure(UIAnimation& animation, float from, float to, float duration, bool useCurrent);
  bool CacheTarget();
  void ReadCurrent();
  void WriteValue(float time);
  engine::Routine Delayed();
  void Finish();

  engine::Handle<engine::ui::LayoutRect> rect_;
  engine::Handle<engine::ui::Graphic> graphic_;
  engine::Handle<engine::ui::CanvasGroup> group_;
  engine::RoutineHandle delay_;
  bool isPlaying_ = false;
};

}  // namespace Korb
