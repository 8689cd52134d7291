// The rows of the menu lists: a pack of the bundles screen and a level of a pack's level list.

#include "game/screens/list_rows.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/screens/level_list_item.hpp"
#include "game/screens/pack_list_item.hpp"
#include "game/screens/view_helpers.hpp"
#include "ui/theme/theme_builders.hpp"

namespace Korb::Pintara::views {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;

// The same width as the columns in both list screens; changing it here alone would leave the rows
// narrower or wider than their column.
constexpr float kRowWidth = 984.0f;

// One pack: name and description on the left, progress or lock on the right.
std::shared_ptr<SceneObject> MakePackRow() {
  // The name and description start empty, and the item gets a handle to each part it fills or
  // switches. A new part needs its handle set here, or the item cannot reach it.
  constexpr float kRowHeight = 220.0f;
  auto row = Theme::MakeCard("PackRow", Theme::Palette::kSurfaceRaised);
  row->AddComponent<ui::Button>();
  ui::Centre(ui::RectOf(*row), {kRowWidth, kRowHeight});
  auto& item = row->AddComponent<PackListItem>();
  const float pad = Theme::Spacing::kL;

  SceneObject* name = row->AddChild(Theme::MakeText("Name", "", Theme::TextStyle::Heading));
  Aligned(*name, ui::TextAlignment::MiddleLeft);
  // Measured down from the card's top, the name takes pad - 6 to pad + 74 and the description
  // starts at pad + 78, so 4 units separate them.
  ui::Pin(ui::RectOf(*name), {0, 1}, {560, 80}, {pad, -pad + 6});
  item.nameText = &LabelOf(*name);
  SceneObject* description =
      row->AddChild(Theme::MakeText("Description", "", Theme::TextStyle::Caption, Theme::Palette::kTextSecondary));
  Aligned(*description, ui::TextAlignment::UpperLeft);
  ui::Pin(ui::RectOf(*description), {0, 1}, {560, 90}, {pad, -pad - 78});
  item.descriptionText = &LabelOf(*description);

  // Open: the progress bar over "c / n".
  SceneObject* bar = row->AddChild(Theme::MakeProgressBar("Progress", Theme::Palette::kSuccess));
  // The bar sits above the row's middle and its text below it, both 300 wide and ending at the
  // same right margin.
  ui::Pin(ui::RectOf(*bar), {1, 0.5f}, {300, Theme::Size::kBarHeight}, {-pad, 24});
  item.progressBarContainer = bar->GetComponent<Korb::ProgressBar>();
  SceneObject* progress =
      row->AddChild(Theme::MakeText("ProgressText", "", Theme::TextStyle::Caption, Theme::Palette::kTextSecondary));
  Aligned(*progress, ui::TextAlignment::MiddleRight);
  ui::Pin(ui::RectOf(*progress), {1, 0.5f}, {300, 60}, {-pad, -30});
  item.progressText = &LabelOf(*progress);

  // Locked: a lock, and by stars "Collect n " with a star.
  SceneObject* locked = row->AddChild(ui::MakeRect("Locked"));
  // Covers the same right-hand area as the progress bar and its text, so showing both groups at
  // once would draw one over the other.
  ui::Pin(ui::RectOf(*locked), {1, 0.5f}, {320, 170}, {-pad, 0});
  SceneObject* lock = locked->AddChild(Theme::MakeIcon("Lock", Theme::Icon::Lock, Theme::Palette::kLocked, 76));
  ui::Pin(ui::RectOf(*lock), {1, 1}, {76, 76}, {0, -6});
  item.lockedContainer = locked;
  // A group of its own inside the locked one, so the star line can be hidden while the lock stays.
  SceneObject* byStars = locked->AddChild(ui::MakeRect("StarsLocked"));
  ui::Pin(ui::RectOf(*byStars), {1, 0}, {320, 60}, {0, 6});
  SceneObject* star = byStars->AddChild(Theme::MakeIcon("Star", Theme::Icon::Star, Theme::Palette::kGold, 44));
  ui::Pin(ui::RectOf(*star), {1, 0.5f}, {44, 44});
  SceneObject* collect =
      byStars->AddChild(Theme::MakeText("StarAmount", "", Theme::TextStyle::Caption, Theme::Palette::kTextSecondary));
  Aligned(*collect, ui::TextAlignment::MiddleRight);
  // The star takes the last 44 units on the right; an offset of 50 leaves a gap of 6, and 270 + 50
  // fills the group's width of 320.
  ui::Pin(ui::RectOf(*collect), {1, 0.5f}, {270, 60}, {-50, 0});
  item.starsLockedContainer = byStars;
  item.starAmountText = &LabelOf(*collect);
  return row;
}

std::shared_ptr<SceneObject> MakeLevelRow() {
  constexpr float kRowHeight = 148.0f;
  auto row = Theme::MakeCard("LevelRow", Theme::Palette::kSurfaceRaised);
  // The button sits on the root, so the whole card takes the tap and not just the state icon.
  row->AddComponent<ui::Button>();
  ui::Centre(ui::RectOf(*row), {kRowWidth, kRowHeight});
  auto& item = row->AddComponent<LevelListItem>();
  const float pad = Theme::Spacing::kL;

  SceneObject* caption =
      row->AddChild(Theme::MakeText("Caption", "LEVEL", Theme::TextStyle::Small, Theme::Palette::kTextSecondary));
  Aligned(*caption, ui::TextAlignment::MiddleLeft);
  ui::Pin(ui::RectOf(*caption), {0, 0.5f}, {200, 40}, {pad, 30});
  SceneObject* number = row->AddChild(Theme::MakeText("Number", "", Theme::TextStyle::Heading));
  Aligned(*number, ui::TextAlignment::MiddleLeft);
  ui::Pin(ui::RectOf(*number), {0, 0.5f}, {300, 70}, {pad, -16});
  item.levelNumberText = &LabelOf(*number);
  // These replace the item's plain white defaults. HideAllIcons applies the first on each Setup,
  // and SetLocked then puts the second over it.
  item.numberColor = Theme::Palette::kTextPrimary;
  item.lockedNumberColor = Theme::Palette::kTextDisabled;

  SceneObject* gift = row->AddChild(Theme::MakeIcon("Gift", Theme::Icon::Gift, Theme::Palette::kGold, 64));
  // Stands clear of the state icon, since both can show: the state's place ends 96 from the right
  // margin and the gift begins at 120.
  ui::Pin(ui::RectOf(*gift), {1, 0.5f}, {64, 64}, {-pad - 120, 0});
  item.GiftImage = gift;

  constexpr float kState = 96.0f;
  // The star, check and lock share one place, as LevelListItem shows one state at a time. Each is
  // 72 wide and moved in by 12, which centres it in the 96 that the play disc fills.
  auto state = [&](const char* name, Theme::Icon icon, platform::Rgba color) {
    SceneObject* picture = row->AddChild(Theme::MakeIcon(name, icon, color, kState * 0.75f));
    ui::Pin(ui::RectOf(*picture), {1, 0.5f}, {kState * 0.75f, kState * 0.75f}, {-pad - kState * 0.125f, 0});
    return picture;
  };
  item.starIcon = state("Star", Theme::Icon::Star, Theme::Palette::kGold);
  item.completeIcon = state("Complete", Theme::Icon::Check, Theme::Palette::kSuccess);
  item.lockedIcon = state("Locked", Theme::Icon::Lock, Theme::Palette::kLocked);
  // The next level to play stands out: a blue disc with a white play mark.
  SceneObject* play = row->AddChild(ui::MakeImage("Play", Theme::Palette::kAccent, Theme::ThemeArt::Get().disc));
  // The disc would otherwise take taps meant for the row's button beneath it.
  play->GetComponent<ui::Graphic>()->SetRaycastTarget(false);
  ui::Pin(ui::RectOf(*play), {1, 0.5f}, {kState, kState}, {-pad, 0});
  SceneObject* mark = play->AddChild(Theme::MakeIcon("Icon", Theme::Icon::Play, Theme::Palette::kTextOnAccent, 44));
  ui::Centre(ui::RectOf(*mark), {44, 44}, {3, 4});
  item.playIcon = play;
  return row;
}

}  // namespace Korb::Pintara::views
