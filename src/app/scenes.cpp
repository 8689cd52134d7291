#include "app/scenes.hpp"

#include "app/game_feedback.hpp"
#include "app/game_scene.hpp"
#include "engine/scene/scene_manager.hpp"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.AddToBuild("game", [](engine::Scene& scene) {
    BuildGameScene(scene);
    AddSoundAndHaptics(scene);
  });
}

}  // namespace app
