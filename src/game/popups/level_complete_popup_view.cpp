/*
 * Builds the object tree of the result popup and hands its parts to LevelCompletePopup. The root
 * stretches over its parent and holds the scrim, the panel, the gift layer and the toast. The
 * helpers lay out one section each and store the widgets the popup later fills or animates in its
 * public fields, so the component must exist before they run. Texts and pictures start as
 * placeholders that the popup replaces when it shows. Registration comes last, when the fields are
 * filled.
 */
#include "game/popups/level_complete_popup_view.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/popups/level_complete_popup.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"
#include "ui/widgets/gift_box_art.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;
using Korb::Pintara::LevelCompletePopup;
using Theme::Icon;
using Theme::Palette;
using Theme::TextStyle;

// The sections hang from the top edge by fixed offsets, 30 units apart: counters from 460 to 570,
// rank from 600 to 850, gift from 880 to 1100. That leaves 300 units below for the button row, so
// changing one height means moving the sections under it.
constexpr ui::Vec2 kPanelSize{960, 1400};
constexpr float kBoxSize = 400.0f;  // the gift box at full size, in the middle of the gift layer
// At rest the box measures 400 * 0.32 = 128 units, which fits the 220 high gift card.
constexpr float kBoxRestScale = 0.32f;

// The anchor names the same point on parent and text, so with the default top centre a negative y
// moves the text down. Other anchors measure from their own edge or corner.
ui::Label* AddText(SceneObject& parent, const char* name, const char* text, TextStyle style, ui::Vec2 size, ui::Vec2 at,
                   platform::Rgba color = Palette::kTextPrimary, ui::Vec2 anchor = {0.5f, 1.0f}) {
  SceneObject* object = parent.AddChild(Theme::MakeText(name, text, style, color));
  ui::Pin(ui::RectOf(*object), anchor, size, at);
  return object->GetComponent<ui::Label>();
}

