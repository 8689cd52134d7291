#pragma once
// A scroll view set up as the list handlers expect, on a 1080 x 1920 window (canvas scale 1): a
// 600 x 1000 masked viewport at the screen's centre whose content (the list container) is pinned
// at its top, lays its rows out one below the other (`spacing` apart, `padding` above the first and
// below the last) and grows with them; rows are 600 x 100.

#include <memory>

#include "engine/core/template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/vertical_layout_group.hpp"

namespace list_testing {

struct ListScene {
  engine::ui::ScrollRect* scroll = nullptr;
  engine::ui::LayoutRect* container = nullptr;
};

inline ListScene MakeListScene(engine::SceneObject& canvas, engine::ui::Vec2 viewportSize = {600, 1000},
                               float spacing = 0.0f, engine::ui::Padding padding = {}) {
  namespace ui = engine::ui;
  engine::SceneObject* viewport = canvas.AddChild(ui::MakeImage("Viewport", {0, 0, 0, 1}));
  ui::Centre(ui::RectOf(*viewport), viewportSize);
  viewport->AddComponent<ui::RectMask>();
  auto& scroll = viewport->AddComponent<ui::ScrollRect>();
  scroll.movementType = ui::ScrollRect::MovementType::Clamped;
  engine::SceneObject* content = viewport->AddChild(ui::MakeRect("Content"));
  ui::Pin(ui::RectOf(*content), {0.5f, 1.0f}, {viewportSize.x, 0});
  auto& layout = content->AddComponent<ui::VerticalLayoutGroup>();
  layout.SetControlChildWidth(false);
  layout.SetChildAlignment(ui::LayoutAlignment::UpperCenter);
  layout.SetSpacing(spacing);
  layout.SetPadding(padding);
  content->AddComponent<ui::ContentSizeFitter>().SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
  scroll.content = &ui::RectOf(*content);
  return {&scroll, &ui::RectOf(*content)};
}

/// A row: a 600 x 100 button with the view component V on it.
template <typename V>
engine::Template RowTemplate(int* built = nullptr) {
  return engine::Template("row", [built] {
    if (built != nullptr) ++*built;
    auto row = engine::ui::MakeButton("Row", "");
    engine::ui::Centre(engine::ui::RectOf(*row), {600, 100});
    row->AddComponent<V>();
    return row;
  });
}

}  // namespace list_testing
