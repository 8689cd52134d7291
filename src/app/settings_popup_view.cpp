/*
 * Builds the settings popup as a tree of UI objects and wires its buttons to the popup component,
 * and builds the gear button that opens it. The shapes are painted in white at run time, and each
 * image's colour tints them, so one sprite serves several colours. A tap on a row calls a
 * SettingsPopup method, while the ToggleSlider handed to the popup for that row shows the state.
 * Click listeners hold handles rather than raw pointers and do nothing once their popup is gone.
 * Both openers and popup manager know the popup by the same id, PopupIds::kSettings.
 */
#include "app/settings_popup_view.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/button_sound.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_builder.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/popups/settings_popup.hpp"
#include "ui/ui_ids.hpp"
#include "ui/widgets/open_link_button.hpp"
#include "ui/widgets/toggle_slider.hpp"

namespace app {
namespace {

namespace ui = engine::ui;
using engine::SceneObject;
using Korb::Mosskey::SettingsPopup;

// At alpha 0.62 the screen behind still shows through at 38 % strength.
constexpr platform::Rgba kDim{0.0f, 0.0f, 0.0f, 0.62f};
constexpr platform::Rgba kPanel{0.12f, 0.14f, 0.20f, 1.0f};
constexpr platform::Rgba kRow{0.16f, 0.18f, 0.25f, 1.0f};
constexpr platform::Rgba kText{0.92f, 0.93f, 0.96f, 1.0f};
constexpr platform::Rgba kCaption{0.54f, 0.58f, 0.68f, 1.0f};
constexpr platform::Rgba kAccent{0.20f, 0.47f, 0.94f, 1.0f};
constexpr platform::Rgba kTrackOff{0.28f, 0.31f, 0.40f, 1.0f};

// The switch: a pill track, its colour running from off to on, and a round knob moving in it.
constexpr ui::Vec2 kTrackSize{256, 96};
// In the 96-high track this leaves 8 units above and below the centred knob.
constexpr float kKnobSize = 80;

// A square with round corners of `radius`, sliced so that it stretches to any size.
std::shared_ptr<ui::Sprite> RoundedSprite(int radius) {
  // The border reaches 2 pixels past each corner, which leaves a plain strip of 4 pixels in the
  // middle to stretch. With radius 56 the sprite is 120 wide and the borders 58 each: 120 - 116 =
  // 4.
  const int size = 2 * radius + 8;
  engine::Painter painter(size, size);
  painter.FillRoundedRect({0, 0, static_cast<float>(size), static_cast<float>(size)}, static_cast<float>(radius),
                          ui::kWhite);
  const auto border = static_cast<float>(radius + 2);
  return ui::Sprite::Make(painter.Take(), {border, border, border, border});
}

// It has no slice borders, unlike RoundedSprite, so it is meant to be drawn whole: stretching it
// unevenly would turn the disc into an ellipse.
std::shared_ptr<ui::Sprite> DiscSprite(int size) {
  engine::Painter painter(size, size);
  const float r = static_cast<float>(size) * 0.5f;
  painter.FillCircle({r, r}, r, ui::kWhite);
  return ui::Sprite::Make(painter.Take());
}

// A gear of eight teeth with a hole, white, filling a `size` square.
std::shared_ptr<ui::Sprite> GearSprite(int size) {
  engine::Painter painter(size, size);
  const float c = static_cast<float>(size) * 0.5f;
  // The radii are shares of the half size, so the gear scales with it: at size 128, c is 64, the
  // tips lie at about 58.9, the roots at 44.8 and the hole's edge at 19.2.
  const float outer = c * 0.92f;
  const float root = c * 0.70f;
  const float hole = c * 0.30f;
  constexpr int kTeeth = 8;
  constexpr float kPi = 3.14159265f;
  std::vector<platform::Vec2> outline;
  for (int tooth = 0; tooth < kTeeth; ++tooth) {
    const float centre = 2.0f * kPi * static_cast<float>(tooth) / kTeeth;
    // Offsets are fractions of the 45 degree step. A tooth spans 13.5 degrees either side of its
    // centre at the root and 7.65 at the tip, which leaves 18 degrees to the next tooth. The
    // points must stay in rising angle, or the outline would cross itself.
    const float step = 2.0f * kPi / kTeeth;
    // Each tooth narrows to its tip; the root circle runs between the teeth.
    for (const auto& [offset, radius] : {std::pair{-0.30f, root}, std::pair{-0.17f, outer}, std::pair{0.17f, outer},
                                         std::pair{0.30f, root}}) {
      const float angle = centre + offset * step;
      outline.push_back({c + radius * std::cos(angle), c + radius * std::sin(angle)});
    }
  }
  painter.FillField(
      [&](platform::Vec2 p) {
        // Distances are negative inside a shape, so negating the circle's and taking the larger
        // keeps only points inside the outline and outside the hole. At the centre of a 128 gear
        // the hole term is +19.2, so nothing is painted there.
        return std::max(engine::Painter::PolygonDistance(p, outline), -engine::Painter::CircleDistance(p, {c, c}, hole));
      },
      {0, 0, static_cast<float>(size), static_cast<float>(size)}, ui::kWhite);
  return ui::Sprite::Make(painter.Take());
}

// The object must already carry an Image, as those from MakeImage and MakeButton used here do.
// Sliced keeps the corners at their painted size when the object is stretched.
void Round(SceneObject& object, const std::shared_ptr<ui::Sprite>& sprite) {
  auto* image = object.GetComponent<ui::Image>();
  image->SetSprite(sprite);
  image->SetType(ui::ImageType::Sliced);
}

// Labels take no raycasts, so a tap on the text reaches the button underneath.
SceneObject* AddLabel(SceneObject& parent, const char* name, const char* text, float size, platform::Rgba color,
                      bool bold = false) {
  SceneObject* label = parent.AddChild(ui::MakeLabel(name, text, size, color));
  label->GetComponent<ui::Label>()->SetBold(bold);
  label->GetComponent<ui::Label>()->SetRaycastTarget(false);
  return label;
}

// Painted once per popup and shared by its parts, so the three rows do not each paint their own.
// The pill's radius is half the track's 96 height, which makes its ends round.
struct Art {
  std::shared_ptr<ui::Sprite> panel = RoundedSprite(56);
  std::shared_ptr<ui::Sprite> row = RoundedSprite(36);
  std::shared_ptr<ui::Sprite> pill = RoundedSprite(48);
  std::shared_ptr<ui::Sprite> knob = DiscSprite(80);
};

Korb::ToggleSlider& AddSwitch(SceneObject& row, const char* title, const Art& art) {
  SceneObject* label = AddLabel(row, "Label", title, 52, kText);
  label->GetComponent<ui::Label>()->SetAlignment(ui::TextAlignment::MiddleLeft);
  ui::Pin(ui::RectOf(*label), {0.0f, 0.5f}, {420, 100}, {56, 0});

  SceneObject* track = row.AddChild(ui::MakeImage("Switch", kTrackOff));
  Round(*track, art.pill);
  track->GetComponent<ui::Image>()->SetRaycastTarget(false);  // the row takes the taps
  ui::Pin(ui::RectOf(*track), {1.0f, 0.5f}, kTrackSize, {-48, 0});
  SceneObject* knob = track->AddChild(ui::MakeImage("Knob", ui::kWhite, art.knob));
  ui::Centre(ui::RectOf(*knob), {kKnobSize, kKnobSize});
  knob->GetComponent<ui::Image>()->SetRaycastTarget(false);
  auto& toggle = track->AddComponent<Korb::ToggleSlider>();
  // The slider moves the knob within the track and recolours the track's image, not the knob,
  // which stays white. The track starts in the off colour, the same one the slider is given.
  toggle.handle = &ui::RectOf(*knob);
  toggle.handleSlideArea = &ui::RectOf(*track);
  toggle.handleColorGraphic = track->GetComponent<ui::Image>();
  toggle.handleOnColor = kAccent;
  toggle.handleOffColor = kTrackOff;
  return toggle;
}

}  // namespace

Korb::PopupManager::PopupInfo BuildSettingsPopup(SceneObject& canvas) {
  const Art art;

  // The popup component goes on this outer object, so the dim and the panel belong to it together.
  SceneObject* object = canvas.AddChild(ui::MakeImage("Popup_settings", kDim));  // takes the taps behind it
  ui::Stretch(ui::RectOf(*object));
  ui::RectOf(*object).SetFillsWindow(true);
  SceneObject* panel = object->AddChild(ui::MakeImage("Panel", kPanel));
  Round(*panel, art.panel);
  ui::Centre(ui::RectOf(*panel), {900, 1060});

  auto& popup = object->AddComponent<SettingsPopup>();
  popup.animType = Korb::Popup::AnimType::Zoom;
  popup.animDuration = 0.25f;
  popup.animContainer = &ui::RectOf(*panel);
  // The zoom overshoots: 70 % of the way through, about 0.175 s into the 0.25 s, the panel is at
  // 106 % of its size, then it settles at 100 %. Only the panel is the animated container, not the
  // dim.
  popup.animCurve = ui::AnimationCurve::Smooth({{0, 0}, {0.7f, 1.06f}, {1, 1}});
  popup.privacy_policyUrl = kPrivacyPolicyUrl;

  ui::Pin(ui::RectOf(*AddLabel(*panel, "Title", "SETTINGS", 72, kText, true)), {0.5f, 1.0f}, {700, 120}, {0, -50});

  SceneObject* close = panel->AddChild(ui::MakeButton("Close", "X", 52, kRow, kText));
  Round(*close, art.row);
  ui::Pin(ui::RectOf(*close), {1.0f, 1.0f}, {110, 110}, {-36, -36});
  Korb::AddButtonSound(*close);
  engine::Handle<Korb::Popup> self = &popup;
  close->GetComponent<ui::Button>()->onClick.AddListener([self] {
    if (Korb::Popup* live = self.Get()) live->Hide(false);
  });

  // The whole row is the switch's button: a tap anywhere on it (the knob included) flips it.
  const struct {
    const char* name;
    const char* title;
    // Pointers to members let one loop fill a different toggle handle and call a different method
    // for each row.
    engine::Handle<Korb::ToggleSlider> SettingsPopup::*toggle;
    void (SettingsPopup::*flip)();
  } rows[] = {
      {"Music", "Music", &SettingsPopup::musicToggle, &SettingsPopup::Music},
      {"Sound", "Sound", &SettingsPopup::soundToggle, &SettingsPopup::Sound},
      {"Vibration", "Vibration", &SettingsPopup::vibrationToggle, &SettingsPopup::Haptics},
  };
  // Offsets run -220, -410, -600: a step of 190 with rows 160 high leaves gaps of 30.
  float y = -220;
  for (const auto& entry : rows) {
    SceneObject* row = panel->AddChild(ui::MakeButton(entry.name, "", 0, kRow, kText));
    Round(*row, art.row);
    ui::Pin(ui::RectOf(*row), {0.5f, 1.0f}, {780, 160}, {0, y});
    popup.*entry.toggle = &AddSwitch(*row, entry.title, art);
    engine::Handle<SettingsPopup> target = &popup;
    // The method pointer is copied into the listener because the table it comes from is gone once
    // this function returns.
    row->GetComponent<ui::Button>()->onClick.AddListener([target, flip = entry.flip] {
      if (SettingsPopup* live = target.Get()) (live->*flip)();
    });
    y -= 190;
  }

  // The background is fully transparent, so only the caption shows while the whole 520 by 110 area
  // belongs to the button.
  SceneObject* privacy = panel->AddChild(ui::MakeButton("Privacy", "Privacy Policy", 44, {0, 0, 0, 0}, kCaption));
  ui::Pin(ui::RectOf(*privacy), {0.5f, 0.0f}, {520, 110}, {0, 60});
  // The address is read from the popup here, so privacy_policyUrl has to be set earlier, as it is
  // above.
  privacy->AddComponent<Korb::OpenLinkButton>().url = popup.privacy_policyUrl;
  Korb::AddButtonSound(*privacy);

  return {std::string(Korb::PopupIds::kSettings), &popup};
}

// The gear keeps no pointer to the popup and asks for it by id at each tap, so it can be built
// before or after the popup.
SceneObject* AddSettingsGear(SceneObject& parent) {
  SceneObject* gear = parent.AddChild(ui::MakeButton("Settings", "", 0, kRow, kText));
  Round(*gear, RoundedSprite(48));
  SceneObject* icon = gear->AddChild(ui::MakeImage("Icon", kText, GearSprite(128)));
  // The icon is inset by 24 on each side, so it follows whatever size the caller gives the button.
  ui::Stretch(ui::RectOf(*icon), 24, 24, 24, 24);
  icon->GetComponent<ui::Image>()->SetRaycastTarget(false);
  Korb::AddButtonSound(*gear);
  gear->GetComponent<ui::Button>()->onClick.AddListener(
      [] { Korb::PopupOpeners::Get().ShowPopup(Korb::PopupIds::kSettings); });
  return gear;
}

}  // namespace app
