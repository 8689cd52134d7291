// The 2D world under the casual mode: a level of 20 dots and 20 walls (40 colliders, with their
// sprites) and a 300-point stroke with its ribbon collider, on a 1080 x 1920 window.
// - BM_PointQuery: the top collider at a point (random points over the board, most of them inside
//   the stroke's bounds, so its 600-corner ribbon is tested each time).
// - BM_LineRemeshAfterOnePoint: the line renderer's pieces brought up to date after one point is
//   appended to the 300-point line; BM_CasualPointAppend adds what the casual line does with the
//   same point (its ribbon's two corners and the collider's points rewritten).
//   BM_LineRemeshAfterOnePointTapered: the same for a line whose width changes along it (redone whole).
// - BM_WorldFrameIdle / BM_WorldFrameWhileDrawing: whole headless frames, still and with a point
//   appended each frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/world2d/box_collider2d.hpp"
#include "engine/world2d/circle_collider2d.hpp"
#include "engine/world2d/line_renderer.hpp"
#include "engine/world2d/physics2d.hpp"
#include "engine/world2d/polygon_collider2d.hpp"
#include "engine/world2d/world_builder.hpp"
#include "platform/headless/headless_backend.hpp"

namespace {

namespace w2 = engine::world2d;
using w2::Vec2;

constexpr std::size_t kStrokePoints = 300;
constexpr float kHalfWidth = 0.15f;

// The point of the stroke at step i: a snake over the board, 0.1 units a step (the casual line's
// spacing), turning back at the sides.
Vec2 StrokePoint(std::size_t i) {
  const float t = static_cast<float>(i) * 0.1f;
  const float row = std::floor(t / 7.0f);
  const float along = t - row * 7.0f;
  const float x = (static_cast<int>(row) % 2 == 0 ? along : 7.0f - along) - 3.5f;
  return {x, -5.0f + row * 1.2f + 0.15f * std::sin(t * 3.0f)};
}

struct CasualLevel {
  std::unique_ptr<platform::HeadlessBackend> backend = platform::HeadlessBackend::WithNullRenderer({1080, 1920});
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(*backend);
  w2::LineRenderer* line = nullptr;
  w2::PolygonCollider2D* ribbon = nullptr;
  std::vector<Vec2> outline;  // the ribbon, as the casual line keeps it
  std::size_t next = 0;       // the next stroke step

  CasualLevel() {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::SceneObject* world = engine->Runtime().ActiveScene().AddRoot(w2::MakeWorldObject("World"));
    world->AddChild(w2::MakeCamera("Main Camera", 8.0f));
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-4.0f, 4.0f);
    std::uniform_real_distribution<float> y(-7.0f, 7.0f);
    for (int i = 0; i < 20; ++i) {
      engine::SceneObject* dot =
          world->AddChild(w2::MakeSprite("Dot", {x(random), y(random), 0}, {0.7f, 0.7f}, {0, 1, 1, 1}, nullptr, 2));
      auto& circle = dot->AddComponent<w2::CircleCollider2D>();
      circle.SetRadius(0.35f);
      circle.SetOrder(2);
    }
    for (int i = 0; i < 20; ++i) {
      engine::SceneObject* wall =
          world->AddChild(w2::MakeSprite("Wall", {x(random), y(random), 0}, {1.5f, 0.2f}, {1, 1, 1, 1}, nullptr, 1));
      wall->SetLocalRotation({0, 0, static_cast<float>(i * 17)});
      wall->SetTag("Boundry");
      auto& box = wall->AddComponent<w2::BoxCollider2D>();
      box.SetSize({1.5f, 0.2f});
      box.SetOrder(1);
    }
    w2::LineStyle style;
    style.startWidth = style.endWidth = 2 * kHalfWidth;
    engine::SceneObject* stroke = world->AddChild(w2::MakeLine("LineCyan", style));
    stroke->SetTag("line");
    line = stroke->GetComponent<w2::LineRenderer>();
    ribbon = &stroke->AddComponent<w2::PolygonCollider2D>();
    ribbon->SetPoints(std::vector<Vec2>{});
    for (std::size_t i = 0; i < kStrokePoints; ++i) AddPoint();
    (void)line->Mesh();
    engine->RunFrame();
  }

