#include "app/scenes.hpp"

#include "app/content_dir.hpp"
#include "app/game_scene.hpp"
#include "app/remote_config_stand_in.hpp"
#include "engine/scene/scene_manager.hpp"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.AddToBuild("game", [](engine::Scene& scene) {
    ApplyShippedNewGameFlow(ContentDir());  // the game manager reads it when it is created
    BuildGameScene(scene);
  });
}

}  // namespace app
