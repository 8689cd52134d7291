/*
 * Builds the daily reward popup and hands its views to LoginCalendarPopup, which fills in the real
 * state when it shows. Positions are worked out first, from the panel's top edge down, and the
 * panel's height follows from them. The seven tiles and the claim button all call the same
 * ClaimToday, so no day is passed along: the calendar alone knows which one is due. The texts and
 * amounts set here are starting values.
 */
#include "game/calendar/login_calendar_popup_view.hpp"

#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/calendar/login_calendar_popup.hpp"
#include "game/screens/view_helpers.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"
#include "ui/widgets/fit_text_width.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;
using Theme::Palette;
using Theme::Size;
using Theme::Spacing;
using Theme::TextStyle;

constexpr float kPanelWidth = 960.0f;
// The width shared by the line of text and both rows of tiles.
constexpr float kContentWidth = kPanelWidth - 2 * Spacing::kPanelPadding;
constexpr float kTitleHeight = 110.0f;
constexpr float kLineHeight = 110.0f;
constexpr float kTileHeight = 250.0f;
constexpr float kTileGap = Spacing::kM;
constexpr int kFirstRow = 4;  // days 1 to 4 above, 5 to 7 below
// Four tiles and the three gaps between them fill the content width exactly. Changing kFirstRow
// changes this width too, but the seventh tile's width below still assumes two tiles to its left.
constexpr float kTileWidth = (kContentWidth - (kFirstRow - 1) * kTileGap) / kFirstRow;

// `at` is measured from the anchor with y upwards, so a label at the top of its parent takes a
// negative y and one at the bottom a positive y. The label is returned so the caller can keep it
// in a handle.
ui::Label* AddLabel(SceneObject& parent, const char* name, const std::string& text, TextStyle style,
                    platform::Rgba color, ui::Vec2 anchor, ui::Vec2 size, ui::Vec2 at) {
  SceneObject* object = parent.AddChild(Theme::MakeText(name, text, style, color));
  ui::Pin(ui::RectOf(*object), anchor, size, at);
  return &views::LabelOf(*object);
}

// One day: its number at the top, the bulb, the hints at the bottom, and a check in the corner
// once claimed. The whole tile is a button (only today's claims anything).
void AddDay(SceneObject& panel, LoginCalendarPopup& popup, int day, ui::Vec2 size, ui::Vec2 topLeft) {
  // Days count from 0 in code but from 1 in object names and captions: day 0 is "Day1" and "DAY
  // 1".
  SceneObject* card = panel.AddChild(Theme::MakeCard("Day" + std::to_string(day + 1)));
  card->AddComponent<ui::Button>();
  // `topLeft` counts right and down from the panel's corner, while the pin needs the tile's centre
  // with y upwards. A tile of 200 by 250 at (50, 400) is therefore pinned at (150, -525).
  ui::Pin(ui::RectOf(*card), {0.0f, 1.0f}, size, {topLeft.x + size.x * 0.5f, -topLeft.y - size.y * 0.5f});
  // Centred on its pivot, so a pulse grows it about its middle.
  ui::RectOf(*card).SetPivot({0.5f, 0.5f});
  LoginCalendarPopup::DayTile& tile = popup.days[static_cast<std::size_t>(day)];
  tile.card = card->GetComponent<ui::Image>();
  tile.caption = AddLabel(*card, "Caption", "DAY " + std::to_string(day + 1), TextStyle::Caption,
                          Palette::kTextSecondary, {0.5f, 1.0f}, {size.x - Spacing::kS, 50}, {0, -Spacing::kS});
  SceneObject* icon = card->AddChild(Theme::MakeIcon("Icon", Theme::Icon::Hint, Palette::kGold, Size::kIcon));
  ui::Centre(ui::RectOf(*icon), {Size::kIcon, Size::kIcon}, {0, 6});
  tile.icon = icon->GetComponent<ui::Image>();
  // The amount comes from the game's own reward table for now; Refresh replaces it with what the
  // calendar in use gives for that day.
  tile.amount =
      AddLabel(*card, "Amount", "+" + std::to_string(LoginCalendar::kRewards[static_cast<std::size_t>(day)]),
               TextStyle::Heading, Palette::kGold, {0.5f, 0.0f}, {size.x - Spacing::kS, 70}, {0, Spacing::kS});
  // A claimed day shows a check where its bulb was.
  SceneObject* check = card->AddChild(Theme::MakeIcon("Check", Theme::Icon::Check, Palette::kSuccess, Size::kIcon));
  ui::Centre(ui::RectOf(*check), {Size::kIcon, Size::kIcon}, {0, 6});
  // Starts hidden, with the bulb showing; Refresh swaps the two for a claimed day.
  check->SetActive(false);
  tile.check = check;
  views::OnClick(*card, popup, [](LoginCalendarPopup& p) { p.ClaimToday(); });
}

}  // namespace

