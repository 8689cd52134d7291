/*
 * Fits a rectangle to its content in the layout pass. Awake registers the object with the registry
 * and the rebuilder, enabling the fitter or changing a mode marks the layout, and Fit later reads
 * the sizes and writes the rectangle.
 */
#include "engine/ui/content_size_fitter.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine::ui {

void ContentSizeFitter::Awake() {
  UiRegistry::Add(Object(), &UiObjectInfo::sizeFitter, this);
  LayoutRebuilder::Register(Object());
}

void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(Object()); }

void ContentSizeFitter::OnDestroy() {
  UiRegistry::Remove(Object(), &UiObjectInfo::sizeFitter, this);
  LayoutRebuilder::Unregister(Object());
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  if (mode == horizontalFit_) return;
  horizontalFit_ = mode;
  // A change made while inactive needs no mark here, since OnEnable marks the layout anyway.
  if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(Object());
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  if (mode == verticalFit_) return;
  verticalFit_ = mode;
  if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(Object());
}

void ContentSizeFitter::Fit() {
  const UiObjectInfo* info = UiRegistry::FindRaw(Object());
  if (info == nullptr || info->rect == nullptr) return;
  LayoutRect& rect = *info->rect;
  // A disabled group or element counts as absent, so an inactive group lets the element decide.
  LayoutGroup* group =
      info->layoutGroup != nullptr && info->layoutGroup->IsActiveAndEnabled() ? info->layoutGroup : nullptr;
  const LayoutElement* element =
      info->layoutElement != nullptr && info->layoutElement->IsActiveAndEnabled() ? info->layoutElement : nullptr;
  // Returns false when the axis has no size to apply. A group always gives one; an element's
  // negative value means none, so -1 leaves the axis alone while 0 shrinks it to nothing.
  auto wanted = [&](Axis axis, FitMode mode, float& out) {
    const bool horizontal = axis == Axis::Horizontal;
    if (group != nullptr) {
      const Vec2 size = mode == FitMode::MinSize ? group->MinSize() : group->PreferredSize();
      out = horizontal ? size.x : size.y;
      return true;
    }
    if (element == nullptr) return false;
    const float value = mode == FitMode::MinSize
                            ? (horizontal ? element->MinWidth() : element->MinHeight())
                            : (horizontal ? element->PreferredWidth() : element->PreferredHeight());
    out = value;
    return value >= 0.0f;
  };
  float size = 0.0f;
  // The mode is tested first because wanted treats anything but MinSize as preferred,
  // Unconstrained included.
  if (horizontalFit_ != FitMode::Unconstrained && wanted(Axis::Horizontal, horizontalFit_, size)) {
    rect.SetSizeWithCurrentAnchors(Axis::Horizontal, size);
  }
  if (verticalFit_ != FitMode::Unconstrained && wanted(Axis::Vertical, verticalFit_, size)) {
    rect.SetSizeWithCurrentAnchors(Axis::Vertical, size);
  }
}

}  // namespace engine::ui
