// The header bar: the back button on the left, the title in the middle, the star balance in a pill
// on the right, inside the safe area at the top of the window.

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/screens/screen_builders.hpp"
#include "game/screens/top_bar.hpp"
#include "game/screens/view_helpers.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/widgets/adjust_rect_transform_for_safe_area.hpp"

namespace Korb::Pintara {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;

// Lays out the bar and connects it to its TopBar component through three handles: backButton,
// headerText and starAmountText. TopBar checks each handle before use, so one left unset silently
// stops its part from updating.
void BuildTopBar(Korb::SceneParts& parts) {
  SceneObject* area = parts.Add(Korb::ViewLayer::Bars, ui::MakeRect("TopBar"));
  ui::Stretch(ui::RectOf(*area));
  // The adjustment sits on the full-size area and not on the strip, so the strip, anchored to the
  // area's top edge, moves along with it.
  area->AddComponent<Korb::AdjustRectTransformForSafeArea>().adjustForBannerAd = true;
  auto& bar = area->AddComponent<TopBar>();
  SceneObject* strip = area->AddChild(ui::MakeRect("Bar"));
  // Anchored to both top corners with a width delta of 0, the strip is as wide as the area; the
  // pivot on its top edge makes the height extend downwards.
  ui::RectOf(*strip).SetAnchors({0, 1}, {1, 1});
  ui::RectOf(*strip).SetPivot({0.5f, 1});
  ui::RectOf(*strip).SetSizeDelta({0, Theme::Size::kTopBarHeight});
  const float side = Theme::Spacing::kL;

  SceneObject* back = strip->AddChild(Theme::MakeIconButton("Back", Theme::Icon::Back));
  ui::Pin(ui::RectOf(*back), {0, 0.5f}, {Theme::Size::kIconButton, Theme::Size::kIconButton}, {side, 0});
  // The group sits on the button itself, so fading it and blocking its input cover the icon as
  // well.
  bar.backButton = &back->AddComponent<ui::CanvasGroup>();
  back->GetComponent<ui::Button>()->onClick.AddListener(bar, [] {
    // The manager is looked up at each tap, so the listener stores no pointer to it and does
    // nothing when there is none.
    if (Korb::ScreenManager* screens = Korb::ScreenManager::Instance()) screens->Back();
  });

  SceneObject* header = strip->AddChild(Theme::MakeText("Header", "", Theme::TextStyle::Heading));
  ui::Centre(ui::RectOf(*header), {560, 90});
  bar.headerText = &views::LabelOf(*header);

  SceneObject* stars = strip->AddChild(Theme::MakeCard("Stars", Theme::Palette::kSurfaceRaised));
  // The pill only displays a number, so it lets taps through to what lies beneath.
  stars->GetComponent<ui::Graphic>()->SetRaycastTarget(false);
  ui::Pin(ui::RectOf(*stars), {1, 0.5f}, {220, 96}, {-side, 0});
  SceneObject* star = stars->AddChild(Theme::MakeIcon("Star", Theme::Icon::Star, Theme::Palette::kGold, 60));
  ui::Pin(ui::RectOf(*star), {0, 0.5f}, {60, 60}, {Theme::Spacing::kM, 0});
  // The "0" stands until TopBar::Start writes the real balance.
  SceneObject* amount = stars->AddChild(Theme::MakeText("Amount", "0", Theme::TextStyle::Heading));
  // Aligned right, so extra digits grow towards the star while the right edge stays in place.
  views::Aligned(*amount, ui::TextAlignment::MiddleRight);
  ui::Pin(ui::RectOf(*amount), {1, 0.5f}, {120, 80}, {-Theme::Spacing::kL, 0});
  bar.starAmountText = &views::LabelOf(*amount);
}

}  // namespace Korb::Pintara
