/*
 * Builds the panel's object tree under a scrim and hands its parts to the CrossPromotion
 * component, which fills them in at each showing. The vertical layout is worked out first as a
 * chain of offsets from the panel's top edge, and the parts are then pinned by it. The icon and
 * name lists are filled from the component's own games before the popup is registered under its
 * id.
 */
#include "extras/cross_promotion_view.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_builder.hpp"
#include "extras/cross_promotion.hpp"
#include "extras/extras_feature.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"

namespace extras {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;
using Theme::Palette;
using Theme::Size;
using Theme::Spacing;

constexpr float kPanelWidth = 900.0f;
constexpr float kFrameSize = 440.0f;
constexpr float kIconSize = 380.0f;

}  // namespace

void BuildCrossPromotionPopup(Korb::SceneParts& parts) {
  SceneObject* object = parts.Add(Korb::ViewLayer::Popups, Theme::MakeScrim("Popup_cross_promotion"));
  auto& popup = object->AddComponent<CrossPromotion>();
  popup.animType = Korb::Popup::AnimType::Zoom;
  popup.animDuration = Theme::Motion::kPopup;

  // Each top is the one above plus that part's height and a gap. The plain 110, 80 and 60 are the
  // heights of the title, name and caption and come again in their Pin calls below, so a changed
  // height has to change in both places.
  constexpr float kTitleTop = Spacing::kPanelPadding;
  constexpr float kFrameTop = kTitleTop + 110 + Spacing::kL;
  constexpr float kNameTop = kFrameTop + kFrameSize + Spacing::kL;
  constexpr float kCaptionTop = kNameTop + 80 + Spacing::kXs;
  constexpr float kButtonTop = kCaptionTop + 60 + Spacing::kL;
  // Ends with the same padding below the button as there is above the title.
  constexpr float kHeight = kButtonTop + Size::kButtonHeight + Spacing::kPanelPadding;

  SceneObject* panel = object->AddChild(Theme::MakePanel("Panel"));
  ui::Centre(ui::RectOf(*panel), {kPanelWidth, kHeight});
  popup.animContainer = &ui::RectOf(*panel);

  SceneObject* title = panel->AddChild(Theme::MakeTitle("Title", "More games"));
  ui::Pin(ui::RectOf(*title), {0.5f, 1.0f}, {kPanelWidth - 2 * Spacing::kPanelPadding, 110}, {0, -kTitleTop});

  // The offset for Centre counts up from the panel's middle, while kFrameTop counts down from its
  // top, hence half the height less the top less half the frame. With a height of 1000 and a top
  // of 200, that is 500 - 200 - 220 = 80 above the middle.
  SceneObject* frame = panel->AddChild(Theme::MakeCard("Frame", Palette::kSurfaceRaised));
  // Centred on its own middle, so it rocks about it.
  ui::Centre(ui::RectOf(*frame), {kFrameSize, kFrameSize}, {0, kHeight * 0.5f - kFrameTop - kFrameSize * 0.5f});
  popup.frame = frame;
  SceneObject* icon = frame->AddChild(ui::MakeImage("Icon"));
  ui::Centre(ui::RectOf(*icon), {kIconSize, kIconSize});
  icon->GetComponent<ui::Image>()->SetPreserveAspect(true);
  icon->GetComponent<ui::Image>()->SetRaycastTarget(false);
  popup.currentIcon = icon->GetComponent<ui::Image>();

  // Empty until OnShowing writes the picked game's name.
  SceneObject* name = panel->AddChild(Theme::MakeText("Name", "", Theme::TextStyle::Heading));
  ui::Pin(ui::RectOf(*name), {0.5f, 1.0f}, {kPanelWidth - 2 * Spacing::kPanelPadding, 80}, {0, -kNameTop});
  popup.gameText = name->GetComponent<ui::Label>();
  SceneObject* caption = panel->AddChild(
      Theme::MakeText("Caption", "Another puzzle from our studio", Theme::TextStyle::Caption, Palette::kTextSecondary));
  ui::Pin(ui::RectOf(*caption), {0.5f, 1.0f}, {kPanelWidth - 2 * Spacing::kPanelPadding, 60}, {0, -kCaptionTop});

  SceneObject* open = panel->AddChild(Theme::MakePrimaryButton("Open", "See it in the store"));
  ui::Pin(ui::RectOf(*open), {0.5f, 1.0f}, {Size::kButtonWidth, Size::kButtonHeight}, {0, -kButtonTop});
  popup.buttonClick = open->GetComponent<ui::Button>();

  SceneObject* close = panel->AddChild(Theme::MakeIconButton("Close", Theme::Icon::Close));
  ui::Pin(ui::RectOf(*close), {1, 1}, {Size::kIconButton, Size::kIconButton}, {-24, -24});
  close->GetComponent<ui::Button>()->onClick.AddListener(popup, [&popup] { popup.Hide(false); });

  // One pass fills both lists, so position i means the same game in gameIcons, gameNames and
  // games, which OnShowing relies on when it uses one index for all three.
  for (const PromotedGame& game : popup.games) {
    popup.gameIcons.push_back(game.icon);
    popup.gameNames.push_back(game.name);
  }
  parts.AddPopup(kCrossPromotionPopupId, popup);
}

}  // namespace extras
