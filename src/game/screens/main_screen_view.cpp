// The home screen: the game's name, the slot of the rank badge, the level card (the next level of
// the main pack, its progress and PLAY), the entries of the modes the game has, the streak labels
// and the settings gear, in a column whose gaps take a taller phone's extra height.

#include "engine/ui/button.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "game/rank/rank_view.hpp"
#include "game/screens/home_entries.hpp"
#include "game/screens/home_screen_link.hpp"
#include "game/screens/main_screen.hpp"
#include "game/screens/puzzle_streaks.hpp"
#include "game/screens/screen_builders.hpp"
#include "game/screens/view_helpers.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"
#include "ui/widgets/progress_bar.hpp"
#include "ui/widgets/scale_column_to_fit.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;
using views::Element;

constexpr float kCardHeight = 600.0f;

// The next main level, how far the pack is done, and PLAY.
SceneObject& BuildLevelCard(SceneObject& column, MainScreen& screen, Korb::ScreenManager& screens) {
  SceneObject* card = column.AddChild(Theme::MakePanel("LevelCard"));
  Element(*card, kCardHeight, 0, 520);
  const float pad = Theme::Spacing::kPanelPadding;
  SceneObject* caption =
      card->AddChild(Theme::MakeText("Caption", "CLASSIC", Theme::TextStyle::Caption, Theme::Palette::kTextSecondary));
  ui::Pin(ui::RectOf(*caption), {0.5f, 1}, {800, 50}, {0, -pad});
  SceneObject* level = card->AddChild(Theme::MakeText("Level", "LEVEL 1", Theme::TextStyle::Display));
  ui::Pin(ui::RectOf(*level), {0.5f, 1}, {860, 130}, {0, -pad - 50});
  screens.totalLevelProgression = &views::LabelOf(*level);

  SceneObject* bar = card->AddChild(Theme::MakeProgressBar("Progress"));
  ui::Pin(ui::RectOf(*bar), {0.5f, 1}, {560, Theme::Size::kBarHeight}, {-90, -pad - 224});
  screen.mainPackProgress = bar->GetComponent<Korb::ProgressBar>();
  SceneObject* count =
      card->AddChild(Theme::MakeText("Count", "0 / 0", Theme::TextStyle::Caption, Theme::Palette::kTextSecondary));
  views::Aligned(*count, ui::TextAlignment::MiddleRight);
  ui::Pin(ui::RectOf(*count), {0.5f, 1}, {220, 60}, {330, -pad - 208});
  screen.mainPackProgressText = &views::LabelOf(*count);

  SceneObject* play = card->AddChild(Theme::MakePrimaryButton("Play", "PLAY"));
  ui::Pin(ui::RectOf(*play), {0.5f, 0}, {Theme::Size::kButtonWidth, Theme::Size::kButtonHeight}, {0, pad});
  SceneObject* playIcon = play->AddChild(Theme::MakeIcon("Icon", Theme::Icon::Play, Theme::Palette::kTextOnAccent, 56));
  ui::Centre(ui::RectOf(*playIcon), {56, 56}, {-90, Theme::Shadow::kButtonLip * 0.5f});
  ui::Stretch(ui::RectOf(*play->Find("Label")), 100, Theme::Shadow::kButtonLip, 0, 0);
  views::OnClick(*play, screen, [](MainScreen& s) { s.Continue(); });
  return *card;
}

