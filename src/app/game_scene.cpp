#include "app/game_scene.hpp"

#include "app/content_dir.hpp"
#include "app/sample_levels.hpp"
#include "board/board_builder.hpp"
#include "board/game_grid.hpp"
#include "board/line_colors.hpp"
#include "engine/core/scene.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/board_flow_events.hpp"
#include "game/game_event_manager.hpp"
#include "game/pack_catalog.hpp"

namespace app {
namespace {

namespace ui = engine::ui;
using Korb::Pintara::GameGrid;

constexpr platform::Rgba kBackground{0.05f, 0.06f, 0.09f, 1.0f};
constexpr platform::Rgba kText{0.92f, 0.93f, 0.96f, 1.0f};
constexpr platform::Rgba kCaption{0.54f, 0.58f, 0.68f, 1.0f};
constexpr platform::Rgba kButton{0.16f, 0.18f, 0.25f, 1.0f};
constexpr platform::Rgba kAccent{0.20f, 0.47f, 0.94f, 1.0f};

// The levels the sample shows: a 5 x 5, a tall 9 x 5, a shaped board with blocks, a blank outer ring.
constexpr const char* kSampleLevelIds[] = {"main_0001", "test_004", "h1_001", "test_006"};

// One counter above the board: a caption and the value label the board writes into.
ui::Label* AddCounter(engine::SceneObject& parent, const char* caption, float x) {
  engine::SceneObject* title = parent.AddChild(ui::MakeLabel(std::string(caption) + "Caption", caption, 32, kCaption));
  ui::Pin(ui::RectOf(*title), {0.5f, 1.0f}, {300, 50}, {x, -130});
  engine::SceneObject* value = parent.AddChild(ui::MakeLabel(std::string(caption) + "Value", "0", 56, kText));
  ui::Pin(ui::RectOf(*value), {0.5f, 1.0f}, {300, 70}, {x, -180});
  return value->GetComponent<ui::Label>();
}

ui::Button* AddButton(engine::SceneObject& parent, const char* name, const char* text, ui::Vec2 size, ui::Vec2 at,
                      platform::Rgba color = kButton) {
  engine::SceneObject* button = parent.AddChild(ui::MakeButton(name, text, 46, color, kText));
  ui::Pin(ui::RectOf(*button), {0.5f, 0.0f}, size, at);
  return button->GetComponent<ui::Button>();
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
  engine::SceneObject* bus = scene.CreateObject("GameEventManager");
  bus->AddComponent<Korb::Pintara::GameEventManager>();
  bus->AddComponent<Korb::Pintara::BoardFlowEvents>();

  const std::string content = ContentDir();
  std::vector<std::string> problems;
  const Korb::Pintara::PackCatalog catalog = Korb::Pintara::PackCatalog::Load(content, problems);
  for (const std::string& problem : problems) engine::Log::Warning("[Content] {}", problem);

  auto canvas = ui::MakeCanvas("Canvas");
  ui::Stretch(ui::RectOf(*canvas->AddChild(ui::MakeImage("Background", kBackground))));

  engine::SceneObject* screen = canvas->AddChild(ui::MakeRect("GameScreen"));
  ui::Stretch(ui::RectOf(*screen));
  auto& screenGroup = screen->AddComponent<ui::CanvasGroup>();

  engine::SceneObject* title = screen->AddChild(ui::MakeLabel("Title", "SAMPLE 1", 64, kText));
  title->GetComponent<ui::Label>()->SetBold(true);
  ui::Pin(ui::RectOf(*title), {0.5f, 1.0f}, {1000, 100}, {0, -20});
  ui::Label* moves = AddCounter(*screen, "MOVES", -320);
  ui::Label* lines = AddCounter(*screen, "LINES", 0);
  ui::Label* fill = AddCounter(*screen, "FILL", 320);

  // Between the counters (260 units from the top) and the controls (220 from the bottom); a tall
  // level is at most 1.3 container widths high.
  Korb::Pintara::BoardOptions options;
  options.containerSize = {1000, 1400};
  options.containerPosition = {0, -40};
  options.widthMargin = 40.0f;
  options.lineColors = Korb::Pintara::LoadLineColors(content + "/line_colors.json");
  engine::SceneObject* board = screen->AddChild(Korb::Pintara::MakeBoard(options));
  GameGrid* grid = Korb::Pintara::BoardGrid(*board);
  grid->moveAmountText = moves;
  grid->lineAmountText = lines;
  grid->fillAmountText = fill;
  grid->gameScreen = &screenGroup;

  engine::Handle<GameGrid> gridHandle = grid;
  ui::Button* undo = AddButton(*screen, "Undo", "UNDO", {200, 110}, {-380, 70});
  undo->onClick.AddListener([gridHandle] {
    if (GameGrid* g = gridHandle.Get()) g->UndoLastMove();
  });
  grid->undoButton = undo;
  AddButton(*screen, "Reset", "RESET", {200, 110}, {-160, 70})->onClick.AddListener([gridHandle] {
    if (GameGrid* g = gridHandle.Get()) g->ResetBoard();
  });

  engine::SceneObject* samplesObject = scene.CreateObject("SampleLevels");
  auto& samples = samplesObject->AddComponent<SampleLevels>();
  samples.grid = grid;
  samples.title = title->GetComponent<ui::Label>();
  for (const char* id : kSampleLevelIds) {
    if (auto level = catalog.FindLevel(id)) {
      samples.levels.push_back(std::move(level));
    } else {
      engine::Log::Warning("[Content] The sample level {} is missing from {}", id, content);
    }
  }
  engine::Handle<SampleLevels> samplesHandle = &samples;
  for (std::size_t i = 0; i < samples.levels.size(); ++i) {
    const std::string label = std::to_string(i + 1);
    AddButton(*screen, ("Sample" + label).c_str(), label.c_str(), {100, 110},
              {60.0f + static_cast<float>(i) * 120.0f, 70})
        ->onClick.AddListener([samplesHandle, i] {
          if (SampleLevels* s = samplesHandle.Get()) s->Show(i);
        });
  }

  // Shown over the faded game screen once a level is solved.
  engine::SceneObject* panel = canvas->AddChild(ui::MakeImage("SolvedPanel", {0.10f, 0.12f, 0.18f, 0.96f}));
  ui::Centre(ui::RectOf(*panel), {860, 560});
  engine::SceneObject* solved = panel->AddChild(ui::MakeLabel("Text", "SOLVED", 64, kText));
  ui::Pin(ui::RectOf(*solved), {0.5f, 1.0f}, {800, 260}, {0, -40});
  ui::Button* next = AddButton(*panel, "Next", "NEXT", {400, 140}, {0, 70}, kAccent);
  next->onClick.AddListener([samplesHandle] {
    if (SampleLevels* s = samplesHandle.Get()) s->ShowNext();
  });
  panel->SetActive(false);
  samples.solvedPanel = panel;
  samples.solvedText = solved->GetComponent<ui::Label>();

  scene.AddRoot(std::move(canvas));
}

}  // namespace app
