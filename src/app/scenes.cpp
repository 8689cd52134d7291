#include "app/scenes.hpp"

#include <memory>
#include <string>

#include "ads/ads_config.hpp"
#include "ads/ads_launch.hpp"
#include "app/content_dir.hpp"
#include "app/game_scene.hpp"
#include "app/remote_config_stand_in.hpp"
#include "device/device_feature.hpp"
#include "engine/core/engine.hpp"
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

// What the wrapper's object carries beside the wrapper.
ads::WrapperParts WrapperParts() {
  return [](engine::SceneObject& object) { device::AddToAdController(object, ContentDir()); };
}

}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
  ads::BeginLaunch();
  Config() = std::make_shared<const ads::AdsConfig>(ads::AdsConfig::Load(ContentDir()));
  const std::shared_ptr<const ads::AdsConfig> config = Config();
  scenes.AddToBuild(std::string(kFirstScene), [config](engine::Scene& scene) { ads::BuildFirstScene(scene, *config); });
  scenes.AddToBuild(std::string(kStartupScene), [config](engine::Scene& scene) {
    extras::BuildStartupScene(scene, ads::ManagerTemplates(*config, WrapperParts()), std::string(kGameScene));
  });
  scenes.AddToBuild(std::string(kGameScene), [](engine::Scene& scene) {
    ApplyShippedNewGameFlow(ContentDir());  // the game manager reads it when it is created
    BuildGameScene(scene);
  });
}

void StartAtGameScene(engine::Engine& engine) {
  const std::shared_ptr<const ads::AdsConfig> config =
      Config() ? Config() : std::make_shared<const ads::AdsConfig>(ads::AdsConfig::Load(ContentDir()));
  ads::StartManagersNow(*config, WrapperParts());
  engine.Scenes().LoadScene(kGameScene);
}

}  // namespace app
