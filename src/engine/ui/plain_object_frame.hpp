#pragma once
// The placement of a plain object (one without a LayoutRect) that has a scale or rotation of its
// own: a rectangle stretched over its parent, scaled and turned about the parent's centre. Kept in
// one cache keyed by the object, recomputed when the parent frame or the object's transform
// changed; objects with no transform of their own never reach it and sit in their parent's frame.

#include "engine/ui/layout_frame.hpp"

namespace engine {
class SceneObject;
}

namespace engine::ui {

[[nodiscard]] const LayoutFrame& PlainObjectFrame(const SceneObject& object, const LayoutFrame& parent);

}  // namespace engine::ui
