// One headless frame of the engine over scenes of idle objects, and of objects that each run a
// routine and a tween (every resume and every write asks its owner's id first), drawn into a
// renderer that draws nothing.

#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/log/log.hpp"
#include "engine/tween/tween_manager.hpp"
#include "platform/headless/headless_backend.hpp"

namespace {

class Idle : public engine::Component {
 protected:
  void Update() override { ++ticks_; }

 private:
  int ticks_ = 0;
};

void BM_FrameOfIdleObjects(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  auto backend = platform::HeadlessBackend::WithNullRenderer({540, 960});
  engine::Engine engine(*backend);
  engine::Scene& scene = engine.Runtime().ActiveScene();
  const auto count = static_cast<int>(state.range(0));
  // A realistic shape: groups of ten under a parent, a quarter of them inactive.
  for (int group = 0; group < count / 10; ++group) {
    engine::SceneObject* parent = scene.CreateObject("group");
    for (int i = 0; i < 10; ++i) {
      engine::SceneObject* child = parent->AddChild(engine::SceneObject::Make("item"));
      child->AddComponent<Idle>();
      if (i % 4 == 3) child->SetActive(false);
    }
  }
  engine.RunFrame();
  for (auto _ : state) engine.RunFrame();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfIdleObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

class Pulsing : public engine::Component {
 protected:
  void Start() override {
    StartRoutine(EveryFrame());
    engine::tween::Manager().To(*this, scale_, 2.0f, 1.0f).SetLoops(-1, engine::tween::LoopType::Yoyo);
  }

 private:
  engine::Routine EveryFrame() {
    while (true) {
      ++frames_;
      co_await engine::NextFrame{};
    }
  }
  float scale_ = 1.0f;
  int frames_ = 0;
};

void BM_FrameOfRoutinesAndTweens(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  auto backend = platform::HeadlessBackend::WithNullRenderer({540, 960});
  engine::Engine engine(*backend);
  engine::Scene& scene = engine.Runtime().ActiveScene();
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) scene.CreateObject("pulsing")->AddComponent<Pulsing>();
  engine.RunFrame();
  for (auto _ : state) engine.RunFrame();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfRoutinesAndTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
