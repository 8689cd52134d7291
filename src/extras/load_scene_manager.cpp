/*
 * Waits out the delay in a routine, then asks the current engine, if any, for the scene.
 */
#include "extras/load_scene_manager.hpp"

#include "engine/core/engine.hpp"

namespace extras {

engine::Routine LoadSceneManager::LoadLater() {
  co_await engine::WaitForSeconds{delay};
  if (engine::Engine* running = engine::Engine::Current()) running->Scenes().LoadScene(sceneName);
}

}  // namespace extras
