/*
 * Assembles the start-up scene from two roots: a canvas that holds what is seen and a "Startup"
 * object that holds the logic. The Loading component ties them together, as it gets both the
 * spawner beside it and the bar on the canvas.
 */
#include "extras/startup_scene.hpp"

#include <utility>

#include "core/singletons/singleton_manager.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_builder.hpp"
#include "extras/loading.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/widgets/progress_bar.hpp"

namespace extras {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;

void BuildStartupScene(engine::Scene& scene, std::vector<engine::Template> managers, std::string nextScene) {
  auto canvas = ui::MakeCanvas("Canvas");
  engine::SceneObject* screen = canvas->AddChild(Theme::MakeBackground("Loading"));
  engine::SceneObject* logo = screen->AddChild(Theme::MakeLogo("Logo"));
  // Offsets run from the middle of the screen with y upwards: the logo covers -120 to 440, the
  // caption -260 to -200, and the bar is centred at -300, so none overlap.
  ui::Centre(ui::RectOf(*logo), {720, 560}, {0, 160});
  engine::SceneObject* caption = screen->AddChild(
      Theme::MakeText("Caption", "LOADING", Theme::TextStyle::Caption, Theme::Palette::kTextSecondary));
  ui::Centre(ui::RectOf(*caption), {800, 60}, {0, -230});
  engine::SceneObject* bar = screen->AddChild(Theme::MakeProgressBar("Progress"));
  ui::Centre(ui::RectOf(*bar), {560, Theme::Size::kBarHeight}, {0, -300});

  engine::SceneObject* flow = scene.CreateObject("Startup");
  auto& spawner = flow->AddComponent<Korb::SingletonManager>();
  spawner.values = std::move(managers);
  auto& loading = flow->AddComponent<Loading>();
  loading.nextScene = std::move(nextScene);
  loading.singletonManager = &spawner;
  loading.progress = bar->GetComponent<Korb::ProgressBar>();
  // The canvas is moved away last, after the bar inside it has been wired to Loading.
  scene.AddRoot(std::move(canvas));
}

}  // namespace extras
