#pragma once
// Korb::Utilities over the screen and the interface tree.

#include <memory>
#include <optional>

#include "engine/core/scene_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/sprite.hpp"
#include "platform/geometry.hpp"

namespace Korb::Utilities {

/// The window's width in pixels against the 1080-pixel design width (1 without a running engine).
[[nodiscard]] float XScale();
/// The window's height in pixels against the 1920-pixel design height.
[[nodiscard]] float YScale();

/// The canvas on the object or, walking up, on its nearest ancestor that has one; null when none.
[[nodiscard]] engine::ui::Canvas* GetCanvas(const engine::SceneObject& object);

/// Destroys every child of `parent` (at the end of the frame), the last child first.
void DestroyAllChildren(engine::SceneObject& parent);

/// Replaces the alpha of the graphic's colour.
void SetAlpha(engine::ui::Graphic& graphic, float alpha);

/// Where `from`'s pivot is, as a point in `to`'s rectangle relative to `to`'s pivot (through the
/// screen); nullopt when `to` is squashed flat and has no such point.
[[nodiscard]] std::optional<platform::Vec2> SwitchToRectTransform(engine::ui::LayoutRect& from,
                                                                  engine::ui::LayoutRect& to);

/// A width × height picture of one colour, for an image (uploaded the first time it is drawn).
[[nodiscard]] std::shared_ptr<engine::ui::Sprite> CreateTexture(int width, int height, platform::Rgba color);

}  // namespace Korb::Utilities
