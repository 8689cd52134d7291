// The time-up popup and the daily and weekly reward popups: a panel on the scrim, its mark over
// the top edge, a title, what it is about, and the way on.

#include <string>

#include "challenges/challenge_views.hpp"
#include "challenges/daily/daily_puzzle_manager.hpp"
#include "challenges/popups/challenge_reward_popup.hpp"
#include "challenges/popups/not_enough_time_popup.hpp"
#include "challenges/view_parts.hpp"
#include "challenges/weekly/weekly_puzzle_manager.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/flow/game_prefs.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"
#include "ui/widgets/fit_text_width.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using challenge_views::AddText;
using engine::SceneObject;
using Theme::Palette;
using Theme::TextStyle;

constexpr float kPanelWidth = 900.0f;
constexpr float kPad = Theme::Spacing::kPanelPadding;

// The scrim and its panel, with the popup's mark over the panel's top edge and its title.
template <typename P>
P& MakePopup(Korb::SceneParts& parts, const char* name, float height, Theme::Icon mark, platform::Rgba markColor,
             const char* title, SceneObject*& panelOut) {
  // The scrim is the popup's root and carries the component, while the panel is its child. The
  // zoom is given the panel as its container, so the scrim itself does not scale.
  SceneObject* root = parts.Add(Korb::ViewLayer::Popups, Theme::MakeScrim(name));
  SceneObject* panel = root->AddChild(Theme::MakePanel("Panel"));
  ui::Centre(ui::RectOf(*panel), {kPanelWidth, height});
  SceneObject& disc = challenge_views::AddIconDisc(*panel, "Mark", mark, markColor, Palette::kTextOnAccent, 200, 112);
  // The disc is 200 high and its top is 100 above the panel's, so its centre lies on the panel's
  // edge. Its lower end reaches 100 into the panel, which is why the title starts at 130.
  ui::Pin(ui::RectOf(disc), {0.5f, 1}, {200, 200}, {0, 100});
  auto& heading = AddText(*panel, "Title", title, TextStyle::Title, {0.5f, 1}, {800, 110}, {0, -130});
  auto& fit = heading.Object().AddComponent<Korb::FitTextWidth>();  // one line, however long
  fit.maxFontSize = Theme::TypeScale::kTitle;
  fit.minFontSize = Theme::TypeScale::kHeading;
  auto& popup = root->AddComponent<P>();
  popup.animType = Korb::Popup::AnimType::Zoom;
  popup.animDuration = Theme::Motion::kPopup;
  // Grows from 0 past full size to 1.06 at 70% of the time, then settles at 1: the 900 wide panel
  // swells to 954 for a moment.
  popup.animCurve = ui::AnimationCurve::Smooth({{0, 0}, {0.7f, 1.06f}, {1, 1}});
  popup.animContainer = &ui::RectOf(*panel);
  // The component returned sits on the root, so the panel goes back separately for the caller to
  // add its own content to.
  panelOut = panel;
  return popup;
}

// Takes over a button made by the theme and pins it to the panel's bottom centre; y is the height
// of its lower edge above the panel's, so stacked buttons are placed from the bottom up.
SceneObject* AddButton(SceneObject& panel, std::shared_ptr<SceneObject> made, float y) {
  SceneObject* button = panel.AddChild(std::move(made));
  ui::Pin(ui::RectOf(*button), {0.5f, 0}, {Theme::Size::kButtonWidth, Theme::Size::kButtonHeight}, {0, y});
  return button;
}

// A streak: what it is over its count (the count's unit on a second line).
void AddStreak(SceneObject& panel, const char* name, float x, engine::Handle<ui::Label>& caption,
               engine::Handle<ui::Label>& count) {
  SceneObject* card = panel.AddChild(Theme::MakeCard(name, Palette::kSurfaceSunken));
  // Stands above the button at the panel's foot. At x = -200 and 200 the 380 wide cards span -390
  // to -10 and 10 to 390, which leaves 20 between them.
  ui::Pin(ui::RectOf(*card), {0.5f, 0}, {380, 250}, {x, kPad + Theme::Size::kButtonHeight + Theme::Spacing::kL});
  // The two handles are references to the popup's own fields, so assigning them here is what
  // connects the popup to its labels.
  caption = &AddText(*card, "Caption", "", TextStyle::Caption, {0.5f, 1}, {360, 50}, {0, -Theme::Spacing::kM},
                     Palette::kTextSecondary);
  count =
      &AddText(*card, "Count", "", TextStyle::Heading, {0.5f, 0}, {360, 150}, {0, Theme::Spacing::kM}, Palette::kGold);
}

