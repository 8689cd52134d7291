// The stand-in level-complete popup: a dim over the window and a panel that zooms in, with the
// result and the buttons REPLAY and NEXT.

#include "app/game_scene_views.hpp"
#include "app/level_complete_panel.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_builder.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"

namespace app {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;

// Builds the widgets first, then the popup component that points at them, and registers the popup
// last, when its fields and click handlers are set.
void BuildLevelCompletePanel(Korb::SceneParts& parts) {
  SceneObject* object = parts.canvas.AddChild(Theme::MakeScrim("SolvedPanel"));
  SceneObject* panel = object->AddChild(Theme::MakePanel("Panel"));
  ui::Centre(ui::RectOf(*panel), {900, 640});
  const float pad = Theme::Spacing::kPanelPadding;
  SceneObject* star = panel->AddChild(Theme::MakeIcon("Star", Theme::Icon::Star, Theme::Palette::kGold, 120));
  ui::Pin(ui::RectOf(*star), {0.5f, 1.0f}, {120, 120}, {0, -pad});
  SceneObject* text = panel->AddChild(Theme::MakeText("Text", "SOLVED", Theme::TextStyle::Heading));
  // The text starts below the star: 120 units for the icon and a gap of 10.
  ui::Pin(ui::RectOf(*text), {0.5f, 1.0f}, {800, 220}, {0, -pad - 130});

  auto& popup = object->AddComponent<LevelCompletePanel>();
  popup.text = text->GetComponent<ui::Label>();
  popup.animType = Korb::Popup::AnimType::Zoom;
  popup.animDuration = Theme::Motion::kPopup;
  // Only the panel is the animated container; the dim around it is its parent and stays out of the
  // zoom.
  popup.animContainer = &ui::RectOf(*panel);
  // The curve overshoots to 1.06 at 70% of the time and settles at exactly 1.
  popup.animCurve = ui::AnimationCurve::Smooth({{0, 0}, {0.7f, 1.06f}, {1, 1}});
  popup.canAndroidBackClosePopup = false;

  // Two equal buttons share the panel's 900 units less the padding at both sides and one gap. With
  // a padding of 40 and a gap of 20, say, each would be 400 wide.
  const float width = (900 - 2 * pad - Theme::Spacing::kM) / 2;
  SceneObject* replay = panel->AddChild(Theme::MakeSecondaryButton("Replay", "REPLAY"));
  ui::Pin(ui::RectOf(*replay), {0.0f, 0.0f}, {width, Theme::Size::kButtonHeight}, {pad, pad});
  SceneObject* next = panel->AddChild(Theme::MakePrimaryButton("Next", "NEXT"));
  ui::Pin(ui::RectOf(*next), {1.0f, 0.0f}, {width, Theme::Size::kButtonHeight}, {-pad, pad});
  // Both handlers copy this handle and test it on each click, so a click does nothing once the
  // popup is gone.
  engine::Handle<LevelCompletePanel> handle = &popup;
  next->GetComponent<ui::Button>()->onClick.AddListener([handle] {
    if (LevelCompletePanel* live = handle.Get()) live->Close("next_level");
  });
  replay->GetComponent<ui::Button>()->onClick.AddListener([handle] {
    if (LevelCompletePanel* live = handle.Get()) live->Close("replay");
  });
  parts.AddPopup(Korb::PopupIds::kLevelComplete, popup);
}

}  // namespace app
