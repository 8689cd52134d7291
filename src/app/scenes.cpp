#include "app/scenes.hpp"

#include "app/game_scene.hpp"
#include "engine/scene/scene_manager.hpp"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) { scenes.AddToBuild("game", BuildGameScene); }

}  // namespace app
