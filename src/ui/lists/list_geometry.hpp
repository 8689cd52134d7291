#pragma once
// What the list handlers measure, in the list container's units: s, the container's anchored y
// (0 scrolled to the top, growing as the player scrolls down); V, the viewport's height; and for a
// placeholder p, its anchored y (its centre, negative below the container's top), and h, its
// height. The container is anchored at the viewport's top with its pivot at its top, and lays its
// placeholders out one below the other (a vertical layout group and a fitter, in the scene).

#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_builder.hpp"

namespace Korb::list_geometry {

/// A placeholder shows when its bottom edge is below the viewport's top and its top edge above
/// the viewport's bottom, both strictly: one that only touches an edge gets no view.
inline bool IsVisible(engine::ui::LayoutRect& placeholder, float s, float viewportHeight) {
  const float p = placeholder.AnchoredPosition().y;
  const float h = placeholder.SizeDelta().y;
  return s < -p + h * 0.5f && -p - h * 0.5f < s + viewportHeight;
}

inline float ScrollOffset(engine::ui::LayoutRect& container) { return container.AnchoredPosition().y; }

inline float ViewportHeight(engine::ui::ScrollRect& scrollRect) {
  engine::ui::LayoutRect* viewport = scrollRect.viewport.Get();
  if (viewport == nullptr) viewport = scrollRect.GetComponent<engine::ui::LayoutRect>();
  return viewport != nullptr ? viewport->Size().y : 0.0f;
}

/// A new empty row of `size` at the end of the container.
inline engine::ui::LayoutRect* MakePlaceholder(engine::SceneObject& container, engine::ui::Vec2 size) {
  engine::SceneObject* object = container.AddChild(engine::ui::MakeRect("list_item"));
  engine::ui::LayoutRect& rect = engine::ui::RectOf(*object);
  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect.SetSizeDelta(size);
  return &rect;
}

}  // namespace Korb::list_geometry
