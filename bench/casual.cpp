// The casual mode in the real game scene, headless, drawn into a renderer that draws nothing.
// - BM_CasualFrameWhileDrawing: one whole frame of the game while a 300-point stroke is drawn on,
//   the pointer moving on by a point's spacing each frame: the drawing controller's swept test
//   (against 7 pairs' dots, 6 connected lines and 30 walls), the line's new point with its ribbon
//   and collider, its mesh, and the frame around it (bar: 0.5 ms median). The stroke is put back
//   to 300 points (untimed) every 50 frames.
// - BM_CasualPointOnALineOf/N: what one new point of an N-point line costs the line (its renderer,
//   its ribbon, its collider's points), beside BM_ColliderRewriteOf/N, the collider handed the same
//   2N corners alone (a copy and a pass for its box): that rewrite is the only part that grows
//   with the line.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "app/scenes.hpp"
#include "casual/flow/game_manger_special.hpp"
#include "casual/flow/line_creator.hpp"
#include "casual/level/level_manager.hpp"
#include "casual/world/m_line.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/world2d/camera2d.hpp"
#include "engine/world2d/polygon_collider2d.hpp"
#include "game/flow/game_manager.hpp"
#include "platform/headless/headless_backend.hpp"

namespace {

namespace w2 = engine::world2d;
using Korb::Casual::CasualLevelData;
using Type = platform::InputEvent::Type;

constexpr std::size_t kStrokePoints = 300;
constexpr float kSpacing = 0.11f;  // just over the line's 0.1 spacing: every move is a point

// The long stroke's point at step i: a snake over the lower half of the field, turning back at its sides.
w2::Vec2 SnakePoint(std::size_t i) {
  const float t = static_cast<float>(i) * kSpacing;
  const float row = std::floor(t / 16.0f);
  const float along = t - row * 16.0f;
  const float x = (static_cast<int>(row) % 2 == 0 ? along : 16.0f - along) - 8.0f;
  return {x, -1.0f - row * 1.1f};
}

// A 20 × 34 field: six pairs joined across its top half, Cyan's dots far apart below them, and a
// column of walls at the right edge.
CasualLevelData BenchLevel() {
  CasualLevelData level;
  level.id = "bench";
  level.name = "Bench";
  level.bounds = {{-10, -17}, {10, 17}};
  level.ground = {level.bounds};
  const char* names[] = {"Red", "Yellow", "Green", "Orange", "Blue", "Pink"};
  for (int i = 0; i < 6; ++i) {
    const float y = 15.0f - static_cast<float>(i) * 2.4f;
    level.pairs.push_back({names[i], {0.9f, 0.3f, 0.3f, 1}, {-8, y}, {8, y}, 0.5f, 0.4f});
    level.solution.push_back({names[i], {{-8, y}, {8, y}}});
  }
  level.pairs.push_back({"Cyan", {0.2f, 0.8f, 0.9f, 1}, {-8.6f, -0.2f}, {-8.6f, -16.5f}, 0.3f, 0.3f});
  level.solution.push_back({"Cyan", {{-8.6f, -0.2f}, {-8.6f, -16.5f}}});
  for (int i = 0; i < 30; ++i) level.walls.push_back({{9.6f, 16.5f - static_cast<float>(i) * 1.1f}, {0.2f, 0.8f}});
  level.hint = level.solution.front();
  return level;
}

struct CasualScene {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "lumora-bench-casual";
  std::unique_ptr<platform::HeadlessBackend> backend = platform::HeadlessBackend::WithNullRenderer({1080, 1920});
  std::unique_ptr<engine::Engine> engine;
  Korb::Casual::LineCreator* drawing = nullptr;
  std::size_t next = 0;  // the next snake step

