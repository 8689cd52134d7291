// The time-trial screen (a card per time choice: the time, its pack and its progress) and the
// clock panel over the board.

#include <string>

#include "challenges/challenge_views.hpp"
#include "challenges/timetrial/time_counter.hpp"
#include "challenges/timetrial/time_trial.hpp"
#include "challenges/view_parts.hpp"
#include "core/sound/button_sound.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "game/flow/game_manager.hpp"
#include "game/screens/bundle_screen.hpp"
#include "game/screens/view_helpers.hpp"
#include "ui/popups/popup_service.hpp"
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
using views::Element;

constexpr float kCardHeight = 232.0f;
constexpr float kWell = 240.0f;
// Must stay in the order of TimeCounter::kChoiceMinutes and match what the clock shows for it:
// 1.51 minutes is 90.6 s, shown as 01:30. The length of this array also sets the number of cards.
constexpr const char* kTimes[] = {"00:30", "00:30", "01:30", "03:00", "04:00"};

// One time choice: the time in a well on the left; the pack's name, its line and progress, top down.
void BuildChoice(SceneObject& column, TimeTrial& screen, int index, const PackInfo* pack) {
  // The pack may be null: the card is still built, with an empty name and description and the
  // count "0 / 0".
  SceneObject* card = column.AddChild(Theme::MakeCard("Time" + std::to_string(index), Palette::kSurfaceRaised));
  card->AddComponent<ui::Button>();
  Korb::AddButtonSound(*card);
  Element(*card, kCardHeight, 0, 212);
  const float pad = Theme::Spacing::kM;
  SceneObject* well = card->AddChild(Theme::MakeCard("Well", Palette::kSurfaceSunken));
  // Lets taps through the well, so that they reach the button on the card beneath.
  well->GetComponent<ui::Graphic>()->SetRaycastTarget(false);
  // Anchored to the whole left edge, so the well follows the card's height; the negative size
  // below leaves one pad free at the top and one at the bottom.
  ui::RectOf(*well).SetAnchors({0, 0}, {0, 1});
  ui::RectOf(*well).SetPivot({0, 0.5f});
  ui::RectOf(*well).SetSizeDelta({kWell, -2 * pad});
  ui::RectOf(*well).SetAnchoredPosition({pad, 0});
  SceneObject* icon = well->AddChild(Theme::MakeIcon("Icon", Theme::Icon::Stopwatch, Palette::kAccentBright, 60));
  // Icon and time share the well's centre, shifted 40 up and 38 down so that they stack without
  // overlapping.
  ui::Centre(ui::RectOf(*icon), {60, 60}, {0, 40});
  AddText(*well, "Time", kTimes[index], TextStyle::Heading, {0.5f, 0.5f}, {kWell, 70}, {0, -38});

  // The text column starts after the well: the pad before it, its width, then a large gap. The
  // width takes the same large gap off the right side.
  const float left = pad + kWell + Theme::Spacing::kL;
  const float width = 984.0f - left - Theme::Spacing::kL;
  auto& name = AddText(*card, "Name", pack != nullptr ? pack->packName : "", TextStyle::Heading, {0, 1}, {width, 70},
                       {left, -pad - 6}, Palette::kTextPrimary, ui::TextAlignment::MiddleLeft);
  // Pack names vary in length, so the font may go from heading size down to body size to keep the
  // name within the column.
  auto& fit = name.Object().AddComponent<Korb::FitTextWidth>();
  fit.maxFontSize = Theme::TypeScale::kHeading;
  fit.minFontSize = Theme::TypeScale::kBody;
  AddText(*card, "Description", pack != nullptr ? pack->packDescription : "", TextStyle::Caption, {0, 1}, {width, 48},
          {left, -pad - 80}, Palette::kTextSecondary, ui::TextAlignment::MiddleLeft);
  SceneObject* bar = card->AddChild(Theme::MakeProgressBar("Progress", Palette::kSuccess));
  // The bar ends 180 short of the column's right end: 160 for the count beside it and a gap of 20.
  ui::Pin(ui::RectOf(*bar), {0, 0}, {width - 180, Theme::Size::kBarHeight}, {left, pad + 26});
  auto& progress = AddText(*card, "ProgressText", "0 / 0", TextStyle::Caption, {1, 0}, {160, 60},
                           {-Theme::Spacing::kL, pad + 10}, Palette::kTextSecondary, ui::TextAlignment::MiddleRight);
  // Added once per card, in index order, even without a pack, because TimeTrial::OnShowing pairs
  // choices[i] with the pack at i. Skipping a card would put progress on the wrong one.
  screen.choices.push_back({bar->GetComponent<Korb::ProgressBar>(), &progress});
  // The index is captured by value, since the loop that supplies it is over long before a tap. The
  // screen is the listener's target.
  views::OnClick(*card, screen, [index](TimeTrial& s) { s.ChooseTime(index); });
}

}  // namespace

