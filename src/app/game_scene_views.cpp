/*
 * Builds the board screen and the loading cover under the canvas it is given. BuildGameScreen lays
 * out the title, counters, board and controls, then hands the grid the labels, canvas group and
 * undo button it works with. No click handler is attached here: the returned view carries raw
 * pointers to the buttons and labels so the caller can wire them.
 */
#include "app/game_scene_views.hpp"

#include "board/board_builder.hpp"
#include "board/game_grid.hpp"
#include "board/line_colors.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_builder.hpp"

namespace app {
namespace {

namespace ui = engine::ui;

constexpr platform::Rgba kBackground{0.05f, 0.06f, 0.09f, 1.0f};
constexpr platform::Rgba kText{0.92f, 0.93f, 0.96f, 1.0f};
constexpr platform::Rgba kCaption{0.54f, 0.58f, 0.68f, 1.0f};
constexpr platform::Rgba kButton{0.16f, 0.18f, 0.25f, 1.0f};

// A caption and the value label under it, pinned to the top (counters) or the bottom (hints).
ui::Label* AddCounter(engine::SceneObject& parent, const char* caption, ui::Vec2 anchor, float x, float y) {
  // The caption doubles as the object name prefix: "MOVES" yields "MOVESCaption" and "MOVESValue",
  // so changing the shown word also renames both objects.
  engine::SceneObject* title = parent.AddChild(ui::MakeLabel(std::string(caption) + "Caption", caption, 32, kCaption));
  ui::Pin(ui::RectOf(*title), anchor, {300, 50}, {x, y});
  engine::SceneObject* value = parent.AddChild(ui::MakeLabel(std::string(caption) + "Value", "0", 56, kText));
  // The value drops by the caption's height: with the caption at -130 it is pinned at -180.
  ui::Pin(ui::RectOf(*value), anchor, {300, 70}, {x, y - 50});
  return value->GetComponent<ui::Label>();
}

ui::Button* AddButton(engine::SceneObject& parent, const char* name, const char* text, ui::Vec2 size, ui::Vec2 at,
                      platform::Rgba color = kButton) {
  engine::SceneObject* button = parent.AddChild(ui::MakeButton(name, text, 46, color, kText));
  ui::Pin(ui::RectOf(*button), {0.5f, 0.0f}, size, at);
  return button->GetComponent<ui::Button>();
}

}  // namespace

GameScreenView BuildGameScreen(engine::SceneObject& canvas, const std::string& contentDir) {
  GameScreenView view;
  // Added before the screen object, so it draws behind everything on it.
  ui::Stretch(ui::RectOf(*canvas.AddChild(ui::MakeImage("Background", kBackground))));
  view.screen = canvas.AddChild(ui::MakeRect("GameScreen"));
  engine::SceneObject& screen = *view.screen;
  ui::Stretch(ui::RectOf(screen));
  auto& group = screen.AddComponent<ui::CanvasGroup>();

  engine::SceneObject* title = screen.AddChild(ui::MakeLabel("Title", "", 64, kText));
  view.title = title->GetComponent<ui::Label>();
  view.title->SetBold(true);
  ui::Pin(ui::RectOf(*title), {0.5f, 1.0f}, {1000, 100}, {0, -20});
  ui::Label* moves = AddCounter(screen, "MOVES", {0.5f, 1.0f}, -320, -130);
  ui::Label* lines = AddCounter(screen, "LINES", {0.5f, 1.0f}, 0, -130);
  ui::Label* fill = AddCounter(screen, "FILL", {0.5f, 1.0f}, 320, -130);

  // Between the counters (260 units from the top) and the controls (220 from the bottom); a tall
  // level is at most 1.3 container widths high.
  Korb::Pintara::BoardOptions options;
  // A level 1.3 widths high needs at most 1.3 * 1000 = 1300 units, which fits in 1400.
  options.containerSize = {1000, 1400};
  options.containerPosition = {0, -40};
  options.widthMargin = 40.0f;
  options.lineColors = Korb::Pintara::LoadLineColors(contentDir + "/line_colors.json");
  engine::SceneObject* board = screen.AddChild(Korb::Pintara::MakeBoard(options));
  view.grid = Korb::Pintara::BoardGrid(*board);
  view.grid->moveAmountText = moves;
  view.grid->lineAmountText = lines;
  view.grid->fillAmountText = fill;
  // This group sits on the screen object, so whatever the grid does to it reaches the title,
  // counters and buttons as well as the board.
  view.grid->gameScreen = &group;

  view.previous = AddButton(screen, "Previous", "PREV", {200, 110}, {-380, 70});
  view.undo = AddButton(screen, "Undo", "UNDO", {200, 110}, {-160, 70});
  view.reset = AddButton(screen, "Reset", "RESET", {200, 110}, {60, 70});
  view.hints = AddCounter(screen, "HINTS", {0.5f, 0.0f}, 330, 190);
  view.grid->undoButton = view.undo;
  return view;
}

// The image is opaque and has the board screen's own background colour, so once active it hides
// whatever was added to the canvas before it.
engine::SceneObject* BuildLoadingCover(engine::SceneObject& canvas) {
  engine::SceneObject* cover = canvas.AddChild(ui::MakeImage("FakeLoading", kBackground));
  ui::Stretch(ui::RectOf(*cover));
  engine::SceneObject* text = cover->AddChild(ui::MakeLabel("Text", "LOADING", 56, kCaption));
  ui::Centre(ui::RectOf(*text), {800, 100});
  cover->SetActive(false);
  return cover;
}

}  // namespace app