void BuildLoginCalendarPopup(Korb::SceneParts& parts) {
  SceneObject* object = parts.Add(Korb::ViewLayer::Popups, Theme::MakeScrim("Popup_login_calendar"));
  auto& popup = object->AddComponent<LoginCalendarPopup>();
  popup.animType = Korb::Popup::AnimType::Zoom;
  popup.animDuration = Theme::Motion::kPopup;
  // The middle key, 1.06 at 0.7, lies above the final 1, so the zoom goes slightly past full size
  // and then settles.
  popup.animCurve = ui::AnimationCurve::Smooth({{0, 0}, {0.7f, 1.06f}, {1, 1}});

  // The stack from the top is padding, title, line of text, gap, two rows of tiles with a gap
  // between, a larger gap, button and padding. A part added between them has to be added to these
  // sums as well.
  const float tilesTop = Spacing::kPanelPadding + kTitleHeight + kLineHeight + Spacing::kM;
  const float buttonTop = tilesTop + 2 * kTileHeight + kTileGap + Spacing::kL;
  const float height = buttonTop + Size::kButtonHeight + Spacing::kPanelPadding;
  SceneObject* panel = object->AddChild(Theme::MakePanel("Panel"));
  ui::Centre(ui::RectOf(*panel), {kPanelWidth, height});
  popup.animContainer = &ui::RectOf(*panel);

  SceneObject* title = panel->AddChild(Theme::MakeTitle("Title", "Daily Reward"));
  // Room for the close button and its margin is taken off both sides, not just the right, so the
  // title stays centred without running under the button.
  ui::Pin(ui::RectOf(*title), {0.5f, 1.0f}, {kPanelWidth - 2 * (Size::kIconButton + Spacing::kL), kTitleHeight},
          {0, -Spacing::kPanelPadding});
  SceneObject* close = panel->AddChild(Theme::MakeIconButton("Close", Theme::Icon::Close));
  // Half the height left over in the title's band goes above the button, which lines its middle up
  // with the title's.
  const float closeTop = Spacing::kPanelPadding + (kTitleHeight - Size::kIconButton) * 0.5f;
  ui::Pin(ui::RectOf(*close), {1.0f, 1.0f}, {Size::kIconButton, Size::kIconButton}, {-Spacing::kL, -closeTop});
  views::OnClick(*close, popup, [](LoginCalendarPopup& p) { p.Hide(false); });
  AddLabel(*panel, "Line", "Hints for every day you play. Miss a day and the week starts again.", TextStyle::Body,
           Palette::kTextSecondary, {0.5f, 1.0f}, {kContentWidth, kLineHeight},
           {0, -Spacing::kPanelPadding - kTitleHeight});

  // Days 0 to 3 fill columns 0 to 3 of the first row; day 5 lands in column 5 - 4 = 1 of the
  // second. The last tile gets what two tiles and two gaps leave, which is two tile widths plus
  // one gap, so its right edge lines up with the fourth day's.
  for (int day = 0; day < LoginCalendar::kDays; ++day) {
    const bool firstRow = day < kFirstRow;
    const int column = firstRow ? day : day - kFirstRow;
    // The seventh day, the week's prize, takes the rest of the second row.
    const float width = day == LoginCalendar::kDays - 1 ? kContentWidth - 2 * (kTileWidth + kTileGap) : kTileWidth;
    const ui::Vec2 topLeft{Spacing::kPanelPadding + static_cast<float>(column) * (kTileWidth + kTileGap),
                           tilesTop + (firstRow ? 0.0f : kTileHeight + kTileGap)};
    AddDay(*panel, popup, day, {width, kTileHeight}, topLeft);
  }

  SceneObject* claim = panel->AddChild(Theme::MakePrimaryButton("Claim", LoginCalendarPopup::ClaimLabel(1)));
  // Pinned from the bottom edge, yet it lands at buttonTop, because the panel's height is
  // buttonTop plus the button and this same padding.
  ui::Pin(ui::RectOf(*claim), {0.5f, 0.0f}, {Size::kButtonWidth, Size::kButtonHeight}, {0, Spacing::kPanelPadding});
  popup.claimButton = claim->GetComponent<ui::Button>();
  popup.claimText = Theme::ButtonLabel(*claim);
  auto& fit = popup.claimText->Object().AddComponent<Korb::FitTextWidth>();  // "Come back tomorrow" on one line
  fit.maxFontSize = Theme::TypeScale::kButton;
  fit.minFontSize = Theme::TypeScale::kCaption;
  views::OnClick(*claim, popup, [](LoginCalendarPopup& p) { p.ClaimToday(); });

  // Registered under its id once all the handles that Refresh uses are set.
  parts.AddPopup(Korb::PopupIds::kLoginCalendar, popup);
}

}  // namespace Korb::Pintara
