// One headless frame of a canvas shaped like the game board: 200 cells of 30 images each, most of
// them hidden (disabled graphics), drawn into a renderer that draws nothing.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_builder.hpp"
#include "platform/headless/headless_backend.hpp"

namespace {

constexpr int kCells = 200;
constexpr int kImagesPerCell = 30;
constexpr int kShownPerCell = 3;  // background, a path piece, a dot

// The engine is built from *backend, so backend must stay declared first: members are made in
// declaration order and destroyed in reverse, which keeps the backend alive as long as the engine.
// The other pointers are borrowed from the scene. The images vector is flat: image i of cell c
// sits at c * kImagesPerCell + i.
struct Board {
  std::unique_ptr<platform::HeadlessBackend> backend = platform::HeadlessBackend::WithNullRenderer({1080, 1920});
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(*backend);
  engine::ui::Canvas* canvas = nullptr;
  std::vector<engine::ui::LayoutRect*> cells;
  std::vector<engine::ui::Image*> images;

  Board() {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::SceneObject* root = engine->Runtime().ActiveScene().AddRoot(engine::ui::MakeCanvas("Canvas"));
    canvas = root->GetComponent<engine::ui::Canvas>();
    engine::SceneObject* grid = root->AddChild(engine::ui::MakeRect("Grid"));
    engine::ui::Centre(engine::ui::RectOf(*grid), {1000, 1000});
    for (int c = 0; c < kCells; ++c) {
      engine::SceneObject* cell = grid->AddChild(engine::ui::MakeRect("Cell"));
      engine::ui::LayoutRect& rect = engine::ui::RectOf(*cell);
      // Fourteen columns at a step of 71 leave a 1-unit gap between the 70-unit cells. Cell 100
      // lands in row 7, column 2, at (142, 497); the last row has only 4 cells.
      const int row = c / 14;
      const int col = c % 14;
      engine::ui::Pin(rect, {0, 0}, {70, 70}, {static_cast<float>(col) * 71, static_cast<float>(row) * 71});
      cells.push_back(&rect);
      for (int i = 0; i < kImagesPerCell; ++i) {
        engine::SceneObject* piece = cell->AddChild(engine::ui::MakeImage("Piece"));
        engine::ui::Stretch(engine::ui::RectOf(*piece), 4, 4, 4, 4);
        auto* image = piece->GetComponent<engine::ui::Image>();
        image->SetEnabled(i < kShownPerCell);
        images.push_back(image);
      }
    }
    // The first frame runs here, outside the timing loops of the benchmarks.
    engine->RunFrame();
  }
};

void BM_UiFrameIdle(benchmark::State& state) {
  Board board;
  for (auto _ : state) board.engine->RunFrame();
  state.counters["images"] = kCells * kImagesPerCell;
}
BENCHMARK(BM_UiFrameIdle)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_CanvasRenderIdle(benchmark::State& state) {
  Board board;
  platform::Renderer& renderer = board.backend->GetRenderer();
  // Rendering the canvas directly, not through RunFrame, keeps the rest of the engine's frame out
  // of the time.
  for (auto _ : state) {
    renderer.BeginFrame({});
    board.canvas->Render(renderer);
  }
}
BENCHMARK(BM_CanvasRenderIdle)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The board redraw after a move: a few pieces shown or hidden, one cell nudged (31 rectangles laid
// out again).
void BM_UiFrameAfterAMove(benchmark::State& state) {
  Board board;
  std::size_t step = 0;
  for (auto _ : state) {
    // Pieces 5 to 24 are toggled, clear of the three that start shown. As 20 divides 200, a cell
    // meets the same piece on every pass: step 7 shows image 7 * 30 + 12 = 222 and step 207 hides
    // it again.
    const std::size_t cell = step % kCells;
    engine::ui::Image* piece = board.images[cell * kImagesPerCell + 5 + step % 20];
    piece->SetEnabled(!piece->Enabled());
    engine::ui::LayoutRect* rect = board.cells[cell];
    rect->SetLocalScale(step % 2 == 0 ? 1.05f : 1.0f);
    board.engine->RunFrame();
    ++step;
  }
}
BENCHMARK(BM_UiFrameAfterAMove)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_UiRaycastIntoTheBoard(benchmark::State& state) {
  Board board;
  // The centre is read after the constructor's frame, and once, so the loop times only the
  // raycast.
  const engine::ui::Vec2 at = board.cells[100]->ScreenCenter();
  for (auto _ : state) benchmark::DoNotOptimize(engine::ui::Canvas::RaycastAll(at));
}
BENCHMARK(BM_UiRaycastIntoTheBoard)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
