// The board's hot paths: one pointer move into a new cell (the drawing rules plus the redraw of the
// cell views that changed), whole headless frames of the board scene, idle and while drawing, one
// replayed command (a move into a new cell and the 12 frames of the 0.2 s the replay tool gives it),
// and setting a level up on the board, with the memory the board then holds per cell. On a 14 x 14
// level from the game and on 28 x 28, 40 x 40 and 64 x 64 boards of short U-shaped lines (the big
// boards show what grows with the cells that did not change).

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdint>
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

struct BenchLevel {
  const char* file;
  int side;
  int lines;
  int drawnLine;  // the line the benchmarks draw
};

// A 14 x 14 level with 12 pairs (line 5 is the longest path, 37 cells), and big boards whose drawn
// line sits in the middle.
constexpr BenchLevel kLevels[] = {
    {LUMORA_CONTENT_DIR "/../bench/data/board_14x14_12.level", 14, 12, 5},
    {LUMORA_CONTENT_DIR "/../bench/data/board_28x28.level", 28, 56, 26},
    {LUMORA_CONTENT_DIR "/../bench/data/board_40x40.level", 40, 100, 52},
    {LUMORA_CONTENT_DIR "/../bench/data/board_64x64.level", 64, 256, 132},
};

const BenchLevel& LevelOfSide(std::int64_t side) {
  for (const BenchLevel& level : kLevels) {
    if (level.side == side) return level;
  }
  return kLevels[0];
}

