// The board's hot paths: one pointer move into a new cell (the drawing rules plus the redraw of
// every cell view), and whole headless frames of the board scene, idle and while drawing.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "board/board_builder.hpp"
#include "board/game_grid.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/ui_builder.hpp"
#include "platform/headless/headless_backend.hpp"

namespace {

using Korb::Pintara::CellPos;

// A 14 x 14 level with 12 pairs; line 5 is the longest path (37 cells).
constexpr const char* kLevelFile = LUMORA_CONTENT_DIR "/../bench/data/board_14x14_12.level";
constexpr int kDrawnLine = 5;

std::string ReadLevel() {
  std::ifstream file(kLevelFile);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A board in a canvas on a 1080 x 1920 window, every line but one complete, the other half drawn.
struct BoardScene {
  // The level and its save outlive the engine: tearing the scene down lifts a pressed pointer, and
  // the board books that last move into them.
  std::shared_ptr<Korb::Pintara::LevelData> level;
  std::shared_ptr<Korb::Pintara::LevelSaveData> save = std::make_shared<Korb::Pintara::LevelSaveData>();
  std::unique_ptr<platform::HeadlessBackend> backend = platform::HeadlessBackend::WithNullRenderer({1080, 1920});
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(*backend);
  Korb::Pintara::GameGrid* grid = nullptr;
  std::vector<CellPos> path;  // the drawn line's solution

  BoardScene() {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    auto canvas = engine::ui::MakeCanvas("Canvas");
    engine::SceneObject* board = canvas->AddChild(Korb::Pintara::MakeBoard({}));
    engine->GetWorld().ActiveScene().AddRoot(std::move(canvas));
    grid = Korb::Pintara::BoardGrid(*board);
    grid->Initialize();
    level = std::make_shared<Korb::Pintara::LevelData>(std::make_shared<const std::string>(ReadLevel()), "bench", 0);
    std::vector<std::vector<CellPos>> lines = level->LinePositions();
    path = lines[kDrawnLine];
    lines[kDrawnLine] = {path.front(), path.back()};
    save->placedLineSegments = lines;
    grid->SetupLevel(level, save);
    engine->RunFrame();
  }

  [[nodiscard]] platform::Vec2 Screen(const CellPos& cell) const { return grid->CellCenterScreen(cell); }

  // Presses the drawn line's end point and draws it up to the middle of its solution.
  std::size_t StartDrawing() {
    grid->HandlePointerDown(0, Screen(path.front()));
    const std::size_t middle = path.size() / 2;
    for (std::size_t i = 1; i <= middle; ++i) grid->HandleDrag(0, Screen(path[i]));
    return middle;
  }
};

void BM_PointerMoveIntoANewCell14x14(benchmark::State& state) {
  BoardScene scene;
  const std::size_t middle = scene.StartDrawing();
  const platform::Vec2 ahead = scene.Screen(scene.path[middle + 1]);
  const platform::Vec2 back = scene.Screen(scene.path[middle]);
  bool forward = true;
  // Each move enters a new cell: one step on along the path, then back over it (a retraction).
  for (auto _ : state) {
    scene.grid->HandleDrag(0, forward ? ahead : back);
    forward = !forward;
  }
  if (scene.level->GridRows() != 14 || scene.grid->placedLines.size() != 12) state.SkipWithError("unexpected level");
}
BENCHMARK(BM_PointerMoveIntoANewCell14x14)->Unit(benchmark::kMicrosecond);

void BM_BoardFrameIdle14x14(benchmark::State& state) {
  BoardScene scene;
  for (auto _ : state) scene.engine->RunFrame();
}
BENCHMARK(BM_BoardFrameIdle14x14)->Unit(benchmark::kMicrosecond);

void BM_BoardFrameWhileDrawing14x14(benchmark::State& state) {
  BoardScene scene;
  const std::size_t middle = scene.StartDrawing();
  const platform::Vec2 ahead = scene.Screen(scene.path[middle + 1]);
  const platform::Vec2 back = scene.Screen(scene.path[middle]);
  // The real route: a pointer event through the canvas's routing every frame.
  scene.backend->InjectPointer(platform::InputEvent::Type::PointerDown, back.x, back.y);
  scene.engine->RunFrame();
  bool forward = true;
  for (auto _ : state) {
    const platform::Vec2 at = forward ? ahead : back;
    scene.backend->InjectPointer(platform::InputEvent::Type::PointerMove, at.x, at.y);
    scene.engine->RunFrame();
    forward = !forward;
  }
}
BENCHMARK(BM_BoardFrameWhileDrawing14x14)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
