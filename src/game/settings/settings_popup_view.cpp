#include "game/settings/settings_popup_view.hpp"

#include <string>

#include "core/sound/button_sound.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/settings/settings_icons.hpp"
#include "game/settings/settings_popup.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"
#include "ui/widgets/fit_text_width.hpp"
#include "ui/widgets/open_link_button.hpp"
#include "ui/widgets/toggle_slider.hpp"

namespace Korb::Mosskey {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;
using Korb::Mosskey::SettingsPopup;
using Theme::Palette;
using Theme::Size;
using Theme::Spacing;

// The switch: a pill track whose colour runs from off to on, and a round knob in it. The slider
// moves its knob 31.25 % of the track's width from the centre, so this width leaves the same
// margin round the knob at either end as above and below it.
constexpr ui::Vec2 kTrackSize{256, 96};
constexpr float kKnob = 80;
constexpr float kPanelWidth = 960;  // as wide as the level-complete panel: room for "Colour-blind aid"
constexpr float kTitleHeight = 110;
constexpr float kLinkHeight = Size::kMinTouchTarget;
// Five rows and the link fit the shortest phone under a notch: a row a little lower than a pack's.
constexpr float kRowHeight = 170.0f;

// A pill of the theme's art at `size`, its round ends scaled to the height.
SceneObject* AddPill(SceneObject& parent, const char* name, ui::Vec2 size, platform::Rgba color) {
  SceneObject* pill = parent.AddChild(ui::MakeImage(name, color, Theme::ThemeArt::Get().pill));
  auto* image = pill->GetComponent<ui::Image>();
  image->SetType(ui::ImageType::Sliced);
  image->SetBorderScale(size.y / Theme::ThemeArt::kPillPixels);
  image->SetRaycastTarget(false);  // the row takes the taps
  ui::Centre(ui::RectOf(*pill), size);
  return pill;
}

Korb::ToggleSlider& AddSwitch(SceneObject& row) {
  SceneObject* track = AddPill(row, "Switch", kTrackSize, Palette::kSurfaceSunken);
  ui::Pin(ui::RectOf(*track), {1.0f, 0.5f}, kTrackSize, {-Spacing::kL, 0});
  SceneObject* knob = AddPill(*track, "Knob", {kKnob, kKnob}, Palette::kTextPrimary);
  auto& toggle = track->AddComponent<Korb::ToggleSlider>();
  toggle.handle = &ui::RectOf(*knob);
  toggle.handleSlideArea = &ui::RectOf(*track);
  toggle.handleColorGraphic = track->GetComponent<ui::Image>();
  toggle.handleOnColor = Palette::kAccent;
  toggle.handleOffColor = Palette::kSurfaceSunken;
  toggle.handleAnimSpeed = Theme::Motion::kFast;
  return toggle;
}

// A row's name stays on one line, smaller where it is long ("Colour-blind aid").
void FitOnOneLine(SceneObject& label) {
  auto& fit = label.AddComponent<Korb::FitTextWidth>();
  fit.maxFontSize = Theme::TypeScale::kHeading;
  fit.minFontSize = Theme::TypeScale::kCaption;
}

// The row's icon, one picture for on and one crossed out for off; the popup shows the right one.
SceneObject* AddIcon(SceneObject& row, const char* name, SettingIcon icon, bool on) {
  SceneObject* picture = row.AddChild(
      ui::MakeImage(name, on ? Palette::kTextPrimary : Palette::kTextSecondary, SettingIconSprite(icon, on)));
  auto* image = picture->GetComponent<ui::Image>();
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  ui::Pin(ui::RectOf(*picture), {0.0f, 0.5f}, {Size::kIcon, Size::kIcon}, {Spacing::kL, 0});
  return picture;
}

struct SettingRow {
  const char* name;
  SettingIcon icon;
  engine::Handle<Korb::ToggleSlider> SettingsPopup::*toggle;
  engine::Handle<SceneObject> SettingsPopup::*onImage;
  engine::Handle<SceneObject> SettingsPopup::*offImage;
  void (SettingsPopup::*flip)();
};

// A card the width of the panel's content; the whole card is the switch's button, so a tap
// anywhere on it (the knob included) flips it.
void AddRow(SceneObject& panel, SettingsPopup& popup, const SettingRow& setting, float top) {
  constexpr float kRowWidth = kPanelWidth - 2 * Spacing::kPanelPadding;
  SceneObject* row = panel.AddChild(Theme::MakeCard(setting.name));
  row->AddComponent<ui::Button>();
  ui::Pin(ui::RectOf(*row), {0.5f, 1.0f}, {kRowWidth, kRowHeight}, {0, -top});
  popup.*setting.onImage = AddIcon(*row, "IconOn", setting.icon, true);
  popup.*setting.offImage = AddIcon(*row, "IconOff", setting.icon, false);
  SceneObject* label = row->AddChild(Theme::MakeText("Label", setting.name, Theme::TextStyle::Heading));
  label->GetComponent<ui::Label>()->SetAlignment(ui::TextAlignment::MiddleLeft);
  FitOnOneLine(*label);
  // Between the icon and the switch.
  constexpr float kLabelLeft = Spacing::kL + Size::kIcon + Spacing::kM;
  constexpr float kLabelWidth = kRowWidth - kLabelLeft - Spacing::kM - kTrackSize.x - Spacing::kL;
  ui::Pin(ui::RectOf(*label), {0.0f, 0.5f}, {kLabelWidth, kRowHeight - 2 * Spacing::kM}, {kLabelLeft, 0});
  popup.*setting.toggle = &AddSwitch(*row);
  row->GetComponent<ui::Button>()->onClick.AddListener(popup, [&popup, flip = setting.flip] { (popup.*flip)(); });
}

// The row that leads to the shapes screen: its icon, its name and a chevron; a tap anywhere on it.
void AddShapesRow(SceneObject& panel, SettingsPopup& popup, float top) {
  constexpr float kRowWidth = kPanelWidth - 2 * Spacing::kPanelPadding;
  SceneObject* row = panel.AddChild(Theme::MakeCard("Shapes"));
  row->AddComponent<ui::Button>();
  Korb::AddButtonSound(*row);
  ui::Pin(ui::RectOf(*row), {0.5f, 1.0f}, {kRowWidth, kRowHeight}, {0, -top});
  AddIcon(*row, "Icon", SettingIcon::Shapes, true);
  SceneObject* label = row->AddChild(Theme::MakeText("Label", "Dot shapes", Theme::TextStyle::Heading));
  label->GetComponent<ui::Label>()->SetAlignment(ui::TextAlignment::MiddleLeft);
  constexpr float kLabelLeft = Spacing::kL + Size::kIcon + Spacing::kM;
  ui::Pin(ui::RectOf(*label), {0.0f, 0.5f}, {kRowWidth - kLabelLeft - Size::kIcon - Spacing::kL, kRowHeight},
          {kLabelLeft, 0});
  SceneObject* chevron =
      row->AddChild(Theme::MakeIcon("Chevron", Theme::Icon::ChevronRight, Palette::kTextSecondary, Size::kIcon));
  ui::Pin(ui::RectOf(*chevron), {1.0f, 0.5f}, {Size::kIcon, Size::kIcon}, {-Spacing::kL, 0});
  row->GetComponent<ui::Button>()->onClick.AddListener(popup, [&popup] { popup.OpenShapes(); });
}

}  // namespace

