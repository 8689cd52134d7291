// The casual completion popup: the tick over the panel, a line of praise, the counters, the rank
// and the next one, the casual progress, and Share, Classic and Next; over it, hidden until a rank
// rises, the casual rank-up layer.

#include "casual/flow/line_creator.hpp"
#include "casual/ui/casual_level_complete.hpp"
#include "casual/ui/casual_views.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/rank/rank_manager.hpp"
#include "game/screens/home_entries.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/widgets/fit_text_width.hpp"
#include "ui/widgets/gift_reward.hpp"

namespace Korb::Casual {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;
using Theme::Icon;
using Theme::Palette;
using Theme::TextStyle;

// The sections are placed by hand against this size. Cards and button row are 840 wide, leaving 60
// at either side. Measured down from the top edge, the cards run from 270 to 380, 410 to 660 and
// 690 to 890, 30 apart, and the last 260 hold the buttons and their padding. A taller card means
// moving the ones below it too.
constexpr ui::Vec2 kPanelSize{960, 1150};

// The anchor is both the point on the parent and the matching point of the text itself, so the
// default hangs the text by its top centre and a negative y moves it down. The parent keeps the
// object; the returned label is for further styling or for handing to a component.
ui::Label* AddText(SceneObject& parent, const char* name, const char* text, TextStyle style, ui::Vec2 size, ui::Vec2 at,
                   platform::Rgba color = Palette::kTextPrimary, ui::Vec2 anchor = {0.5f, 1.0f}) {
  SceneObject* object = parent.AddChild(Theme::MakeText(name, text, style, color));
  ui::Pin(ui::RectOf(*object), anchor, size, at);
  return object->GetComponent<ui::Label>();
}

// Starts as a plain white image for a sprite to be set later. The aspect is preserved so that a
// badge of another shape is fitted into the box, not stretched, and the picture takes no taps from
// what lies under it.
ui::Image* AddPicture(SceneObject& parent, const char* name, ui::Vec2 size, ui::Vec2 at, ui::Vec2 anchor) {
  SceneObject* object = parent.AddChild(ui::MakeImage(name, ui::kWhite));
  ui::Pin(ui::RectOf(*object), anchor, size, at);
  auto* image = object->GetComponent<ui::Image>();
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// At 200 high and raised by 100, the disc sits half above the panel's top edge. The check is its
// child, so scaling the disc scales both.
ui::Image* AddTick(SceneObject& panel) {
  SceneObject* disc = panel.AddChild(ui::MakeImage("Tick", Palette::kSuccess, Theme::ThemeArt::Get().disc));
  ui::Pin(ui::RectOf(*disc), {0.5f, 1.0f}, {200, 200}, {0, 100});
  disc->GetComponent<ui::Image>()->SetRaycastTarget(false);
  SceneObject* check = disc->AddChild(Theme::MakeIcon("Check", Icon::Check, Palette::kTextOnAccent, 112));
  ui::Centre(ui::RectOf(*check), {112, 112}, {0, 6});
  // Zero width and height keep the tick unseen until the disc is scaled up through the returned
  // image's object.
  disc->SetLocalScale({0.0f, 0.0f, 1.0f});
  return disc->GetComponent<ui::Image>();
}

// Two texts 400 wide, centred 205 to either side, leave a gap of 10 in the middle, enough for the
// divider of 4. The texts set here are placeholders, and the popup gets both labels to fill in.
void AddCounters(SceneObject& panel, CasualLevelComplete& popup) {
  SceneObject* card = panel.AddChild(Theme::MakeCard("Counters", Palette::kSurfaceSunken));
  ui::Pin(ui::RectOf(*card), {0.5f, 1.0f}, {840, 110}, {0, -270});
  popup.totalLevelText = AddText(*card, "Total", "TOTAL LEVELS 0", TextStyle::Caption, {400, 110}, {-205, 0},
                                 Palette::kTextSecondary, {0.5f, 0.5f});
  popup.levelProgressionText = AddText(*card, "Completed", "COMPLETED LEVELS 0", TextStyle::Caption, {400, 110},
                                       {205, 0}, Palette::kTextSecondary, {0.5f, 0.5f});
  SceneObject* divider = card->AddChild(ui::MakeImage("Divider", Palette::kOutline));
  ui::Centre(ui::RectOf(*divider), {4, 60});
}

// Three columns share the 840: the badge ends at 40 + 190 = 230, the texts run from 250 to 680,
// and the next badge starts at 840 - 40 - 110 = 690. Widening one of them soon runs into its
// neighbour.
void AddRank(SceneObject& panel, CasualLevelComplete& popup) {
  SceneObject* card = panel.AddChild(Theme::MakeCard("Rank"));
  ui::Pin(ui::RectOf(*card), {0.5f, 1.0f}, {840, 250}, {0, -410});
  popup.iQImage = AddPicture(*card, "Badge", {190, 190}, {40, 0}, {0.0f, 0.5f});
  AddText(*card, "Caption", "IQ RANK", TextStyle::Small, {420, 44}, {250, -26}, Palette::kTextSecondary, {0, 1})
      ->SetAlignment(ui::TextAlignment::MiddleLeft);
  popup.iQText = AddText(*card, "Name", "", TextStyle::Heading, {430, 120}, {250, -66}, Palette::kTextPrimary, {0, 1});
  popup.iQText->SetFontSize(Theme::TypeScale::kBody);
  popup.iQText->SetAlignment(ui::TextAlignment::MiddleLeft);
  popup.NextIQText =
      AddText(*card, "Next", "", TextStyle::Caption, {430, 50}, {250, 20}, Palette::kAccentBright, {0, 0});
  popup.NextIQText->SetAlignment(ui::TextAlignment::MiddleLeft);
  popup.NextIQImage = AddPicture(*card, "NextBadge", {110, 110}, {-40, 0}, {1.0f, 0.5f});
  popup.NextIQImage->SetColor(Theme::WithAlpha(ui::kWhite, 0.55f));  // not reached yet
}

// The controller sits on the card and is returned so that the popup can refresh it. The bar ends
// at 190 + 602 = 792, which is 48 short of the card's edge, the same margin as the count above it.
FillBarController& AddProgress(SceneObject& panel, std::shared_ptr<const LevelManager> levels) {
  SceneObject* card = panel.AddChild(Theme::MakeCard("Progress"));
  ui::Pin(ui::RectOf(*card), {0.5f, 1.0f}, {840, 200}, {0, -690});
  SceneObject* icon = card->AddChild(Theme::MakeIcon("Icon", Icon::FreeDraw, Palette::kAccentBright, 96));
  ui::Pin(ui::RectOf(*icon), {0.0f, 0.5f}, {96, 96}, {48, 0});
  AddText(*card, "Caption", "CASUAL LEVEL", TextStyle::Small, {360, 44}, {190, -44}, Palette::kTextSecondary, {0, 1})
      ->SetAlignment(ui::TextAlignment::MiddleLeft);
  ui::Label* count =
      AddText(*card, "Count", "0 / 0", TextStyle::Heading, {300, 70}, {-48, -30}, Palette::kTextPrimary, {1, 1});
  count->SetAlignment(ui::TextAlignment::MiddleRight);
  SceneObject* bar = card->AddChild(Theme::MakeProgressBar("Bar"));
  ui::Pin(ui::RectOf(*bar), {0, 0}, {602, Theme::Size::kBarHeight}, {190, 48});
  // The controller does not search for its parts, so they are handed over here. Its Start takes
  // the total from the level list and replaces the "0 / 0" if the stored position is inside that
  // list.
  auto& fill = card->AddComponent<FillBarController>();
  fill.fillBar = bar->GetComponent<Korb::ProgressBar>();
  fill.countText = count;
  fill.levelManager = std::move(levels);
  return fill;
}

// Hands the new button to the row, which keeps it, and returns its component for the click
// listeners. Positions are measured from the row's centre.
ui::Button* AddButton(SceneObject& row, std::shared_ptr<SceneObject> made, ui::Vec2 size, ui::Vec2 at) {
  SceneObject* object = row.AddChild(std::move(made));
  ui::Pin(ui::RectOf(*object), {0.5f, 0.5f}, size, at);
  // Like the tick, a button begins at zero scale and is not seen until it is scaled up.
  object->SetLocalScale({0.0f, 0.0f, 1.0f});
  return object->GetComponent<ui::Button>();
}

// Lays the row out from left to right between -420 and 420: a square Share, Classic at a fixed
// width, and Next in whatever is left. With a height of 120 and a gap of 24, for example, Classic
// would run from -276 to 24, and Next would start at 48, be 372 wide and have its centre at 234.
void AddButtons(SceneObject& panel, CasualLevelComplete& popup) {
  SceneObject* row = panel.AddChild(ui::MakeRect("Buttons"));
  ui::Pin(ui::RectOf(*row), {0.5f, 0.0f}, {840, Theme::Size::kButtonHeight}, {0, Theme::Spacing::kPanelPadding});
  const float h = Theme::Size::kButtonHeight;
  const float gap = Theme::Spacing::kM;
  popup.shareButton = AddButton(*row, Theme::MakeIconButton("Share", Icon::Share), {h, h}, {-420 + h * 0.5f, 0});
  const float classicWidth = 300.0f;
  const float classicLeft = -420 + h + gap;
  popup.classicButton = AddButton(*row, Theme::MakeSecondaryButton("Classic", "Classic"), {classicWidth, h},
                                  {classicLeft + classicWidth / 2, 0});
  const float nextLeft = classicLeft + classicWidth + gap;
  popup.nextLevelButton =
      AddButton(*row, Theme::MakePrimaryButton("Next", "Next"), {420 - nextLeft, h}, {(nextLeft + 420) / 2, 0});

  // Next and Classic differ just in the action string, which has to match what the receiver of the
  // popup's result compares it with. The lambdas hold a plain reference to the popup; it lives on
  // the root above these buttons.
  popup.nextLevelButton->onClick.AddListener(popup, [&popup] { popup.HideWithAction("next_level"); });
  popup.classicButton->onClick.AddListener(popup, [&popup] { popup.HideWithAction("classic"); });
  popup.shareButton->onClick.AddListener(popup, [&popup] { popup.Share(); });
}

// Over the panel, while a rank rises: the new rank's badge and name, the milestone and its hint.
void AddRankUp(SceneObject& root, CasualLevelComplete& popup, Korb::Pintara::RankManager* ranks) {
  // The layer hangs from the root, not from the completion panel, so that its dimming covers that
  // panel as well and the panel's zoom does not move it.
  SceneObject* layer = root.AddChild(ui::MakeRect("RankUp"));
  ui::Stretch(ui::RectOf(*layer));
  SceneObject* dim = layer->AddChild(ui::MakeImage("Dim", Theme::WithAlpha(Palette::kBackground, 0.86f)));
  ui::Stretch(ui::RectOf(*dim));
  ui::RectOf(*dim).SetFillsWindow(true);
  SceneObject* panel = layer->AddChild(Theme::MakePanel("Panel"));
  ui::Centre(ui::RectOf(*panel), {900, 1160}, {0, -20});
  AddText(*panel, "Caption", "NEW IQ RANK", TextStyle::Caption, {800, 60}, {0, -70}, Palette::kAccentBright);
  // Glow and badge share a centre 390 below the panel's top: 110 + 280 for the glow, 225 + 165 for
  // the badge. Resizing either one means changing its offset too. The glow is added first, to lie
  // behind the badge.
  SceneObject* glow =
      panel->AddChild(ui::MakeImage("Glow", Theme::WithAlpha(Palette::kGold, 0.45f), Theme::ThemeArt::Get().glow));
  ui::Pin(ui::RectOf(*glow), {0.5f, 1.0f}, {560, 560}, {0, -110});
  glow->GetComponent<ui::Image>()->SetRaycastTarget(false);
  ui::Image* badge = AddPicture(*panel, "Badge", {330, 330}, {0, -225}, {0.5f, 1.0f});
  ui::Label* name = AddText(*panel, "Name", "", TextStyle::Title, {820, 110}, {0, -600});
  // Rank names differ in length, so the font size is fitted to the box, with the title size as its
  // upper limit.
  name->Object().AddComponent<Korb::FitTextWidth>().maxFontSize = Theme::TypeScale::kTitle;
  ui::Label* beaten = AddText(*panel, "Beaten", "", TextStyle::Body, {820, 70}, {0, -710}, Palette::kTextSecondary);
  SceneObject* reward = panel->AddChild(Theme::MakeCard("Reward", Palette::kSurfaceSunken));
  ui::Pin(ui::RectOf(*reward), {0.5f, 1.0f}, {440, 140}, {0, -810});
  SceneObject* hint = reward->AddChild(Theme::MakeIcon("Hint", Icon::Hint, Palette::kGold, 96));
  ui::Pin(ui::RectOf(*hint), {0.0f, 0.5f}, {96, 96}, {40, 0});
  reward->AddComponent<Korb::GiftReward>().hintImage = hint->GetComponent<ui::Image>();
  AddText(*reward, "Amount", "+1 Hint", TextStyle::Heading, {280, 100}, {150, 0}, Palette::kGold, {0.0f, 0.5f})
      ->SetAlignment(ui::TextAlignment::MiddleLeft);
  SceneObject* onward = panel->AddChild(Theme::MakePrimaryButton("Continue", "Continue"));
  ui::Pin(ui::RectOf(*onward), {0.5f, 0.0f}, {Theme::Size::kButtonWidth, Theme::Size::kButtonHeight},
          {0, Theme::Spacing::kPanelPadding});
  // Continue closes just this layer; the completion popup under it stays for the player to choose
  // from its own buttons.
  onward->GetComponent<ui::Button>()->onClick.AddListener(popup, [&popup] { popup.HideRankUpPopup(); });
  // The rank manager receives the displays to write to. Without one the layer is still built, but
  // its badge, name and milestone stay blank.
  if (ranks != nullptr) {
    ranks->IQRankPopup_ImageCasual = badge;
    ranks->IQRankPopup_TextCasual = name;
    ranks->beatLevelTextCasual = beaten;
  }
  popup.rankUpPopup = layer;
  // Switched off last, once its contents are wired; the popup keeps the layer in order to show it
  // later.
  layer->SetActive(false);
}

}  // namespace

CasualLevelComplete& BuildCasualLevelComplete(Korb::SceneParts& parts, std::shared_ptr<const LevelManager> levels,
                                              Korb::Pintara::RankManager* ranks) {
  SceneObject* root = parts.Add(Korb::ViewLayer::Popups, ui::MakeRect("CasualLevelComplete"));
  ui::Stretch(ui::RectOf(*root));
  root->AddChild(Theme::MakeScrim("Scrim"));
  SceneObject* panel = root->AddChild(Theme::MakePanel("Panel"));
  ui::Centre(ui::RectOf(*panel), kPanelSize, {0, -40});

  // The component is created before the sections because the helpers below store their labels,
  // images and buttons in it, and the click listeners capture it.
  auto& popup = root->AddComponent<CasualLevelComplete>();
  popup.animType = Korb::Popup::AnimType::Zoom;
  popup.animDuration = Theme::Motion::kPopup;
  // The zoom starts at 0.6, overshoots to 1.04 at 70% of the time and settles at 1. Its container
  // is the panel, so the scrim behind does not zoom along.
  popup.animCurve = ui::AnimationCurve::Smooth({{0.0f, 0.6f}, {0.7f, 1.04f}, {1.0f, 1.0f}});
  popup.animContainer = &ui::RectOf(*panel);
  popup.levelComplete = panel;

  popup.tick = AddTick(*panel);
  AddText(*panel, "Praise", "Every pair joined!", TextStyle::Heading, {840, 110}, {0, -130});
  AddCounters(*panel, popup);
  AddRank(*panel, popup);
  popup.fillBarController = &AddProgress(*panel, std::move(levels));
  AddButtons(*panel, popup);
  AddRankUp(*root, popup, ranks);
  popup.notice = &Korb::AddToastNotice(*root);

  // Registered under its id after the parts are in place, so a lookup by that id finds a complete
  // popup.
  parts.AddPopup(CasualLevelComplete::kPopupId, popup);
  return popup;
}

FillBarController* AddCasualHomeEntry(Korb::SceneParts& parts, std::shared_ptr<const LevelManager> levels,
                                      std::function<void()> onTap) {
  SceneObject* card = Korb::Pintara::AddHomeEntry(
      parts, {"Casual", Icon::FreeDraw, "Casual", "Draw freely from dot to dot", std::move(onTap), true});
  SceneObject* bar = card != nullptr ? card->Find("Progress") : nullptr;
  // Null comes back both when no entry was made and when the entry has no "Progress" child, so
  // callers have to check the result.
  if (bar == nullptr) return nullptr;
  auto& fill = card->AddComponent<FillBarController>();
  // No count label is set here, and the controller then updates the bar alone.
  fill.fillBar = bar->GetComponent<Korb::ProgressBar>();
  fill.levelManager = std::move(levels);
  return &fill;
}

}  // namespace Korb::Casual