  CasualScene() {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::DataFolder::SetPath(folder);
    engine::Preferences::SetInt("IsFirstInstall", 1);  // no first-start flow: the home screen stays
    engine = std::make_unique<engine::Engine>(*backend);
    app::RegisterScenes(engine->Scenes());
    engine->Scenes().LoadScene(0);
    Frames(3);
    auto list = std::make_shared<Korb::Casual::LevelManager>();
    list->levels.emplace_back(std::make_shared<const CasualLevelData>(BenchLevel()));
    list->levels.emplace_back(std::make_shared<const CasualLevelData>(BenchLevel()));  // the last is never played
    engine::FindObjectOfType<Korb::Casual::GameMangerSpecial>(true)->levelManager = list;
    Korb::Pintara::GameManager::Instance()->PlayCasualLevel();
    Frames(30);
    drawing = engine::FindObjectOfType<Korb::Casual::LineCreator>();
    for (int i = 0; i < 6; ++i) {
      const float y = 15.0f - static_cast<float>(i) * 2.4f;
      Press(Type::PointerDown, {-8, y});
      for (int step = 0; step < 64; ++step) Press(Type::PointerMove, {-7.9f + static_cast<float>(step) * 0.25f, y});
      Press(Type::PointerMove, {8, y});
      Press(Type::PointerUp, {8, y});
    }
    if (drawing->numOfLine != 6) throw std::runtime_error("the six lines were not drawn");
    Restart();
  }
  ~CasualScene() {
    engine->Shutdown();
    engine.reset();
    engine::Preferences::Close();
    engine::DataFolder::SetPath({});
    std::filesystem::remove_all(folder);
  }
  void Frames(int count) const {
    for (int i = 0; i < count; ++i) engine->RunFrame();
  }
  void Press(Type type, w2::Vec2 world) const {
    const platform::Vec2 at = w2::Camera2D::Main()->WorldToScreen(world);
    backend->InjectPointer(type, at.x, at.y);
    engine->RunFrame();
  }
  // Cyan's stroke again from its dot, out along the snake to 300 points.
  void Restart() {
    if (drawing->is_drawing) Press(Type::PointerUp, SnakePoint(next));
    Press(Type::PointerDown, {-8.6f, -0.2f});
    Press(Type::PointerMove, {-8.6f, -1.0f});
    for (next = 0; drawing->activeLine->Points().size() < kStrokePoints; ++next)
      Press(Type::PointerMove, SnakePoint(next));
  }
};

void BM_CasualFrameWhileDrawing(benchmark::State& state) {
  CasualScene scene;
  int sinceRestart = 0;
  for (auto _ : state) {
    const platform::Vec2 at = w2::Camera2D::Main()->WorldToScreen(SnakePoint(scene.next++));
    const auto start = std::chrono::steady_clock::now();
    scene.backend->InjectPointer(Type::PointerMove, at.x, at.y);
    scene.engine->RunFrame();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (++sinceRestart == 50) {
      scene.Restart();
      sinceRestart = 0;
    }
  }
  if (!scene.drawing->is_drawing) state.SkipWithError("the stroke ended");
  state.counters["points"] = static_cast<double>(scene.drawing->activeLine->Points().size());
}
BENCHMARK(BM_CasualFrameWhileDrawing)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A line alone in a world, grown to N points; each iteration adds one (and every 50 the line is cut
// back to N points, untimed, by building it again).
struct LoneLine {
  std::unique_ptr<platform::HeadlessBackend> backend = platform::HeadlessBackend::WithNullRenderer({1080, 1920});
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(*backend);
  Korb::Casual::MLine* line = nullptr;
  std::size_t next = 0;

  explicit LoneLine(std::size_t points) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    Build(points);
  }
  void Build(std::size_t points) {
    if (line != nullptr) engine::Destroy(&line->Object());
    engine->RunFrame();
    line = engine::Instantiate(Korb::Casual::MLine::MakeTemplate())->GetComponent<Korb::Casual::MLine>();
    for (next = 0; next < points; ++next) line->Updateline(SnakePoint(next));
    (void)line->mlineRendrer->Mesh();
  }
};

void BM_CasualPointOnALineOf(benchmark::State& state) {
  const auto points = static_cast<std::size_t>(state.range(0));
  LoneLine lone(points);
  int since = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    lone.line->Updateline(SnakePoint(lone.next++));
    benchmark::DoNotOptimize(lone.line->mlineRendrer->Mesh().Pieces().data());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (++since == 50) {
      lone.Build(points);
      since = 0;
    }
  }
}
BENCHMARK(BM_CasualPointOnALineOf)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The rewrite alone: a polygon collider handed the 2N corners of an N-point ribbon.
void BM_ColliderRewriteOf(benchmark::State& state) {
  LoneLine lone(static_cast<std::size_t>(state.range(0)));
  const std::vector<w2::Vec2> corners(lone.line->polygon2DPoints.Points().begin(),
                                      lone.line->polygon2DPoints.Points().end());
  w2::PolygonCollider2D& collider = *lone.line->polygonCollider2D;
  for (auto _ : state) {
    collider.SetPoints(std::span<const w2::Vec2>(corners));
    benchmark::DoNotOptimize(collider.Points().data());
  }
}
BENCHMARK(BM_ColliderRewriteOf)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