void BuildSettingsPopup(Korb::SceneParts& parts) {
  SceneObject* object =
      parts.Add(Korb::ViewLayer::Popups, Theme::MakeScrim("Popup_settings"));  // takes the taps behind it
  auto& popup = object->AddComponent<SettingsPopup>();
  popup.animType = Korb::Popup::AnimType::Zoom;
  popup.animDuration = Theme::Motion::kPopup;
  popup.animCurve = ui::AnimationCurve::Smooth({{0, 0}, {0.7f, 1.06f}, {1, 1}});
  popup.privacy_policyUrl = kPrivacyPolicyUrl;

  const SettingRow rows[] = {
      {"Music", SettingIcon::Music, &SettingsPopup::musicToggle, &SettingsPopup::MusicOn, &SettingsPopup::MusicOff,
       &SettingsPopup::Music},
      {"Sound", SettingIcon::Sound, &SettingsPopup::soundToggle, &SettingsPopup::SoundOn, &SettingsPopup::SoundOff,
       &SettingsPopup::Sound},
      {"Vibration", SettingIcon::Vibration, &SettingsPopup::vibrationToggle, &SettingsPopup::VibrationOn,
       &SettingsPopup::VibrationOff, &SettingsPopup::Haptics},
      {"Colour-blind aid", SettingIcon::ColorBlind, &SettingsPopup::colorBlindToggle, &SettingsPopup::ColorBlindOn,
       &SettingsPopup::ColorBlindOff, &SettingsPopup::ColorBlind},
  };
  constexpr int kRows = 4;  // the switches, then the row that leads to the shapes
  const float rowsTop = Spacing::kPanelPadding + kTitleHeight + Spacing::kL;
  const float shapesTop = rowsTop + kRows * (kRowHeight + Spacing::kM);
  const float linkTop = shapesTop + kRowHeight + Spacing::kM;
  const float height = linkTop + kLinkHeight + Spacing::kL;

  SceneObject* panel = object->AddChild(Theme::MakePanel("Panel"));
  ui::Centre(ui::RectOf(*panel), {kPanelWidth, height});
  popup.animContainer = &ui::RectOf(*panel);

  // The title between the panel's padding and the close button, which sits level with it.
  SceneObject* title = panel->AddChild(Theme::MakeTitle("Title", "Settings"));
  ui::Pin(ui::RectOf(*title), {0.5f, 1.0f}, {kPanelWidth - 2 * (Size::kIconButton + Spacing::kL), kTitleHeight},
          {0, -Spacing::kPanelPadding});
  SceneObject* close = panel->AddChild(Theme::MakeIconButton("Close", Theme::Icon::Close));
  const float closeTop = Spacing::kPanelPadding + (kTitleHeight - Size::kIconButton) * 0.5f;
  ui::Pin(ui::RectOf(*close), {1.0f, 1.0f}, {Size::kIconButton, Size::kIconButton}, {-Spacing::kL, -closeTop});
  close->GetComponent<ui::Button>()->onClick.AddListener(popup, [&popup] { popup.Hide(false); });

  for (int i = 0; i < kRows; ++i) {
    AddRow(*panel, popup, rows[i], rowsTop + static_cast<float>(i) * (kRowHeight + Spacing::kM));
  }
  AddShapesRow(*panel, popup, shapesTop);

  // The link reads as one: accent text on no button face, a finger's height tall.
  SceneObject* privacy = panel->AddChild(ui::MakeImage("Privacy", Theme::WithAlpha(Palette::kSurface, 0.0f)));
  privacy->AddComponent<ui::Button>();
  ui::Pin(ui::RectOf(*privacy), {0.5f, 1.0f}, {560, kLinkHeight}, {0, -linkTop});
  ui::Stretch(ui::RectOf(
      *privacy->AddChild(Theme::MakeText("Label", "Privacy Policy", Theme::TextStyle::Body, Palette::kAccentBright))));
  privacy->AddComponent<Korb::OpenLinkButton>().url = popup.privacy_policyUrl;
  Korb::AddButtonSound(*privacy);

  parts.AddPopup(Korb::PopupIds::kSettings, popup);
}

}  // namespace Korb::Mosskey
