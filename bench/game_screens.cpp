// The game's own menus in the real game scene, headless, drawn into a renderer that draws nothing:
// opening the level list of the 1,000-level main pack (the announcement, the list's rebuild and
// the first frame that shows it), one frame while that list is flung at full speed, and one frame
// of a screen transition (home to the bundles and back, every frame a swipe running).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/scenes.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/flow/game_event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/screens/level_list_screen.hpp"
#include "platform/headless/headless_backend.hpp"
#include "ui/screens/screen_manager.hpp"

namespace {

using Korb::Pintara::GameEventManager;
using Korb::Pintara::GameManager;

// The game scene over a data folder of its own, past its first frames, on the home screen.
struct GameScene {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "lumora-bench-screens";
  std::unique_ptr<platform::HeadlessBackend> backend = platform::HeadlessBackend::WithNullRenderer({1080, 1920});
  std::unique_ptr<engine::Engine> engine;

  GameScene() {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::DataFolder::SetPath(folder);
    engine::Preferences::SetInt("IsFirstInstall", 1);  // no first-start flow: the home screen stays
    engine = std::make_unique<engine::Engine>(*backend);
    app::RegisterScenes(engine->Scenes());
    engine->Scenes().LoadScene(0);
    Frames(3);
  }
  ~GameScene() {
    engine->Shutdown();
    engine.reset();
    engine::Preferences::Close();
    engine::DataFolder::SetPath({});
    std::filesystem::remove_all(folder);
  }
  void Frames(int count) const {
    for (int i = 0; i < count; ++i) engine->RunFrame();
  }
  static void Announce(Korb::Pintara::PackInfo* pack) {
    GameEventManager::Instance()->SendEvent(GameEventManager::EventId_PackSelected, {pack});
  }
};

void BM_OpenMainPackLevelListToFirstFrame(benchmark::State& state) {
  GameScene scene;
  GameManager& game = *GameManager::Instance();
  Korb::ScreenManager::Instance()->Show("pack_levels");
  scene.Frames(30);
  for (auto _ : state) {
    state.PauseTiming();
    GameScene::Announce(game.tutorialPackInfo.get());  // another pack first, so the next one rebuilds
    scene.Frames(1);
    state.ResumeTiming();
    GameScene::Announce(game.packInfosMain.get());
    scene.engine->RunFrame();
  }
  auto* list = engine::FindObjectOfType<Korb::Pintara::LevelListScreen>();
  state.counters["rows"] = list->Handler() != nullptr ? list->Handler()->PlaceholderCount() : 0;
  if (list->currentPackInfo != game.packInfosMain) state.SkipWithError("the list does not show the main pack");
}
BENCHMARK(BM_OpenMainPackLevelListToFirstFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The very first opening in a run: the pack's level records are made and the list is built.
void BM_FirstOpenMainPackLevelListToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<GameScene>();
    Korb::ScreenManager::Instance()->Show("pack_levels");
    scene->Frames(30);
    state.ResumeTiming();
    GameScene::Announce(GameManager::Instance()->packInfosMain.get());
    scene->engine->RunFrame();
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstOpenMainPackLevelListToFirstFrame)->Unit(benchmark::kMicrosecond)->Iterations(15);

void BM_MainPackLevelListFlingFrame(benchmark::State& state) {
  GameScene scene;
  GameScene::Announce(GameManager::Instance()->packInfosMain.get());
  Korb::ScreenManager::Instance()->Show("pack_levels");
  scene.Frames(30);
  auto* list = engine::FindObjectOfType<Korb::Pintara::LevelListScreen>();
  engine::ui::ScrollRect* scroll = list->levelListScrollRect.Get();
  engine::ui::LayoutRect* content = list->levelListContainer.Get();
  scroll->decelerationRate = 1.0f;  // a fling kept at full speed
  const float end = content->Size().y - 1600.0f;
  float direction = 1.0f;
  for (auto _ : state) {
    const float y = content->AnchoredPosition().y;
    if (y > end - 2000.0f) direction = -1.0f;
    if (y < 2000.0f) direction = 1.0f;
    scroll->SetVelocity({0.0f, 20000.0f * direction});
    scene.engine->RunFrame();
  }
  state.counters["views_made"] = static_cast<double>(list->Handler()->Pool().Objects().size());
}
BENCHMARK(BM_MainPackLevelListFlingFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_MenuScreenTransitionFrame(benchmark::State& state) {
  GameScene scene;
  Korb::ScreenManager& screens = *Korb::ScreenManager::Instance();
  int frame = 0;
  for (auto _ : state) {
    // A new navigation every 18 frames (the 0.3 s swipe): every measured frame has one running.
    if (frame++ % 18 == 0) {
      if (screens.CurrentScreenId() == "main") {
        screens.Show("bundles");
      } else {
        screens.Back();
      }
    }
    scene.engine->RunFrame();
  }
}
BENCHMARK(BM_MenuScreenTransitionFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
