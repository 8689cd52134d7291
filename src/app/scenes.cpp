#include "app/scenes.hpp"

#include <string>

#include "analytics/analytics_feature.hpp"
#include "app/game_scene.hpp"
#include "app/scene_hand_on.hpp"
#include "core/settings/constant_s.hpp"
#include "engine/core/scene.hpp"
#include "engine/scene/scene_manager.hpp"

namespace app {
namespace {

SceneHandOn& HandOnTo(engine::Scene& scene, std::string_view next) {
  auto& handOn = scene.CreateObject("SceneFlow")->AddComponent<SceneHandOn>();
  handOn.nextScene = std::string(next);
  return handOn;
}

// The process-wide managers, each on an object that survives the scene loads. Of the remote
// settings only the new-player flow is read as the game scene is built, and only until it has run
// once: until then the game scene waits for the analytics start-up's remote configuration (at most
// the start-up's three seconds), so that a quick answer counts from this very launch. The others
// are read when they are used and count from whenever they arrive.
void BuildStartupScene(engine::Scene& scene) {
  for (const engine::Template& manager : analytics::ManagerTemplates()) scene.AddRoot(manager.Build());
  SceneHandOn& handOn = HandOnTo(scene, kGameScene);
  if (!Constant_s::IsFirstInstall()) handOn.readyWhen = [] { return analytics::StartUpSettled(); };
}

}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.AddToBuild(std::string(kFirstScene), [](engine::Scene& scene) { HandOnTo(scene, kStartupScene); });
  scenes.AddToBuild(std::string(kStartupScene), BuildStartupScene);
  scenes.AddToBuild(std::string(kGameScene), BuildGameScene);
}

}  // namespace app
