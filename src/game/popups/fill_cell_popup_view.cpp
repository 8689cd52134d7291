/*
 * Builds a small message popup on the scene's popup layer and registers it under kFillCell. A
 * scrim object carries the Popup component, MessagePanel lays out the panel in it, and a single
 * button under the text hides it again.
 */
#include "game/popups/fill_cell_popup_view.hpp"

#include "engine/ui/ui_builder.hpp"
#include "game/popups/message_panel.hpp"
#include "game/screens/view_helpers.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {

void BuildFillCellPopup(Korb::SceneParts& parts) {
  namespace ui = engine::ui;
  namespace Theme = Korb::Theme;
  engine::SceneObject* object = parts.Add(Korb::ViewLayer::Popups, Theme::MakeScrim("Popup_fill_cell"));
  auto& popup = object->AddComponent<Korb::Popup>();
  // The button is pinned kPanelPadding above the panel's bottom edge, so this sum leaves exactly
  // kM between the button's top and the kContentTop offset.
  const float height =
      MessagePanel::kContentTop + Theme::Spacing::kM + Theme::Size::kButtonHeight + Theme::Spacing::kPanelPadding;
  engine::SceneObject& panel =
      MessagePanel::Build(popup, "Fill every cell", Theme::Icon::Grid,
                          "Every pair is joined, but some cells are still empty. Lead the paths through every "
                          "cell to solve the board.",
                          height);
  engine::SceneObject* done = panel.AddChild(Theme::MakePrimaryButton("Done", "Got it"));
  ui::Pin(ui::RectOf(*done), {0.5f, 0.0f}, {Theme::Size::kButtonWidth, Theme::Size::kButtonHeight},
          {0, Theme::Spacing::kPanelPadding});
  views::OnClick(*done, popup, [](Korb::Popup& p) { p.Hide(false); });
  parts.AddPopup(Korb::PopupIds::kFillCell, popup);
}

}  // namespace Korb::Pintara