// The rank badges are made with a null sprite here and get theirs when the popup shows. Keeping
// the aspect stops a sprite that is not square from being stretched, and switching off the raycast
// target keeps a picture from taking taps.
ui::Image* AddPicture(SceneObject& parent, const char* name, std::shared_ptr<ui::Sprite> sprite, ui::Vec2 size,
                      ui::Vec2 at, ui::Vec2 anchor = {0.5f, 0.5f}) {
  SceneObject* object = parent.AddChild(ui::MakeImage(name, ui::kWhite, std::move(sprite)));
  ui::Pin(ui::RectOf(*object), anchor, size, at);
  auto* image = object->GetComponent<ui::Image>();
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

engine::ui::CanvasGroup& Group(SceneObject& object) { return object.AddComponent<ui::CanvasGroup>(); }

// The success mark over the panel's top edge: a green disc with a check.
ui::Image* AddTick(SceneObject& panel) {
  SceneObject* disc = panel.AddChild(ui::MakeImage("Tick", Palette::kSuccess, Theme::ThemeArt::Get().disc));
  // The disc is 200 high and its top is pinned 100 above the panel's edge, so half of it stands
  // out. The check is its child, so scaling the returned disc scales both.
  ui::Pin(ui::RectOf(*disc), {0.5f, 1.0f}, {200, 200}, {0, 100});
  disc->GetComponent<ui::Image>()->SetRaycastTarget(false);
  SceneObject* check = disc->AddChild(Theme::MakeIcon("Check", Icon::Check, Palette::kTextOnAccent, 112));
  ui::Centre(ui::RectOf(*check), {112, 112}, {0, 6});
  return disc->GetComponent<ui::Image>();
}

// The star of this solve: an outline always, the gold star over it when it was earned.
engine::ui::CanvasGroup& AddStar(SceneObject& panel) {
  SceneObject* slot = panel.AddChild(ui::MakeRect("Star"));
  ui::Pin(ui::RectOf(*slot), {0.5f, 1.0f}, {140, 140}, {0, -290});
  SceneObject* outline = slot->AddChild(Theme::MakeIcon("Outline", Icon::StarOutline, Palette::kTextDisabled, 150));
  ui::Stretch(ui::RectOf(*outline));
  SceneObject* star = slot->AddChild(Theme::MakeIcon("Earned", Icon::Star, Palette::kGold, 150));
  ui::Stretch(ui::RectOf(*star));
  // The group sits on the gold star alone, so the popup's dimming and growing leave the outline as
  // it is.
  return Group(*star);
}

void AddCounters(SceneObject& panel, LevelCompletePopup& popup) {
  SceneObject* card = panel.AddChild(Theme::MakeCard("Counters", Palette::kSurfaceSunken));
  ui::Pin(ui::RectOf(*card), {0.5f, 1.0f}, {840, 110}, {0, -460});
  // Two labels 400 wide, centred at -205 and 205, end at -5 and 5. The 10 units between them hold
  // the divider, which is 4 wide.
  popup.totalLevelText = AddText(*card, "Total", "TOTAL LEVELS 0", TextStyle::Caption, {400, 110}, {-205, 0},
                                 Palette::kTextSecondary, {0.5f, 0.5f});
  popup.levelProgressionText = AddText(*card, "Completed", "COMPLETED LEVELS 0", TextStyle::Caption, {400, 110},
                                       {205, 0}, Palette::kTextSecondary, {0.5f, 0.5f});
  SceneObject* divider = card->AddChild(ui::MakeImage("Divider", Palette::kOutline));
  ui::Centre(ui::RectOf(*divider), {4, 60});
}

void AddRank(SceneObject& panel, LevelCompletePopup& popup) {
  SceneObject* card = panel.AddChild(Theme::MakeCard("Rank"));
  ui::Pin(ui::RectOf(*card), {0.5f, 1.0f}, {840, 250}, {0, -600});
  // The badge ends at 40 + 190 = 230, the texts run from 250 to 680, and the next badge starts at
  // 840 - 40 - 110 = 690. Widening any of them makes it run into its neighbour.
  popup.IQImage = AddPicture(*card, "Badge", nullptr, {190, 190}, {40, 0}, {0.0f, 0.5f});
  AddText(*card, "Caption", "IQ RANK", TextStyle::Small, {420, 44}, {250, -26}, Palette::kTextSecondary, {0, 1})
      ->SetAlignment(ui::TextAlignment::MiddleLeft);
  // Two lines are room for the longest names ("Brainteaser Apprentice").
  popup.IQs_Text =
      AddText(*card, "Name", "", TextStyle::Heading, {430, 120}, {250, -66}, Palette::kTextPrimary, {0, 1});
  popup.IQs_Text->SetFontSize(Theme::TypeScale::kBody);
  popup.IQs_Text->SetAlignment(ui::TextAlignment::MiddleLeft);
  popup.NextIQText =
      AddText(*card, "Next", "", TextStyle::Caption, {430, 50}, {250, 20}, Palette::kAccentBright, {0, 0});
  popup.NextIQText->SetAlignment(ui::TextAlignment::MiddleLeft);
  popup.NextIQImage = AddPicture(*card, "NextBadge", nullptr, {110, 110}, {-40, 0}, {1.0f, 0.5f});
  popup.NextIQImage->SetColor(Theme::WithAlpha(ui::kWhite, 0.55f));  // not reached yet
}

void AddGift(SceneObject& panel, LevelCompletePopup& popup) {
  SceneObject* card = panel.AddChild(Theme::MakeCard("Gift"));
  ui::Pin(ui::RectOf(*card), {0.5f, 1.0f}, {840, 220}, {0, -880});
  AddText(*card, "Caption", "NEXT GIFT", TextStyle::Small, {300, 44}, {250, -48}, Palette::kTextSecondary, {0, 1})
      ->SetAlignment(ui::TextAlignment::MiddleLeft);
  popup.giftProgressText =
      AddText(*card, "Progress", "0 / 25", TextStyle::Heading, {300, 70}, {-48, -28}, Palette::kTextPrimary, {1, 1});
  popup.giftProgressText->SetAlignment(ui::TextAlignment::MiddleRight);
  SceneObject* bar = card->AddChild(Theme::MakeProgressBar("Bar", Palette::kGold));
  // The bar runs from 250 to 792 and leaves 48 units at the right, the same margin as the progress
  // text above it.
  ui::Pin(ui::RectOf(*bar), {0, 0}, {542, Theme::Size::kBarHeight}, {250, 56});
  popup.giftProgressBar = bar->GetComponent<Korb::ProgressBar>();

  // The box rests small at the card's left; it flies from there into the gift layer.
  SceneObject* box = card->AddChild(ui::MakeRect("GiftBox"));
  // Centred anchors, so (0, 0) is the middle of whatever holds it: the gift layer's centre.
  ui::Centre(ui::RectOf(*box), {kBoxSize, kBoxSize}, {-420 + 130, -4});
  box->SetLocalScale(engine::Vec3{kBoxRestScale, kBoxRestScale, 1.0f});
  auto& gift = box->AddComponent<Korb::GiftBox>();

  // The reward is added before the body and the lid, so it lies beneath them in the closed box.
  SceneObject* reward = box->AddChild(ui::MakeRect("Reward"));
  ui::Centre(ui::RectOf(*reward), {kBoxSize, kBoxSize});
  SceneObject* hint = reward->AddChild(Theme::MakeIcon("Hint", Icon::Hint, Palette::kGold, 180));
  ui::Centre(ui::RectOf(*hint), {180, 180}, {0, 40});
  popup.giftText =
      AddText(*reward, "Text", "+1 Hint", TextStyle::Title, {400, 100}, {0, -100}, Palette::kGold, {0.5f, 0.5f});
  // Reward, body and lid get a canvas group each, so GiftBox can treat them independently of one
  // another.
  gift.giftContainer = &Group(*reward);

  SceneObject* body = box->AddChild(ui::MakeImage("Body", ui::kWhite, Korb::GiftBoxArt::BodySprite(256)));
  ui::Pin(ui::RectOf(*body), {0.5f, 0.0f}, {kBoxSize * 0.86f, kBoxSize * 0.86f * 0.8f}, {0, 0});
  body->GetComponent<ui::Image>()->SetRaycastTarget(false);
  gift.giftBase = &Group(*body);
  SceneObject* lidSlot = box->AddChild(ui::MakeRect("LidSlot"));
  // The body is 400 * 0.86 * 0.8 = 275.2 high. The slot starts 40 lower, at 235.2, so the lid
  // overlaps the body and no gap shows between them.
  ui::Pin(ui::RectOf(*lidSlot), {0.5f, 0.0f}, {kBoxSize, kBoxSize * 0.6f}, {0, kBoxSize * 0.86f * 0.8f - 40});
  // The lid is centred in a slot of its own size, so its closed position is simply (0, 0) and can
  // be restored without knowing the body's height.
  SceneObject* lid = lidSlot->AddChild(ui::MakeImage("Lid", ui::kWhite, Korb::GiftBoxArt::LidSprite(256)));
  ui::Centre(ui::RectOf(*lid), {kBoxSize, kBoxSize * 0.6f});
  lid->GetComponent<ui::Image>()->SetRaycastTarget(false);
  gift.giftTop = &Group(*lid);
  popup.giftBox = &gift;
}

ui::Button* AddButton(SceneObject& row, std::shared_ptr<SceneObject> made, ui::Vec2 size, ui::Vec2 at) {
  SceneObject* object = row.AddChild(std::move(made));
  ui::Pin(ui::RectOf(*object), {0.5f, 0.5f}, size, at);
  return object->GetComponent<ui::Button>();
}

void AddButtons(SceneObject& panel, LevelCompletePopup& popup) {
  SceneObject* row = panel.AddChild(ui::MakeRect("Buttons"));
  ui::Pin(ui::RectOf(*row), {0.5f, 0.0f}, {840, Theme::Size::kButtonHeight}, {0, Theme::Spacing::kPanelPadding});
  const float h = Theme::Size::kButtonHeight;
  popup.shareButton = AddButton(*row, Theme::MakeIconButton("Share", Icon::Share), {h, h}, {-420 + h * 0.5f, 0});
  // Share, replay and the way on across the row, a medium gap between each.
  const float gap = Theme::Spacing::kM;
  // Positions run from -420 to 420 across the row, and the way on takes what share and replay
  // leave. If h were 120 and the gap 24, replay would start at -276, the way on at -276 + 260 + 24
  // = 8, and it would be 412 wide with its centre at 214.
  const float replayWidth = 260.0f;
  const float replayLeft = -420 + h + gap;
  popup.replayButton = AddButton(*row, Theme::MakeSecondaryButton("Replay", "Replay"), {replayWidth, h},
                                 {replayLeft + replayWidth / 2, 0});
  const float wayOnLeft = replayLeft + replayWidth + gap;
  const ui::Vec2 wayOnSize{420 - wayOnLeft, h};
  const ui::Vec2 wayOnAt{(wayOnLeft + 420) / 2, 0};
  // Next and menu get the same size and place on purpose: the popup activates one and hides the
  // other for each result.
  popup.nextLevelButton = AddButton(*row, Theme::MakePrimaryButton("Next", "Next"), wayOnSize, wayOnAt);
  popup.backToMenuButton = AddButton(*row, Theme::MakePrimaryButton("Menu", "Menu"), wayOnSize, wayOnAt);

  // The listeners keep a reference to the popup component, not a copy. This holds because the
  // component and the buttons live under the same root.
  auto on = [&popup](ui::Button* button, auto act) {
    button->onClick.AddListener(popup, [&popup, act] { act(popup); });
  };
  on(popup.nextLevelButton.Get(), [](LevelCompletePopup& p) { p.HideWithAction("next_level"); });
  on(popup.replayButton.Get(), [](LevelCompletePopup& p) { p.HideWithAction("replay"); });
  on(popup.backToMenuButton.Get(), [](LevelCompletePopup& p) { p.HideWithAction("back_to_level_list"); });
  on(popup.shareButton.Get(), [](LevelCompletePopup& p) { p.Share(); });
}

// Over the whole popup: the darkened layer the gift box opens in. It lets taps through to the
// buttons under it, so the gift never holds the player up.
void AddGiftLayer(SceneObject& root, LevelCompletePopup& popup) {
  SceneObject* layer = root.AddChild(ui::MakeRect("GiftLayer"));
  ui::Stretch(ui::RectOf(*layer));
  auto& group = Group(*layer);
  group.blocksRaycasts = false;
  SceneObject* dim = layer->AddChild(ui::MakeImage("Dim", Theme::WithAlpha(Palette::kBackground, 0.86f)));
  ui::Stretch(ui::RectOf(*dim));
  // The layer only stretches over its parent, while the dim is also set to fill the window, so the
  // darkening is not cut off at the parent's edges.
  ui::RectOf(*dim).SetFillsWindow(true);
  dim->GetComponent<ui::Image>()->SetRaycastTarget(false);
  // The dim has its own group inside the layer's group. The popup can therefore fade in the
  // darkness while the box stays fully visible, and later fade out both together through the
  // layer.
  popup.giftAnimBkgFade = &Group(*dim);
  popup.giftAnimContainer = &group;
  // The layer starts inactive and is switched on by the gift routine once the box has been placed
  // in it.
  layer->SetActive(false);
}

}  // namespace

