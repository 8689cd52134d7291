/*
 * Combines the control's own switch, the canvas groups above it and the held state into one tint
 * for the target graphic. Pointer events only change pressed_; the colour follows when
 * ApplyTransition next runs. A graphic is set back to white when the control is disabled,
 * destroyed or given another target.
 */
#include "engine/ui/selectable.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine::ui {
namespace {
constexpr platform::Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}

void Selectable::Awake() {
  UiRegistry::Add(Object(), &UiObjectInfo::selectable, this);
  // A target set before Awake stays, even a null one: targetChosen_ records that a choice was
  // made.
  if (!targetChosen_) target_.Reset(GetComponent<Graphic>());
}

void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* graphic = target_.Get()) graphic->SetTransitionTint(kWhite);
}

void Selectable::OnDestroy() {
  if (Graphic* graphic = target_.Get()) graphic->SetTransitionTint(kWhite);
  UiRegistry::Remove(Object(), &UiObjectInfo::selectable, this);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  if (Graphic* old = target_.Get(); old != nullptr && old != graphic) old->SetTransitionTint(kWhite);
  target_.Reset(graphic);
  targetChosen_ = true;
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  for (const SceneObject* node = &Object(); node != nullptr; node = node->Parent()) {
    const UiObjectInfo* info = UiRegistry::FindRaw(*node);
    // A disabled group is skipped whole, so its ignoreParentGroups does not end the climb either.
    if (info == nullptr || info->group == nullptr || !info->group->IsActiveAndEnabled()) continue;
    if (!info->group->interactable) return false;
    if (info->group->ignoreParentGroups) break;
  }
  return true;
}

void Selectable::OnPointerDown(PointerEventData& /*event*/) {
  if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& /*event*/) { pressed_ = false; }

platform::Rgba Selectable::StateTint(bool groupsAllowInteraction) const {
  platform::Rgba tint = colors.normal;
  // Disabled wins over pressed: a control switched off while held shows the disabled colour,
  // though pressed_ is still true.
  if (!interactable_ || !groupsAllowInteraction) {
    tint = colors.disabled;
  } else if (pressed_) {
    tint = colors.pressed;
  }
  const float m = colors.multiplier;
  return platform::Rgba{tint.r * m, tint.g * m, tint.b * m, tint.a * m};
}

void Selectable::ApplyTransition(bool groupsAllowInteraction) {
  if (transition != Transition::ColorTint || !IsActiveAndEnabled()) return;
  if (Graphic* graphic = target_.Get()) graphic->SetTransitionTint(StateTint(groupsAllowInteraction));
}

}  // namespace engine::ui
