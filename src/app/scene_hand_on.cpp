#include "app/scene_hand_on.hpp"

#include "engine/core/engine.hpp"

namespace app {

void SceneHandOn::Awake() {
  if (engine::Engine* running = engine::Engine::Current()) running->Scenes().LoadScene(nextScene);
}

}  // namespace app