std::string ReadLevel(const char* path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Bytes the process has taken from the heap and holds now; 0 where the C library does not say.
std::size_t HeapInUse() {
#if defined(__GLIBC__)
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#else
  return 0;
#endif
}

// A board in a canvas on a 1080 x 1920 window; Load puts the level on it with every line but one
// complete and the other one just its end points.
struct BoardScene {
  // The level and its save outlive the engine: tearing the scene down lifts a pressed pointer, and
  // the board books that last move into them.
  std::shared_ptr<Korb::Pintara::LevelData> level;
  std::shared_ptr<Korb::Pintara::LevelSaveData> save = std::make_shared<Korb::Pintara::LevelSaveData>();
  std::unique_ptr<platform::HeadlessBackend> backend = platform::HeadlessBackend::WithNullRenderer({1080, 1920});
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(*backend);
  engine::SceneObject* canvas = nullptr;
  engine::SceneObject* board = nullptr;
  Korb::Pintara::GameGrid* grid = nullptr;
  std::vector<CellPos> path;  // the drawn line's solution

  explicit BoardScene(const BenchLevel& bench) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    canvas = engine->Runtime().ActiveScene().AddRoot(engine::ui::MakeCanvas("Canvas"));
    level = std::make_shared<Korb::Pintara::LevelData>(std::make_shared<const std::string>(ReadLevel(bench.file)),
                                                       "bench", 0);
    std::vector<std::vector<CellPos>> lines = level->LinePositions();
    path = lines[bench.drawnLine];
    lines[bench.drawnLine] = {path.front(), path.back()};
    save->placedLineSegments = lines;
    NewBoard();
    Load();
  }

  // A board of its own, without cell views yet (the pictures the last one drew stay made).
  void NewBoard() {
    if (board != nullptr) {
      engine::Destroy(board);
      engine->RunFrame();
    }
    board = canvas->AddChild(Korb::Pintara::MakeBoard({}));
    grid = Korb::Pintara::BoardGrid(*board);
    grid->Initialize();
    engine->RunFrame();
  }

  // The set-up as the game does it, up to the first frame that shows the board.
  void Load() {
    grid->SetupLevel(level, save);
    engine->RunFrame();
  }

  // False (and the benchmark fails) when the level is not the one asked for.
  bool Check(benchmark::State& state, const BenchLevel& bench) const {
    if (level->GridRows() == bench.side && grid->placedLines.size() == static_cast<std::size_t>(bench.lines)) {
      return true;
    }
    state.SkipWithError("unexpected level");
    return false;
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

void BM_PointerMoveIntoANewCell(benchmark::State& state) {
  const BenchLevel& bench = LevelOfSide(state.range(0));
  BoardScene scene(bench);
  if (!scene.Check(state, bench)) return;
  const std::size_t middle = scene.StartDrawing();
  const platform::Vec2 ahead = scene.Screen(scene.path[middle + 1]);
  const platform::Vec2 back = scene.Screen(scene.path[middle]);
  bool forward = true;
  // Each move enters a new cell: one step on along the path, then back over it (a retraction).
  for (auto _ : state) {
    scene.grid->HandleDrag(0, forward ? ahead : back);
    forward = !forward;
  }
}
BENCHMARK(BM_PointerMoveIntoANewCell)
    ->ArgName("side")
    ->Arg(14)
    ->Arg(28)
    ->Arg(40)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);

void BM_BoardFrameIdle(benchmark::State& state) {
  const BenchLevel& bench = LevelOfSide(state.range(0));
  BoardScene scene(bench);
  if (!scene.Check(state, bench)) return;
  for (auto _ : state) scene.engine->RunFrame();
}
BENCHMARK(BM_BoardFrameIdle)->ArgName("side")->Arg(14)->Arg(28)->Arg(40)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_BoardFrameWhileDrawing(benchmark::State& state) {
  const BenchLevel& bench = LevelOfSide(state.range(0));
  BoardScene scene(bench);
  if (!scene.Check(state, bench)) return;
  const std::size_t middle = scene.StartDrawing();
  const platform::Vec2 ahead = scene.Screen(scene.path[middle + 1]);
  const platform::Vec2 back = scene.Screen(scene.path[middle]);
  // The real route: pointer events through the canvas's routing.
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
BENCHMARK(BM_BoardFrameWhileDrawing)
    ->ArgName("side")
    ->Arg(14)
    ->Arg(28)
    ->Arg(40)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);

// What the board replay tool spends on one command: the pointer event and the 12 frames of 0.2 s.
void BM_ReplayedCommand(benchmark::State& state) {
  const BenchLevel& bench = LevelOfSide(state.range(0));
  BoardScene scene(bench);
  if (!scene.Check(state, bench)) return;
  const std::size_t middle = scene.StartDrawing();
  const platform::Vec2 ahead = scene.Screen(scene.path[middle + 1]);
  const platform::Vec2 back = scene.Screen(scene.path[middle]);
  // The real route: pointer events through the canvas's routing.
  scene.backend->InjectPointer(platform::InputEvent::Type::PointerDown, back.x, back.y);
  scene.engine->RunFrame();
  bool forward = true;
  for (auto _ : state) {
    const platform::Vec2 at = forward ? ahead : back;
    scene.backend->InjectPointer(platform::InputEvent::Type::PointerMove, at.x, at.y);
    for (int frame = 0; frame < 12; ++frame) scene.engine->RunFrame();
    forward = !forward;
  }
}
BENCHMARK(BM_ReplayedCommand)->ArgName("side")->Arg(14)->Arg(28)->Arg(40)->Arg(64)->Unit(benchmark::kMicrosecond);

// A level put on a board: a fresh one, whose cell views are made, laid out and drawn for the first
// time, and again on a board that showed it already (the views reused, as from level to level). The
// counters give the time per cell and, for the fresh board, the heap it holds afterwards per cell.
void BM_BoardSetUp(benchmark::State& state) {
  const BenchLevel& bench = LevelOfSide(state.range(0));
  const bool fresh = state.range(1) != 0;
  const double cells = static_cast<double>(bench.side) * bench.side;
  BoardScene scene(bench);
  if (!scene.Check(state, bench)) return;
  double heapBytes = 0.0;
  for (auto _ : state) {
    if (fresh) {
      state.PauseTiming();
      scene.NewBoard();
      const std::size_t before = HeapInUse();
      state.ResumeTiming();
      scene.Load();
      state.PauseTiming();
      heapBytes += static_cast<double>(HeapInUse() - before);
      state.ResumeTiming();
    } else {
      scene.Load();
    }
  }
  // Seconds per cell (shown with an SI prefix: 10u is 10 us).
  state.counters["per_cell"] =
      benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  if (fresh) state.counters["bytes_per_cell"] = heapBytes / static_cast<double>(state.iterations()) / cells;
}
BENCHMARK(BM_BoardSetUp)
    ->ArgNames({"side", "fresh"})
    ->ArgsProduct({{14, 40, 64}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
