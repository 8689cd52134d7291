#include "app/game_scene.hpp"

#include "analytics/analytics_feature.hpp"
#include "app/content_dir.hpp"
#include "casual/casual_feature.hpp"
#include "challenges/challenges_feature.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/game_feature.hpp"
#include "jigsaw/jigsaw_feature.hpp"
#include "simulated/simulated_feature.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"

namespace app {

void BuildGameScene(engine::Scene& scene) {
  // The scene's managers share one object; the screen and popup managers wake once every view has
  // registered with them.
  engine::SceneObject* managers = scene.CreateObject("Managers");
  auto navigation = engine::SceneObject::Make("Navigation");
  auto& screens = navigation->AddComponent<Korb::ScreenManager>();
  auto& popups = navigation->AddComponent<Korb::PopupManager>();
  auto canvas = engine::ui::MakeCanvas("Canvas");
  Korb::SceneParts parts{scene, *canvas, *managers, screens, popups, ContentDir()};
  parts.Add(Korb::ViewLayer::Background, Korb::Theme::MakeBackground("Background"));

  // Each feature, one entry each; the classic game first (its managers serve the others).
  Korb::Pintara::Install(parts);
  Korb::Casual::Install(parts);
  challenges::Install(parts);
  Korb::Pintara::Jigsaw::Install(parts);
  analytics::Install(parts);
  simulated::Install(parts);

  scene.AddRoot(std::move(canvas));
  scene.AddRoot(std::move(navigation));
}

}  // namespace app