// Sets the screen's bundles but not its timeCounter; until that handle is set, the screen's calls
// to the clock do nothing. Progress is filled in when the screen shows, not here.
TimeTrial& BuildTimeTrialScreen(Korb::SceneParts& parts, BundleScreen* bundles) {
  auto& screen = parts.AddScreen<TimeTrial>("TimeTrialScreen", Korb::ScreenIds::kTimeTrial, Theme::Motion::kScreen);
  screen.bundles = bundles;
  SceneObject* column = screen.Object().AddChild(ui::MakeRect("Column"));
  ui::Stretch(ui::RectOf(*column));
  auto& layout = column->AddComponent<ui::VerticalLayoutGroup>();
  const float margin = Theme::Spacing::kScreenMargin;
  layout.SetPadding({margin, margin, Theme::Size::kTopBarHeight + Theme::Spacing::kS, Theme::Spacing::kXl});
  layout.SetSpacing(Theme::Spacing::kM);
  SceneObject* intro =
      column->AddChild(Theme::MakeText("Intro", "Pick a time, then solve the pack's levels before the clock runs out.",
                                       TextStyle::Body, Palette::kTextSecondary));
  Element(*intro, 120, 0, 110);
  // Fetched as a component because GameManager::Instance(), which OnShowing uses, is not ready
  // while the scene is being built. It may be null, and the cards are then built without packs.
  const GameManager* game = parts.managers.GetComponent<GameManager>();  // registers when the scene wakes
  for (int i = 0; i < static_cast<int>(std::size(kTimes)); ++i) {
    // The list may hold fewer packs than there are times, so the index is checked before it is
    // used.
    const bool exists = game != nullptr && i < static_cast<int>(game->packInfosTimeTrial.size());
    BuildChoice(*column, screen, i, exists ? game->packInfosTimeTrial[static_cast<std::size_t>(i)].get() : nullptr);
  }
  Element(*column->AddChild(ui::MakeRect("SpaceBelow")), 0, 1);
  return screen;
}

// The board screen must already be in parts when this is called; without it an error is logged and
// null returned. The clock lives on an object under the board, so the returned pointer does not
// own it.
TimeCounter* BuildTimeCounter(Korb::SceneParts& parts) {
  SceneObject* board = nullptr;
  for (const engine::Handle<Korb::Screen>& screen : parts.screens.screens) {
    // The search has no early exit: were two screens to carry the id, the last would be taken.
    if (screen && screen->id == Korb::ScreenIds::kGame) board = &screen->Object();
  }
  if (board == nullptr) {
    engine::Log::Error("[TimeCounter] There is no board screen to put the clock on");
    return nullptr;
  }
  // Under the header's level number, where the board's subtitle is (hidden while the clock shows).
  // The clock is also the way to the settings while a timed level runs: a tap opens them, which
  // pauses it. Its touch area is a finger high, reaching past the pill above and below.
  constexpr ui::Vec2 kPill{400, 72};
  constexpr ui::Vec2 kTouch{440, Theme::Size::kMinTouchTarget};
  const float pillTop = Theme::Size::kTopBarHeight + 2;
  SceneObject* area = board->AddChild(ui::MakeImage("TimeCounter", {0, 0, 0, 0}));  // clear, but takes taps
  // Raises the touch area by half of its extra height, so the pill centred in it keeps its top at
  // pillTop. For a touch height of 120 the extra is 48: the area goes up 24 and the pill sits 24
  // below its top.
  ui::Pin(ui::RectOf(*area), {0.5f, 1}, kTouch, {0, -pillTop + (kTouch.y - kPill.y) / 2});
  area->AddComponent<ui::Button>();
  Korb::AddButtonSound(*area);
  area->GetComponent<ui::Button>()->onClick.AddListener(
      *area, [] { Korb::PopupOpeners::Get().ShowPopup(Korb::PopupIds::kSettings); });
  // AddPill lets pointers through, so a tap on the pill reaches the button on the area behind it.
  SceneObject& pill = challenge_views::AddPill(*area, "Pill", kPill, Palette::kSurfaceRaised);
  SceneObject* icon = pill.AddChild(Theme::MakeIcon("Icon", Theme::Icon::Stopwatch, Palette::kAccentBright, 48));
  ui::Pin(ui::RectOf(*icon), {0, 0.5f}, {48, 48}, {Theme::Spacing::kL - 8, 0});
  SceneObject* gear = pill.AddChild(Theme::MakeIcon("Gear", Theme::Icon::Settings, Palette::kTextSecondary, 40));
  ui::Pin(ui::RectOf(*gear), {1, 0.5f}, {40, 40}, {-Theme::Spacing::kL + 8, 0});
  // Put on the area itself, since the counter shows and hides its own object: that takes the pill,
  // the time and the touch area along together.
  auto& clock = area->AddComponent<TimeCounter>();
  // The text is a placeholder until the clock first updates its display.
  clock.timerText = &AddText(pill, "Time", "00:00", TextStyle::Heading, {0.5f, 0.5f}, {220, 72}, {0, 0},
                             Palette::kTextPrimary, ui::TextAlignment::MiddleCenter);
  clock.coveredWhileShown = board->Find("Title");
  // Starts hidden, which also keeps the clock idle: ResetTimer and TimerResume return early while
  // the panel is not shown, until TimerStart turns this object on.
  area->SetActive(false);
  return &clock;
}

}  // namespace Korb::Pintara
