/*
 * Assembles the popup's objects and connects them to NotEnoughHintsPopup. The vertical offsets are
 * worked out first, because the shared message panel needs its full height when it is built; the
 * balance badge, two buttons and status line are then added to that panel. Along the way the popup
 * receives handles to the video button and status label, and the game manager receives the balance
 * label. Registration with the scene parts comes last, once the popup is wired.
 */
#include "game/popups/not_enough_hints_popup_view.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/flow/game_manager.hpp"
#include "game/popups/message_panel.hpp"
#include "game/popups/not_enough_hints_popup.hpp"
#include "game/screens/view_helpers.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;
using Theme::Palette;
using Theme::Size;
using Theme::Spacing;

constexpr float kStatusHeight = 90.0f;

// An icon at the left of a button's face, the label moved right of it.
void AddButtonIcon(SceneObject& button, Theme::Icon icon, platform::Rgba color) {
  SceneObject* picture = button.AddChild(Theme::MakeIcon("Icon", icon, color, 60));
  // The icon's centre lies 75 from the button's left edge, so it spans 45 to 105 and the label can
  // start at 110. Raising it by half the lip centres it on the face above the lip.
  ui::Centre(ui::RectOf(*picture), {60, 60}, {-Size::kButtonWidth * 0.5f + 75, Theme::Shadow::kButtonLip * 0.5f});
  if (SceneObject* label = button.Find("Label")) ui::Stretch(ui::RectOf(*label), 110, Theme::Shadow::kButtonLip, 0, 0);
}

}  // namespace

void BuildNotEnoughHintsPopup(Korb::SceneParts& parts) {
  SceneObject* object = parts.Add(Korb::ViewLayer::Popups, Theme::MakeScrim("Popup_not_enough_hints"));
  auto& popup = object->AddComponent<NotEnoughHintsPopup>();
  // Each top is measured down from the panel's top and builds on the one before, so a new row must
  // be added to this chain for the height to include it.
  const float videoTop = MessagePanel::kContentTop + Spacing::kM;
  const float calendarTop = videoTop + Size::kButtonHeight + Spacing::kM;
  const float statusTop = calendarTop + Size::kButtonHeight + Spacing::kS;
  const float height = statusTop + kStatusHeight + Spacing::kS;
  SceneObject& panel = MessagePanel::Build(
      popup, "Out of hints", Theme::Icon::Hint,
      "Watch a short video for a hint, or collect today's hints in the daily reward calendar.", height);

  // The balance on the bulb's well: "+" while there is none, the game manager keeps it.
  if (SceneObject* well = panel.Find("Well")) {
    SceneObject* badge = well->AddChild(Theme::MakeCard("Balance", Palette::kAccent));
    // Pinned to the well's bottom right corner and pushed 8 beyond it both ways.
    ui::Pin(ui::RectOf(*badge), {1.0f, 0.0f}, {84, 84}, {8, -8});
    SceneObject* count = badge->AddChild(Theme::MakeText("Count", "+", Theme::TextStyle::Heading));
    ui::Stretch(ui::RectOf(*count));
    // The GameManager component must already be on parts.managers when this view is built.
    parts.managers.GetComponent<GameManager>()->hintAmountText_popup = &views::LabelOf(*count);
  }

  SceneObject* video = panel.AddChild(Theme::MakePrimaryButton("Video", "Watch a video"));
  ui::Pin(ui::RectOf(*video), {0.5f, 1.0f}, {Size::kButtonWidth, Size::kButtonHeight}, {0, -videoTop});
  AddButtonIcon(*video, Theme::Icon::Play, Palette::kTextOnAccent);
  // The popup uses this handle to lock the button while a video is pending.
  popup.videoButton = video->GetComponent<ui::Button>();
  views::OnClick(*video, popup, [](NotEnoughHintsPopup& p) { p.WatchVideo(); });

  SceneObject* calendar = panel.AddChild(Theme::MakeSecondaryButton("Calendar", "Daily reward"));
  ui::Pin(ui::RectOf(*calendar), {0.5f, 1.0f}, {Size::kButtonWidth, Size::kButtonHeight}, {0, -calendarTop});
  AddButtonIcon(*calendar, Theme::Icon::Calendar, Palette::kTextPrimary);
  views::OnClick(*calendar, popup, [](NotEnoughHintsPopup& p) { p.OpenCalendar(); });

  // Starts empty; SetStatus() fills it when a video pays nothing and clears it on the next showing
  // or request.
  SceneObject* status =
      panel.AddChild(Theme::MakeText("Status", "", Theme::TextStyle::Caption, Palette::kTextSecondary));
  ui::Pin(ui::RectOf(*status), {0.5f, 1.0f}, {MessagePanel::kWidth - 2 * Spacing::kPanelPadding, kStatusHeight},
          {0, -statusTop});
  popup.statusText = &views::LabelOf(*status);

  parts.AddPopup(Korb::PopupIds::kNotEnoughHints, popup);
}

}  // namespace Korb::Pintara
