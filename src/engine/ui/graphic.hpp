#pragma once
// Something an interface element draws: a colour, whether it catches pointers (raycastTarget), and
// a tint that a button's colour transition sets. The tint multiplies the colour only when drawn, so
// the colour the game sets is never overwritten.
//
// Hiding an element is disabling its graphic (SetEnabled(false)) or deactivating its object.
// Subclasses that override Awake, OnEnable, OnDisable or OnDestroy must call the base.

#include "engine/core/component.hpp"
#include "engine/ui/draw_context.hpp"
#include "engine/ui/layout_frame.hpp"
#include "engine/ui/ui_object_info.hpp"
#include "platform/geometry.hpp"

namespace engine::ui {

class Graphic : public Component {
 public:
  [[nodiscard]] platform::Rgba Color() const { return color_; }
  void SetColor(platform::Rgba color) { Change(color_, color); }
  /// Changes only the alpha of the colour (fades).
  void SetAlpha(float alpha) { Change(color_.a, alpha); }

  [[nodiscard]] bool RaycastTarget() const { return raycastTarget_; }
  /// The canvas's raycast leaves out what it last saw without targets, so a change is marked.
  void SetRaycastTarget(bool value) { Change(raycastTarget_, value); }

  [[nodiscard]] platform::Rgba TransitionTint() const { return tint_; }
  void SetTransitionTint(platform::Rgba tint) { Change(tint_, tint); }

  /// What this graphic draws changed in a way its setters do not see (a subclass's own state):
  /// the canvas draws it again next frame instead of sending what it kept.
  void SetDirty();

  /// Draws in `frame` (the element's placement) with the canvas groups' alpha.
  virtual void Draw(DrawContext& context, const LayoutFrame& frame, float groupAlpha) = 0;
  /// A finer hit test than the rectangle, for shapes that want one.
  [[nodiscard]] virtual bool HitTest(platform::Vec2 /*screenPoint*/, const LayoutFrame& /*frame*/) const {
    return true;
  }

 protected:
  template <typename T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// The colour to draw: colour × tint, alpha × the groups' alpha.
  [[nodiscard]] platform::Rgba DrawColor(float groupAlpha) const {
    return platform::Rgba{color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * groupAlpha};
  }

 private:
  platform::Rgba color_{1.0f, 1.0f, 1.0f, 1.0f};
  platform::Rgba tint_{1.0f, 1.0f, 1.0f, 1.0f};
  bool raycastTarget_ = true;
  UiObjectInfo* info_ = nullptr;  // the object's record while this is its graphic
};

}  // namespace engine::ui
