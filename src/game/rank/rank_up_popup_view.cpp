/*
 * Assembles the rank-up popup once and leaves it unopened. Badge, name and sentence start out
 * empty: their handles go to the RankManager, which fills them at a milestone and then opens the
 * popup by the id it is listed under here. Without those handles the popup would still open, but
 * with these parts blank.
 */
#include "game/rank/rank_popup_views.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_builder.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"
#include "ui/widgets/fit_text_width.hpp"
#include "ui/widgets/gift_reward.hpp"

namespace Korb::Pintara {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;
using Theme::Palette;
using Theme::TextStyle;

void BuildRankUpPopup(Korb::SceneParts& parts, Korb::Pintara::RankManager& ranks) {
  SceneObject* root = parts.Add(Korb::ViewLayer::Popups, ui::MakeRect("RankUpPopup"));
  ui::Stretch(ui::RectOf(*root));
  root->AddChild(Theme::MakeScrim("Scrim"));
  SceneObject* panel = root->AddChild(Theme::MakePanel("Panel"));
  ui::Centre(ui::RectOf(*panel), {900, 1200}, {0, -20});

  auto& popup = root->AddComponent<Korb::Popup>();
  popup.animType = Korb::Popup::AnimType::Zoom;
  popup.animDuration = Theme::Motion::kPopup;
  // The zoom starts at half size, swells to 1.06 at 70 % of the time and settles at 1. It is given
  // the panel alone, so the scrim beside it keeps its size.
  popup.animCurve = ui::AnimationCurve::Smooth({{0.0f, 0.5f}, {0.7f, 1.06f}, {1.0f, 1.0f}});
  popup.animContainer = &ui::RectOf(*panel);

  SceneObject* caption =
      panel->AddChild(Theme::MakeText("Caption", "NEW IQ RANK", TextStyle::Caption, Palette::kAccentBright));
  ui::Pin(ui::RectOf(*caption), {0.5f, 1.0f}, {800, 60}, {0, -70});

  SceneObject* glow =
      panel->AddChild(ui::MakeImage("Glow", Theme::WithAlpha(Palette::kGold, 0.45f), Theme::ThemeArt::Get().glow));
  ui::Pin(ui::RectOf(*glow), {0.5f, 1.0f}, {560, 560}, {0, -110});
  // The glow is wider than the badge and is mere decoration, so it must not catch taps.
  glow->GetComponent<ui::Image>()->SetRaycastTarget(false);
  SceneObject* badge = panel->AddChild(ui::MakeImage("Badge"));
  // Shares its centre with the glow: 225 + 330 / 2 and 110 + 560 / 2 both lie 390 below the
  // panel's top. Move one and the other has to follow.
  ui::Pin(ui::RectOf(*badge), {0.5f, 1.0f}, {330, 330}, {0, -225});
  auto* badgeImage = badge->GetComponent<ui::Image>();
  badgeImage->SetPreserveAspect(true);
  badgeImage->SetRaycastTarget(false);
  ranks.IQRankPopup_Image = badgeImage;

  SceneObject* name = panel->AddChild(Theme::MakeText("Name", "", TextStyle::Title));
  ui::Pin(ui::RectOf(*name), {0.5f, 1.0f}, {820, 110}, {0, -600});
  ranks.IQRankPopup_Text = name->GetComponent<ui::Label>();
  // Rank names differ much in length, so the title size is only the upper limit.
  name->AddComponent<Korb::FitTextWidth>().maxFontSize = Theme::TypeScale::kTitle;
  SceneObject* beaten = panel->AddChild(Theme::MakeText("Beaten", "", TextStyle::Body, Palette::kTextSecondary));
  ui::Pin(ui::RectOf(*beaten), {0.5f, 1.0f}, {820, 70}, {0, -710});
  ranks.beatLevelText = beaten->GetComponent<ui::Label>();

  // The hint this rank-up gave, bobbing on a sunken card.
  SceneObject* reward = panel->AddChild(Theme::MakeCard("Reward", Palette::kSurfaceSunken));
  ui::Pin(ui::RectOf(*reward), {0.5f, 1.0f}, {440, 140}, {0, -810});
  SceneObject* hint = reward->AddChild(Theme::MakeIcon("Hint", Korb::Theme::Icon::Hint, Palette::kGold, 96));
  ui::Pin(ui::RectOf(*hint), {0.0f, 0.5f}, {96, 96}, {40, 0});
  auto& bob = reward->AddComponent<Korb::GiftReward>();
  bob.hintImage = hint->GetComponent<ui::Image>();
  // Fixed text: it has to match the single hint that _CheckForRankChange adds.
  SceneObject* amount = reward->AddChild(Theme::MakeText("Amount", "+1 Hint", TextStyle::Heading, Palette::kGold));
  ui::Pin(ui::RectOf(*amount), {0.0f, 0.5f}, {280, 100}, {150, 0});
  amount->GetComponent<ui::Label>()->SetAlignment(ui::TextAlignment::MiddleLeft);

  SceneObject* next = panel->AddChild(Theme::MakePrimaryButton("Continue", "Continue"));
  ui::Pin(ui::RectOf(*next), {0.5f, 0.0f}, {Theme::Size::kButtonWidth, Theme::Size::kButtonHeight},
          {0, Theme::Spacing::kPanelPadding});
  // The captured reference holds because popup sits on the root above this button.
  next->GetComponent<ui::Button>()->onClick.AddListener(popup, [&popup] { popup.Hide(false); });

  parts.AddPopup(Korb::PopupIds::kRankupPopup, popup);
}

}  // namespace Korb::Pintara
