/*
 * Records the element's layout wishes with its object and asks the parent for a new layout when
 * they start, stop or change.
 */
#include "engine/ui/layout_element.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine::ui {

void LayoutElement::Awake() { UiRegistry::Add(Object(), &UiObjectInfo::layoutElement, this); }

void LayoutElement::OnEnable() { MarkParent(); }

void LayoutElement::OnDisable() { MarkParent(); }

void LayoutElement::OnDestroy() { UiRegistry::Remove(Object(), &UiObjectInfo::layoutElement, this); }

void LayoutElement::MarkParent() {
  // Nothing is marked for an object without a parent or one that is not live.
  if (SceneObject* parent = Object().Parent(); parent != nullptr && Object().IsLive()) {
    LayoutRebuilder::MarkLayoutForRebuild(*parent);
  }
}

}  // namespace engine::ui
