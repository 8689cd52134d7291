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
#include "game/screens/level_list_item.hpp"
#include "game/screens/level_list_screen.hpp"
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
constexpr float kRowHeight = 148.0f;
constexpr float kHeaderHeight = 200.0f;

std::shared_ptr<SceneObject> MakeLevelRow() {
  auto row = Theme::MakeCard("LevelRow", Theme::Palette::kSurfaceRaised);
  row->AddComponent<ui::Button>();
  ui::Centre(ui::RectOf(*row), {kRowWidth, kRowHeight});
  auto& item = row->AddComponent<LevelListItem>();
  const float pad = Theme::Spacing::kL;

  SceneObject* caption =
      row->AddChild(Theme::MakeText("Caption", "LEVEL", Theme::TextStyle::Small, Theme::Palette::kTextSecondary));
  views::Aligned(*caption, ui::TextAlignment::MiddleLeft);
  ui::Pin(ui::RectOf(*caption), {0, 0.5f}, {200, 40}, {pad, 30});
  SceneObject* number = row->AddChild(Theme::MakeText("Number", "", Theme::TextStyle::Heading));
  views::Aligned(*number, ui::TextAlignment::MiddleLeft);
  ui::Pin(ui::RectOf(*number), {0, 0.5f}, {300, 70}, {pad, -16});
  item.levelNumberText = &views::LabelOf(*number);

  SceneObject* gift = row->AddChild(Theme::MakeIcon("Gift", Theme::Icon::Gift, Theme::Palette::kGold, 64));
  ui::Pin(ui::RectOf(*gift), {1, 0.5f}, {64, 64}, {-pad - 120, 0});
  item.GiftImage = gift;

  constexpr float kState = 96.0f;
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
  play->GetComponent<ui::Graphic>()->SetRaycastTarget(false);
  ui::Pin(ui::RectOf(*play), {1, 0.5f}, {kState, kState}, {-pad, 0});
  SceneObject* mark = play->AddChild(Theme::MakeIcon("Icon", Theme::Icon::Play, Theme::Palette::kTextOnAccent, 44));
  ui::Centre(ui::RectOf(*mark), {44, 44}, {3, 4});
  item.playIcon = play;
  return row;
}

}  // namespace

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

  SceneObject* viewport = object.AddChild(ui::MakeImage("LevelList", {0, 0, 0, 0}));
  ui::Stretch(ui::RectOf(*viewport), 0, 0, 0, top + kHeaderHeight);
  viewport->AddComponent<ui::RectMask>();
  auto& scroll = viewport->AddComponent<ui::ScrollRect>();
  SceneObject* content = viewport->AddChild(ui::MakeRect("Levels"));
  ui::Pin(ui::RectOf(*content), {0.5f, 1}, {kRowWidth, 0});
  auto& layout = content->AddComponent<ui::VerticalLayoutGroup>();
  layout.SetControlChildWidth(false);
  layout.SetChildAlignment(ui::LayoutAlignment::UpperCenter);
  layout.SetSpacing(Theme::Spacing::kS);
  layout.SetPadding({0, 0, Theme::Spacing::kS, Theme::Spacing::kXl});
  content->AddComponent<ui::ContentSizeFitter>().SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
  scroll.content = &ui::RectOf(*content);

  screen.levelListContainer = &ui::RectOf(*content);
  screen.levelListScrollRect = &scroll;
  screen.levelListItemTemplate = engine::Template("LevelRow", MakeLevelRow);
}

}  // namespace Korb::Pintara
