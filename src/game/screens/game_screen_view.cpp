// The board screen: under the header bar (which shows the level's number), what is being played
// and the three counters, the board in all the height between, and the controls at the bottom.

#include <string>

#include "board/board_builder.hpp"
#include "board/color_blind_aid.hpp"
#include "board/game_grid.hpp"
#include "board/line_colors.hpp"
#include "core/sound/button_sound.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/flow/game_manager.hpp"
#include "game/screens/level_title.hpp"
#include "game/screens/screen_builders.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;
using Korb::Pintara::GameGrid;
using Korb::Pintara::GameManager;

constexpr float kSubtitleHeight = 60.0f;
constexpr float kCountersHeight = 150.0f;
constexpr float kControlsHeight = 150.0f;

// Directly under the screen, so each value reads as "GameScreen/<CAPTION>Value".
ui::Label* AddCounter(SceneObject& screen, const char* caption, float x, float top) {
  SceneObject* title = screen.AddChild(Theme::MakeText(std::string(caption) + "Caption", caption,
                                                       Theme::TextStyle::Small, Theme::Palette::kTextSecondary));
  ui::Pin(ui::RectOf(*title), {0.5f, 1.0f}, {300, 44}, {x, top - 22});
  SceneObject* value = screen.AddChild(Theme::MakeText(std::string(caption) + "Value", "0", Theme::TextStyle::Heading));
  ui::Pin(ui::RectOf(*value), {0.5f, 1.0f}, {300, 70}, {x, top - 64});
  return value->GetComponent<ui::Label>();
}

template <typename T, typename Call>
void OnClick(SceneObject& button, T& target, Call call) {
  button.GetComponent<ui::Button>()->onClick.AddListener(target, [&target, call] { call(target); });
}

}  // namespace

void BuildGameScreen(Korb::SceneParts& parts) {
  auto& screen = parts.AddScreen<Korb::Screen>("GameScreen", Korb::ScreenIds::kGame, Theme::Motion::kScreen);
  SceneObject& object = screen.Object();
  auto* game = parts.managers.GetComponent<GameManager>();  // not registered until the scene wakes
  const float margin = Theme::Spacing::kScreenMargin;

  // What is being played, under the header bar's level number.
  const float top = -Theme::Size::kTopBarHeight;
  SceneObject* title =
      object.AddChild(Theme::MakeText("Title", "", Theme::TextStyle::Caption, Theme::Palette::kTextSecondary));
  ui::Pin(ui::RectOf(*title), {0.5f, 1.0f}, {900, kSubtitleHeight}, {0, top + 6});
  auto& levelTitle = parts.managers.AddComponent<LevelTitle>();
  levelTitle.label = title->GetComponent<ui::Label>();

  const float countersTop = top - kSubtitleHeight - Theme::Spacing::kS;
  SceneObject* counters = object.AddChild(Theme::MakePanel("Counters"));
  ui::RectOf(*counters).SetAnchors({0, 1}, {1, 1});
  ui::RectOf(*counters).SetPivot({0.5f, 1});
  ui::RectOf(*counters).SetSizeDelta({-2 * margin, kCountersHeight});
  ui::RectOf(*counters).SetAnchoredPosition({0, countersTop});
  ui::Label* moves = AddCounter(object, "MOVES", -310, countersTop - 8);
  ui::Label* lines = AddCounter(object, "LINES", 0, countersTop - 8);
  ui::Label* fill = AddCounter(object, "FILL", 310, countersTop - 8);

  // The board takes the height between the counters and the controls; its cells are sized to it
  // when a level is set up.
  SceneObject* area = object.AddChild(ui::MakeRect("BoardArea"));
  const float boardTop = -countersTop + kCountersHeight + Theme::Spacing::kM;
  const float boardBottom = Theme::Spacing::kL + kControlsHeight + Theme::Spacing::kM;
  ui::Stretch(ui::RectOf(*area), 0, boardBottom, 0, boardTop);
  auto& boardGroup = area->AddComponent<ui::CanvasGroup>();
  Korb::Pintara::BoardOptions options;
  options.lineColors = Korb::Pintara::LoadLineColors(parts.contentDir + "/line_colors.json");
  options.colorBlindLineColors =
      Korb::Pintara::LoadLineColors(parts.contentDir + "/" + std::string(Korb::Pintara::ColorBlindAid::kPaletteFile));
  SceneObject* board = area->AddChild(Korb::Pintara::MakeBoard(options));
  for (const char* name : {"GridContainer", "Effects"}) {
    if (SceneObject* layer = board->Find(name)) ui::Stretch(ui::RectOf(*layer), margin, 0, margin, 0);
  }
  GameGrid* grid = Korb::Pintara::BoardGrid(*board);
  grid->moveAmountText = moves;
  grid->lineAmountText = lines;
  grid->fillAmountText = fill;
  grid->gameScreen = &boardGroup;

  // The controls: back one level, undo, start over, and a hint (showing the hints left).
  const float y = Theme::Spacing::kL;
  auto control = [&](const char* name, const char* text, float x) {
    SceneObject* button = object.AddChild(Theme::MakeSecondaryButton(name, text));
    ui::Pin(ui::RectOf(*button), {0.5f, 0.0f}, {230, kControlsHeight}, {x, y});
    return button;
  };
  SceneObject* previous = control("Previous", "PREV", -372);
  SceneObject* undo = control("Undo", "UNDO", -122);
  SceneObject* reset = control("Reset", "RESET", 128);
  // The bulb and the balance are one button: a tap spends a hint.
  SceneObject* hintButton = object.AddChild(Theme::MakeCard("Hint", Theme::Palette::kSurfaceSunken));
  hintButton->AddComponent<ui::Button>();
  Korb::AddButtonSound(*hintButton);
  ui::Pin(ui::RectOf(*hintButton), {0.5f, 0.0f}, {212, kControlsHeight}, {368, y});
  SceneObject* bulb = hintButton->AddChild(Theme::MakeIcon("Icon", Theme::Icon::Hint, Theme::Palette::kGold, 64));
  ui::Pin(ui::RectOf(*bulb), {0, 0.5f}, {64, 64}, {Theme::Spacing::kM, 0});
  SceneObject* hints = object.AddChild(Theme::MakeText("HINTSValue", "0", Theme::TextStyle::Heading));
  ui::Pin(ui::RectOf(*hints), {0.5f, 0.0f}, {110, kControlsHeight}, {400, y});
  grid->undoButton = undo->GetComponent<ui::Button>();

  if (game != nullptr) {
    game->gameGrid = grid;
    game->hintAmountText = hints->GetComponent<ui::Label>();
    game->lastLevelButton = previous->GetComponent<ui::Button>();
    OnClick(*previous, *game, [](GameManager& g) { g.LastLevel(); });
    OnClick(*hintButton, *game, [](GameManager& g) { g.ShowHint(); });
  }
  OnClick(*undo, *grid, [](GameGrid& g) { g.UndoLastMove(); });
  OnClick(*reset, *grid, [](GameGrid& g) { g.ResetBoard(); });
}

}  // namespace Korb::Pintara
