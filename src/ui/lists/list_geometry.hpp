#pragma once
// What the list handlers measure, in the list container's units: s, the container's anchored y
// (0 scrolled to the top, growing as the player scrolls down); V, the viewport's height; and for a
// placeholder p, its anchored y (its centre, negative below the container's top), and h, its
// height. The container is anchored at the viewport's top with its pivot at its top, and lays its
// placeholders out one below the other (a vertical layout group and a fitter, in the scene): the
// list window (list_window.hpp) follows that layout's top padding and spacing.

#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "ui/lists/list_window.hpp"

namespace Korb::list_geometry {

inline float ScrollOffset(engine::ui::LayoutRect& container) { return container.AnchoredPosition().y; }

inline float ViewportHeight(engine::ui::ScrollRect& scrollRect) {
  engine::ui::LayoutRect* viewport = scrollRect.viewport.Get();
  if (viewport == nullptr) viewport = scrollRect.GetComponent<engine::ui::LayoutRect>();
  return viewport != nullptr ? viewport->Size().y : 0.0f;
}

/// Gives the window the container's top padding and spacing (none without a vertical layout).
inline void FollowLayout(ListWindow& window, engine::ui::LayoutRect& container) {
  const auto* layout = container.GetComponent<engine::ui::VerticalLayoutGroup>();
  window.SetLayout(layout != nullptr ? layout->GetPadding().top : 0.0f, layout != nullptr ? layout->Spacing() : 0.0f);
}

/// The rows the viewport shows now; none without a container or a scroll view.
inline ListWindow::Rows VisibleRows(const ListWindow& window, engine::ui::LayoutRect* container,
                                    engine::ui::ScrollRect* scroll) {
  if (container == nullptr || scroll == nullptr) return {};
  return window.Visible(ScrollOffset(*container), ViewportHeight(*scroll));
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
