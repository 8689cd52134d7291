/*
 * Publishes the group in its object's registry entry from Awake to OnDestroy, where CanvasTree's
 * walks read it.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine::ui {

void CanvasGroup::Awake() { UiRegistry::Add(Object(), &UiObjectInfo::group, this); }

void CanvasGroup::OnDestroy() { UiRegistry::Remove(Object(), &UiObjectInfo::group, this); }

}  // namespace engine::ui
