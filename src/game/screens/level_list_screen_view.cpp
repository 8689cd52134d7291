// The level list: the pack's name over a clipped scroll view of level rows, each a card with the
// level's number and one state icon (gold star, green check, slate lock, or the blue play disc),
// and a gift on every eighth level.

#include "engine/ui/button.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "game/screens/level_list_screen.hpp"
#include "game/screens/list_rows.hpp"
#include "game/screens/screen_builders.hpp"
#include "game/screens/view_helpers.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;

constexpr float kRowWidth = 984.0f;
// Room for the two texts below the bar: the name runs from 20 to 120 and the hint from 120 to 170,
// which leaves 30 before the list.
constexpr float kHeaderHeight = 200.0f;

}  // namespace

// Builds the objects first, then hands them to the screen. UpdateList needs both the container and
// the scroll view, and without either one it logs an error and shows no levels.
void BuildLevelListScreen(Korb::SceneParts& parts) {
  auto& screen =
      parts.AddScreen<LevelListScreen>("LevelListScreen", Korb::ScreenIds::kPackLevels, Theme::Motion::kScreen);
  SceneObject& object = screen.Object();
  const float top = Theme::Size::kTopBarHeight;

  SceneObject* name = object.AddChild(Theme::MakeText("PackName", "", Theme::TextStyle::Title));
  ui::Pin(ui::RectOf(*name), {0.5f, 1}, {880, 100}, {0, -top - 20});
  screen.packNameText = &views::LabelOf(*name);
  SceneObject* hint = object.AddChild(
      Theme::MakeText("Hint", "Pick a level to play", Theme::TextStyle::Caption, Theme::Palette::kTextSecondary));
  ui::Pin(ui::RectOf(*hint), {0.5f, 1}, {880, 50}, {0, -top - 120});

  // A fully transparent image, there so that drags in the gaps between rows still reach the scroll
  // view.
  SceneObject* viewport = object.AddChild(ui::MakeImage("LevelList", {0, 0, 0, 0}));
  ui::Stretch(ui::RectOf(*viewport), 0, 0, 0, top + kHeaderHeight);
  viewport->AddComponent<ui::RectMask>();
  auto& scroll = viewport->AddComponent<ui::ScrollRect>();
  SceneObject* content = viewport->AddChild(ui::MakeRect("Levels"));
  // Starts with no height and hangs from the viewport's top; the fitter below sets the height from
  // the layout.
  ui::Pin(ui::RectOf(*content), {0.5f, 1}, {kRowWidth, 0});
  auto& layout = content->AddComponent<ui::VerticalLayoutGroup>();
  // Rows keep the width they were built with, 984, instead of being resized by the layout.
  layout.SetControlChildWidth(false);
  layout.SetChildAlignment(ui::LayoutAlignment::UpperCenter);
  layout.SetSpacing(Theme::Spacing::kS);
  layout.SetPadding({0, 0, Theme::Spacing::kS, Theme::Spacing::kXl});
  content->AddComponent<ui::ContentSizeFitter>().SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
  scroll.content = &ui::RectOf(*content);

  screen.levelListContainer = &ui::RectOf(*content);
  screen.levelListScrollRect = &scroll;
  // The list handler makes its rows from this template, so it must be set before the first pack is
  // announced.
  screen.levelListItemTemplate = engine::Template("LevelRow", views::MakeLevelRow);
}

}  // namespace Korb::Pintara