// Four labels side by side: what each streak is, over its count.
PuzzleStreaks& BuildStreaks(SceneObject& column, SceneObject& managers) {
  SceneObject* row = column.AddChild(ui::MakeRect("Streaks"));
  Element(*row, 150, 0, 0);
  auto& streaks = managers.AddComponent<PuzzleStreaks>();
  // A caption (what the streak is) over its count, on the left or the right half.
  auto add = [&](const char* name, float x, bool count) {
    SceneObject* label =
        row->AddChild(Theme::MakeText(name, "", count ? Theme::TextStyle::Body : Theme::TextStyle::Caption,
                                      count ? Theme::Palette::kGold : Theme::Palette::kTextSecondary));
    ui::Pin(ui::RectOf(*label), {0.5f, 1}, {440, count ? 100.0f : 50.0f}, {x, count ? -50.0f : 0.0f});
    return &views::LabelOf(*label);
  };
  streaks.streak = add("Streak", -240, false);
  streaks.streakText = add("StreakCount", -240, true);
  streaks.bestStreak = add("BestStreak", 240, false);
  streaks.bestStreakText = add("BestStreakCount", 240, true);
  return streaks;
}

}  // namespace

void BuildMainScreen(Korb::SceneParts& parts) {
  auto& screen = parts.AddScreen<MainScreen>("MainScreen", Korb::ScreenIds::kMain, Theme::Motion::kScreen);
  SceneObject& object = screen.Object();

  SceneObject* column = object.AddChild(ui::MakeRect("Column"));
  ui::Stretch(ui::RectOf(*column));
  auto& layout = column->AddComponent<ui::VerticalLayoutGroup>();
  const float margin = Theme::Spacing::kScreenMargin;
  layout.SetPadding({margin, margin, Theme::Size::kTopBarHeight + Theme::Spacing::kM, Theme::Spacing::kXl});
  layout.SetSpacing(Theme::Spacing::kM);
  // A short free height (a notch, a home bar and a banner's room on a 16:9 phone) scales it down.
  column->AddComponent<Korb::ScaleColumnToFit>();

  Element(*column->AddChild(Theme::MakeText("Logo", "LUMORA", Theme::TextStyle::Display)), 140, 0, 110);
  Element(*column->AddChild(Theme::MakeText("Tagline", "Join the dots. Fill the board.", Theme::TextStyle::Body,
                                            Theme::Palette::kTextSecondary)),
          60);
  // The player's IQ rank: its badge and name, a tap away from the list of every rank.
  SceneObject* rankSlot = column->AddChild(ui::MakeRect("RankSlot"));
  Element(*rankSlot, 260, 0, 140);
  ui::Stretch(ui::RectOf(*rankSlot->AddChild(MakeRankView())));
  Element(*column->AddChild(ui::MakeRect("SpaceAbove")), 0, 1);
  BuildLevelCard(*column, screen, parts.screens);
  Element(*column->AddChild(ui::MakeRect("Gap")), Theme::Spacing::kS);

  // The modes' entries: the classic game's two here, the other features' from their Install.
  SceneObject* entriesArea = column->AddChild(ui::MakeRect("Entries"));
  Element(*entriesArea, 0);
  auto& entries = entriesArea->AddComponent<HomeEntries>();
  entries.Add({"Levels", Theme::Icon::Grid, "Level List", "Every level of the classic pack",
               [&screen] { screen.MainPackLevels(); }});
  entries.Add({"FreePlay", Theme::Icon::Stack, "Free Play", "Packs in bundles, at your pace",
               [&screen] { screen.CareerMode(); }});

  PuzzleStreaks& streaks = BuildStreaks(*column, parts.managers);
  Element(*column->AddChild(ui::MakeRect("SpaceBelow")), 0, 0.5f);
  parts.managers.AddComponent<HomeScreenLink>().streaks = &streaks;

  // The gear sits where the back button is on the other screens (the header bar leaves it free here).
  SceneObject* gear = object.AddChild(Theme::MakeIconButton("Settings", Theme::Icon::Settings));
  ui::Pin(ui::RectOf(*gear), {0, 1}, {Theme::Size::kIconButton, Theme::Size::kIconButton},
          {Theme::Spacing::kL, -(Theme::Size::kTopBarHeight - Theme::Size::kIconButton) * 0.5f});
  gear->GetComponent<ui::Button>()->onClick.AddListener(
      screen, [] { Korb::PopupOpeners::Get().ShowPopup(Korb::PopupIds::kSettings); });
}

}  // namespace Korb::Pintara
