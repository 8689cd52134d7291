/*
 * Shared groundwork for layouts that arrange child rectangles: it picks the children that count,
 * works out what each asks for along an axis, and pins each at a computed spot. Concrete layouts
 * add their own PreferredSize and Arrange on top. Measuring can recurse, because a nested group is
 * asked for its own sizes. Components are found through the object's UiRegistry record. Changed
 * settings only mark the layout; nothing moves until a layout pass runs.
 */
#include "engine/ui/layout_group.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine::ui {

void LayoutGroup::Awake() {
  UiRegistry::Add(Object(), &UiObjectInfo::layoutGroup, this);
  LayoutRebuilder::Register(Object());
}

void LayoutGroup::OnEnable() { SetDirty(); }

void LayoutGroup::OnDisable() {
  // The parent's layout may count this group's preferred size.
  if (SceneObject* parent = Object().Parent()) LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

// The order matters: Unregister keeps the object listed while its record still shows a group or
// fitter, so this group has to leave the record first.
void LayoutGroup::OnDestroy() {
  UiRegistry::Remove(Object(), &UiObjectInfo::layoutGroup, this);
  LayoutRebuilder::Unregister(Object());
}

void LayoutGroup::SetDirty() {
  if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(Object());
}

void LayoutGroup::SetPadding(Padding padding) { Change(padding_, padding); }

void LayoutGroup::SetChildAlignment(LayoutAlignment alignment) { Change(childAlignment_, alignment); }

std::vector<LayoutRect*> LayoutGroup::LayoutChildren() const {
  std::vector<LayoutRect*> out;
  for (const auto& child : Object().Children()) {
    if (!child->ActiveInHierarchy() || child->IsDestroyPending()) continue;
    const UiObjectInfo* info = UiRegistry::FindRaw(*child);
    if (info == nullptr || info->rect == nullptr) continue;
    // A disabled LayoutElement has no say here, so its ignore flag does not take the child out of
    // the layout.
    if (const LayoutElement* element = info->layoutElement;
        element != nullptr && element->IsActiveAndEnabled() && element->IgnoreLayout()) {
      continue;
    }
    out.push_back(info->rect);
  }
  return out;
}

Vec2 LayoutGroup::OwnSize() {
  const UiObjectInfo* info = UiRegistry::FindRaw(Object());
  if (info == nullptr || info->rect == nullptr) return {};
  return info->rect->Size();
}

ChildSize LayoutGroup::MeasureChild(LayoutRect& child, Axis axis, Vec2 parentSize) {
  const bool horizontal = axis == Axis::Horizontal;
  const UiObjectInfo* info = UiRegistry::FindRaw(child.Object());
  const LayoutElement* element = info != nullptr ? info->layoutElement : nullptr;
  // A disabled element or nested group counts as absent, so measuring falls through to the next
  // source.
  if (element != nullptr && !element->IsActiveAndEnabled()) element = nullptr;
  LayoutGroup* nested = info != nullptr ? info->layoutGroup : nullptr;
  if (nested != nullptr && !nested->IsActiveAndEnabled()) nested = nullptr;

  ChildSize size;
  const float flexible =
      element != nullptr ? (horizontal ? element->FlexibleWidth() : element->FlexibleHeight()) : -1.0f;
  size.flexible = flexible > 0.0f ? flexible : 0.0f;
  const float elementPreferred =
      element != nullptr ? (horizontal ? element->PreferredWidth() : element->PreferredHeight()) : -1.0f;
  // Zero is a real request; only a negative value means the element leaves the size open.
  if (elementPreferred >= 0.0f) {
    size.preferred = elementPreferred;
  } else if (nested != nullptr) {
    const Vec2 preferred = nested->PreferredSize();
    size.preferred = horizontal ? preferred.x : preferred.y;
  } else if (size.flexible > 0.0f) {
    // Its rectangle holds what the group gave it last time, not what it asks for.
    size.preferred = 0.0f;
  } else {
    // The child's size as its anchors and size delta make it in this group.
    const Vec2 min = child.AnchorMin();
    const Vec2 max = child.AnchorMax();
    const Vec2 delta = child.SizeDelta();
    // In a parent 400 wide, anchors 0.25 to 0.75 with a delta of -20 give 400 * 0.5 - 20 = 180.
    // Once Place has pinned the child its anchors coincide, so the delta alone is the size.
    size.preferred = horizontal ? parentSize.x * (max.x - min.x) + delta.x : parentSize.y * (max.y - min.y) + delta.y;
  }
  const float min = element != nullptr ? (horizontal ? element->MinWidth() : element->MinHeight()) : -1.0f;
  if (min >= 0.0f) {
    size.min = min;
  } else if (nested != nullptr) {
    const Vec2 nestedMin = nested->MinSize();
    size.min = horizontal ? nestedMin.x : nestedMin.y;
  } else {
    // Without a stated minimum, a flexible child may shrink to nothing, while a fixed one holds
    // its preferred size.
    size.min = size.flexible > 0.0f ? 0.0f : size.preferred;
  }
  // The minimum wins: preferred 80 with min 100 becomes 100.
  if (size.min > size.preferred) size.preferred = size.min;
  return size;
}

void LayoutGroup::Place(LayoutRect& child, Vec2 offset, Vec2 size) {
  child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  // With both anchors on one point the parent's size drops out, so the delta is the full size.
  child.SetSizeDelta(size);
  const Vec2 pivot = child.Pivot();
  // Moves from the wanted top-left corner to the pivot, flipping y because rectangles count
  // upwards. Offset (10, 20), size (100, 40) and a centred pivot give (60, -40).
  child.SetAnchoredPosition({offset.x + pivot.x * size.x, -(offset.y + (1.0f - pivot.y) * size.y)});
}

// With 60 units to spare, a centred block gets 30 before it and a right-aligned one 60. The left
// alignments take the default.
float LayoutGroup::HorizontalShare() const {
  switch (childAlignment_) {
    case LayoutAlignment::UpperCenter:
    case LayoutAlignment::MiddleCenter:
    case LayoutAlignment::LowerCenter:
      return 0.5f;
    case LayoutAlignment::UpperRight:
    case LayoutAlignment::MiddleRight:
    case LayoutAlignment::LowerRight:
      return 1.0f;
    default:
      return 0.0f;
  }
}

float LayoutGroup::VerticalShare() const {
  switch (childAlignment_) {
    case LayoutAlignment::MiddleLeft:
    case LayoutAlignment::MiddleCenter:
    case LayoutAlignment::MiddleRight:
      return 0.5f;
    case LayoutAlignment::LowerLeft:
    case LayoutAlignment::LowerCenter:
    case LayoutAlignment::LowerRight:
      return 1.0f;
    default:
      return 0.0f;
  }
}

}  // namespace engine::ui
