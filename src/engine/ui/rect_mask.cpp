/*
 * Registers the mask in its object's UI registry entry on awake and takes it out on destroy.
 */
#include "engine/ui/rect_mask.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine::ui {

void RectMask::Awake() { UiRegistry::Add(Object(), &UiObjectInfo::mask, this); }

void RectMask::OnDestroy() { UiRegistry::Remove(Object(), &UiObjectInfo::mask, this); }

}  // namespace engine::ui
