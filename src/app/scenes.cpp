#include "app/scenes.hpp"

#include <memory>
#include <string>
#include <vector>

#include "ads/ads_config.hpp"
#include "ads/ads_launch.hpp"
#include "analytics/analytics_feature.hpp"
#include "app/content_dir.hpp"
#include "app/game_scene.hpp"
#include "app/scene_hand_on.hpp"
#include "core/settings/constant_s.hpp"
#include "device/device_feature.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/core/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "extras/startup_scene.hpp"

namespace app {
namespace {

// Read once a run, when the scenes are registered.
std::shared_ptr<const ads::AdsConfig>& Config() {
  static std::shared_ptr<const ads::AdsConfig> config;
  return config;
}

// What the wrapper's object carries beside the wrapper: the device profile, which the wrapper runs
// before it starts the ad mediation.
ads::WrapperParts WrapperParts() {
  return [](engine::SceneObject& object) { device::AddToAdController(object, ContentDir()); };
}

// The process-wide managers, the analytics manager first so that the remote configuration is asked
// for as early as possible (the start-up scene's three seconds give it time to answer before the
// game scene reads the new-player flow), then the ads'.
std::vector<engine::Template> RunManagers(const ads::AdsConfig& config) {
  std::vector<engine::Template> managers = analytics::ManagerTemplates();
  for (engine::Template& manager : ads::ManagerTemplates(config, WrapperParts()))
    managers.push_back(std::move(manager));
  return managers;
}

}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
  ads::BeginLaunch();
  Config() = std::make_shared<const ads::AdsConfig>(ads::AdsConfig::Load(ContentDir()));
  const std::shared_ptr<const ads::AdsConfig> config = Config();
  scenes.AddToBuild(std::string(kFirstScene), [config](engine::Scene& scene) { ads::BuildFirstScene(scene, *config); });
  scenes.AddToBuild(std::string(kStartupScene), [config](engine::Scene& scene) {
    extras::BuildStartupScene(scene, RunManagers(*config), std::string(kGameScene));
  });
  scenes.AddToBuild(std::string(kGameScene), BuildGameScene);
}

void StartAtGameScene(engine::Engine& engine) {
  const std::shared_ptr<const ads::AdsConfig> config =
      Config() ? Config() : std::make_shared<const ads::AdsConfig>(ads::AdsConfig::Load(ContentDir()));
  ads::ApplyKeptConsent(*config);
  for (const engine::Template& manager : RunManagers(*config)) {
    if (engine::SceneObject* made = engine::Instantiate(manager)) made->SetName(manager.Name());
  }
  // As after the start-up scene's seconds, a returning player's game scene comes once this launch's
  // remote configuration has answered (at most three seconds); a new player's at once.
  if (Constant_s::IsFirstInstall()) {
    engine.Scenes().LoadScene(kGameScene);
    return;
  }
  (void)engine::Instantiate(engine::Template{"SceneFlow", [] {
                                               auto object = engine::SceneObject::Make("SceneFlow");
                                               auto& handOn = object->AddComponent<SceneHandOn>();
                                               handOn.nextScene = std::string(kGameScene);
                                               handOn.readyWhen = [] { return analytics::StartUpSettled(); };
                                               return object;
                                             }});
}

}  // namespace app
