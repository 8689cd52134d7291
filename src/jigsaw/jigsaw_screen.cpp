/*
 * Ties the jigsaw view to its screen: showing activates the container and then starts the level,
 * hiding goes through the manager, and without a manager neither acts.
 */
#include "jigsaw/jigsaw_screen.hpp"

#include "jigsaw/jigsaw_puzzle_manager.hpp"

namespace Korb::Pintara {

void JigsawScreen::OnShowing() {
  if (!JigsawPuzzleManager::Exists()) return;
  JigsawPuzzleManager* manager = JigsawPuzzleManager::Instance();
  if (engine::SceneObject* container = manager->jigsawContainer.Get()) container->SetActive(true);
  manager->StartLevel();
}

void JigsawScreen::OnHiding() {
  if (JigsawPuzzleManager::Exists()) JigsawPuzzleManager::Instance()->HideJigsawWhenAway();
}

}  // namespace Korb::Pintara
