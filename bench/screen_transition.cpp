// One headless frame of a screen transition: two screens of some sixty elements each (a header of
// labels, a grid of buttons, a footer) swiping in and out, back and forth, drawn into a renderer
// that draws nothing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/ui_builder.hpp"
#include "platform/headless/headless_backend.hpp"
#include "ui/screens/screen.hpp"
#include "ui/screens/screen_manager.hpp"

namespace {

namespace ui = engine::ui;

Korb::Screen& AddScreen(engine::SceneObject& canvas, const std::string& id) {
  engine::SceneObject* object = canvas.AddChild(ui::MakeRect(id));
  ui::Stretch(ui::RectOf(*object));
  auto& screen = object->AddComponent<Korb::Screen>();
  screen.id = id;
  for (Korb::Screen::TransitionInfo* info : {&screen.showTransition, &screen.hideTransition}) {
    info->animate = true;
    info->animationType = Korb::Screen::TransitionInfo::Type::Swipe;
    info->animationDuration = 0.35f;
  }
  engine::SceneObject* title = object->AddChild(ui::MakeLabel("Title", "PACK " + id, 72));
  ui::Pin(ui::RectOf(*title), {0.5f, 1.0f}, {1000, 120}, {0, -40});
  engine::SceneObject* grid = object->AddChild(ui::MakeRect("Grid"));
  ui::Centre(ui::RectOf(*grid), {1000, 1400});
  auto& layout = grid->AddComponent<ui::GridLayoutGroup>();
  layout.SetCellSize({180, 180});
  layout.SetSpacing({20, 20});
  for (int i = 0; i < 50; ++i) grid->AddChild(ui::MakeButton("Level", std::to_string(i + 1)));
  engine::SceneObject* back = object->AddChild(ui::MakeButton("Back", "BACK"));
  ui::Pin(ui::RectOf(*back), {0.5f, 0.0f}, {400, 140}, {0, 40});
  return screen;
}

void BM_ScreenTransitionFrame(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  auto backend = platform::HeadlessBackend::WithNullRenderer({1080, 1920});
  engine::Engine engine(*backend);
  engine::SceneObject* canvas = engine.Runtime().ActiveScene().AddRoot(ui::MakeCanvas("Canvas"));
  Korb::Screen& main = AddScreen(*canvas, "main");
  Korb::Screen& levels = AddScreen(*canvas, "pack_levels");
  auto managerObject = engine::SceneObject::Make("Screens");
  auto& manager = managerObject->AddComponent<Korb::ScreenManager>();
  manager.screens = {&main, &levels};
  engine.Runtime().ActiveScene().AddRoot(std::move(managerObject));
  engine.RunFrame();
  engine.RunFrame();
  int frame = 0;
  for (auto _ : state) {
    // A new navigation every 21 frames (0.35 s): every measured frame has a swipe running.
    if (frame++ % 21 == 0) {
      if (manager.CurrentScreenId() == "main") {
        manager.Show("pack_levels");
      } else {
        manager.Back();
      }
    }
    engine.RunFrame();
  }
}
BENCHMARK(BM_ScreenTransitionFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
