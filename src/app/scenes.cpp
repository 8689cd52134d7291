#include "app/scenes.hpp"

#include <string>

#include "app/content_dir.hpp"
#include "app/game_scene.hpp"
#include "app/remote_config_stand_in.hpp"
#include "app/scene_hand_on.hpp"
#include "engine/core/scene.hpp"
#include "engine/scene/scene_manager.hpp"

namespace app {
namespace {

void HandOnTo(engine::Scene& scene, std::string_view next) {
  scene.CreateObject("SceneFlow")->AddComponent<SceneHandOn>().nextScene = std::string(next);
}

}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.AddToBuild(std::string(kFirstScene), [](engine::Scene& scene) { HandOnTo(scene, kStartupScene); });
  scenes.AddToBuild(std::string(kStartupScene), [](engine::Scene& scene) { HandOnTo(scene, kGameScene); });
  scenes.AddToBuild(std::string(kGameScene), [](engine::Scene& scene) {
    ApplyShippedNewGameFlow(ContentDir());  // the game manager reads it when it is created
    BuildGameScene(scene);
  });
}

}  // namespace app