// Builds what the daily and weekly reward popups share; they differ in name, id, title and the
// function that supplies the streak texts.
void BuildReward(Korb::SceneParts& parts, const char* name, std::string_view id, const char* title,
                 std::function<PuzzleStreaks::Texts()> streaks) {
  SceneObject* panel = nullptr;
  auto& popup = MakePopup<ChallengeRewardPopup>(parts, name, 950, Theme::Icon::Gift, Palette::kGold, title, panel);
  // Kept and not called here: the streak labels are built empty, and their texts come from this
  // function later.
  popup.streaks = std::move(streaks);
  SceneObject* reward = panel->AddChild(ui::MakeRect("Reward"));
  ui::Pin(ui::RectOf(*reward), {0.5f, 1}, {800, 130}, {0, -260});
  SceneObject* bulb = reward->AddChild(Theme::MakeIcon("Hint", Theme::Icon::Hint, Palette::kGold, 110));
  // The bulb spans -225 to -115 and the box of the left-aligned text starts at -120, so the amount
  // follows directly after the icon.
  ui::Pin(ui::RectOf(*bulb), {0.5f, 0.5f}, {110, 110}, {-170, 0});
  // The number comes from the popup's constant, so the text follows when that constant changes.
  AddText(*reward, "Text", "+" + std::to_string(ChallengeRewardPopup::kHintsGiven) + " Hints", TextStyle::Title,
          {0.5f, 0.5f}, {420, 110}, {90, 0}, Palette::kGold, ui::TextAlignment::MiddleLeft);
  AddStreak(*panel, "Streak", -200, popup.streakCaption, popup.streakCount);
  AddStreak(*panel, "Total", 200, popup.totalCaption, popup.totalCount);
  SceneObject* collect = AddButton(*panel, Theme::MakePrimaryButton("Collect", "Collect"), kPad);
  challenge_views::OnClick(*collect, popup, [](ChallengeRewardPopup& p) { p.Collect(); });
  parts.AddPopup(id, popup);
}

}  // namespace

void BuildNotEnoughTimePopup(Korb::SceneParts& parts) {
  SceneObject* panel = nullptr;
  auto& popup = MakePopup<NotEnoughTimePopup>(parts, "Popup_not_enough_time", 860, Theme::Icon::Stopwatch,
                                              Palette::kDanger, "Time's up!", panel);
  popup.noteText = &AddText(*panel, "Note", NotEnoughTimePopup::kAsk, TextStyle::Body, {0.5f, 1}, {780, 140}, {0, -260},
                            Palette::kTextSecondary);
  const float gap = Theme::Spacing::kM;
  // Placed one button height and a gap above "Give up", which takes the lowest place at kPad.
  SceneObject* more =
      AddButton(*panel, Theme::MakePrimaryButton("MoreTime", "+60 SECONDS"), kPad + Theme::Size::kButtonHeight + gap);
  SceneObject* giveUp = AddButton(*panel, Theme::MakeSecondaryButton("GiveUp", "Give up"), kPad);
  popup.moreTimeButton = more->GetComponent<ui::Button>();
  popup.giveUpButton = giveUp->GetComponent<ui::Button>();
  challenge_views::OnClick(*more, popup, [](NotEnoughTimePopup& p) { p.WatchVideo(); });
  challenge_views::OnClick(*giveUp, popup, [](NotEnoughTimePopup& p) { p.GiveUp(); });
  parts.AddPopup(Korb::PopupIds::kNotEnoughTime, popup);
}

// Each lambda reads its stored numbers when it is called and not while the scene is built, so
// streaks that change during play show up to date. The total goes first and the running streak
// second; both are plain ints, so a swap would still compile.
void BuildRewardPopups(Korb::SceneParts& parts) {
  BuildReward(parts, "Popup_daily_level_reward", Korb::PopupIds::kDailyLevelReward, "Daily pack solved!", [] {
    return PuzzleStreaks::TextsFor(DailyPuzzleManager::GetSreakForDailyPuzzle(),
                                   engine::Preferences::GetInt(GamePrefs::DailyStreak, 0), "Day");
  });
  BuildReward(parts, "Popup_weekly_level_reward", Korb::PopupIds::kWeeklyLevelReward, "Weekly pack solved!", [] {
    return PuzzleStreaks::TextsFor(WeeklyPuzzleManager::GetSreakForWeeklyPuzzle(),
                                   engine::Preferences::GetInt(GamePrefs::WeeklyStreak, 0), "Weeks");
  });
}

}  // namespace Korb::Pintara