  // What the casual line does with a new point.
  void AddPoint() {
    const Vec2 p = StrokePoint(next);
    const Vec2 q = next > 0 ? StrokePoint(next - 1) : p;
    ++next;
    line->AddPosition({p.x, p.y, 0});
    const float angle = std::atan2(p.x - q.x, -(p.y - q.y));
    const Vec2 side{kHalfWidth * std::cos(angle), kHalfWidth * std::sin(angle)};
    outline.push_back({p.x + side.x, p.y + side.y});
    outline.insert(outline.begin(), Vec2{p.x - side.x, p.y - side.y});
    ribbon->SetPoints(outline);
  }
  // Back to the 300-point stroke.
  void Reset() {
    line->SetPositionCount(kStrokePoints);
    outline.erase(outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(next - kStrokePoints));
    outline.resize(2 * kStrokePoints);
    ribbon->SetPoints(outline);
    next = kStrokePoints;
    (void)line->Mesh();
  }
};

// Arg 0: points anywhere on the board; 1: only inside the stroke's bounds, where every query walks
// the ribbon's 600 edges.
void BM_PointQuery(benchmark::State& state) {
  CasualLevel level;
  std::mt19937 random(11);
  const w2::Bounds2D board{{-4.5f, -7.5f}, {4.5f, 7.5f}};
  const w2::Bounds2D area = state.range(0) == 0 ? board : level.ribbon->WorldBounds();
  std::uniform_real_distribution<float> x(area.min.x, area.max.x);
  std::uniform_real_distribution<float> y(area.min.y, area.max.y);
  std::vector<Vec2> points(1024);
  for (Vec2& p : points) p = {x(random), y(random)};
  std::size_t i = 0;
  std::size_t hits = 0;
  for (auto _ : state) {
    const w2::Collider2D* top = w2::Physics2D::OverlapPoint(points[i++ % points.size()]);
    hits += top != nullptr ? 1 : 0;
    benchmark::DoNotOptimize(top);
  }
  state.counters["colliders"] = static_cast<double>(w2::Physics2D::LiveColliders().size());
  state.counters["ribbon_corners"] = static_cast<double>(level.ribbon->PointCount());
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PointQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Times `body` once per iteration, putting the stroke back to 300 points (untimed) every 50.
template <typename Body>
void TimedAppends(benchmark::State& state, CasualLevel& level, Body body) {
  int sinceReset = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    body();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    if (++sinceReset == 50) {
      level.Reset();
      sinceReset = 0;
    }
  }
}

void BM_LineRemeshAfterOnePoint(benchmark::State& state) {
  CasualLevel level;
  TimedAppends(state, level, [&] {
    const Vec2 p = StrokePoint(level.next++);
    level.line->AddPosition({p.x, p.y, 0});
    benchmark::DoNotOptimize(level.line->Mesh().Pieces().data());
  });
  state.counters["pieces"] = static_cast<double>(level.line->Mesh().Pieces().size());
}
BENCHMARK(BM_LineRemeshAfterOnePoint)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The same with a width that narrows along the line: every point moves every fraction of its
// length, so the whole line is made again.
void BM_LineRemeshAfterOnePointTapered(benchmark::State& state) {
  CasualLevel level;
  level.line->SetWidths(0.4f, 0.1f);
  (void)level.line->Mesh();
  TimedAppends(state, level, [&] {
    const Vec2 p = StrokePoint(level.next++);
    level.line->AddPosition({p.x, p.y, 0});
    benchmark::DoNotOptimize(level.line->Mesh().Pieces().data());
  });
}
BENCHMARK(BM_LineRemeshAfterOnePointTapered)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_CasualPointAppend(benchmark::State& state) {
  CasualLevel level;
  TimedAppends(state, level, [&] {
    level.AddPoint();
    benchmark::DoNotOptimize(level.line->Mesh().Pieces().data());
  });
}
BENCHMARK(BM_CasualPointAppend)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_WorldFrameIdle(benchmark::State& state) {
  CasualLevel level;
  for (auto _ : state) level.engine->RunFrame();
}
BENCHMARK(BM_WorldFrameIdle)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_WorldFrameWhileDrawing(benchmark::State& state) {
  CasualLevel level;
  TimedAppends(state, level, [&] {
    level.AddPoint();
    level.engine->RunFrame();
  });
}
BENCHMARK(BM_WorldFrameWhileDrawing)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