void BuildLevelCompletePopup(Korb::SceneParts& parts) {
  SceneObject* root = parts.Add(Korb::ViewLayer::Popups, ui::MakeRect("LevelCompletePopup"));
  ui::Stretch(ui::RectOf(*root));
  root->AddChild(Theme::MakeScrim("Scrim"));
  SceneObject* panel = root->AddChild(Theme::MakePanel("Panel"));
  ui::Centre(ui::RectOf(*panel), kPanelSize, {0, -40});

  auto& popup = root->AddComponent<LevelCompletePopup>();
  popup.animType = Korb::Popup::AnimType::Zoom;
  // LevelCompletePopup also adds this duration to the delays of the star and the gift bar, so
  // changing it shifts them too.
  popup.animDuration = Theme::Motion::kPopup;
  // The panel starts at 60% of its size, overshoots to 104% at 70% of the time and settles at
  // 100%.
  popup.animCurve = ui::AnimationCurve::Smooth({{0.0f, 0.6f}, {0.7f, 1.04f}, {1.0f, 1.0f}});
  // The zoom is given the panel rather than the root, so the scrim and the gift layer are not
  // scaled with it.
  popup.animContainer = &ui::RectOf(*panel);
  popup.container = &ui::RectOf(*panel);
  popup.canAndroidBackClosePopup = false;  // the result is answered by a button
  popup.numMovesColor = Palette::kAccentBright;

  popup.tick = AddTick(*panel);
  popup.numMovesText = AddText(*panel, "Moves", "", TextStyle::Heading, {840, 150}, {0, -120});
  popup.starEarnedImage = &AddStar(*panel);
  AddCounters(*panel, popup);
  AddRank(*panel, popup);
  AddGift(*panel, popup);
  AddButtons(*panel, popup);
  AddGiftLayer(*root, popup);
  // The toast is added to the root after the gift layer, outside the panel, so the panel's zoom
  // does not move it.
  popup.notice = &Korb::AddToastNotice(*root);

  parts.AddPopup(Korb::PopupIds::kLevelComplete, popup);
}

}  // namespace Korb::Pintara
