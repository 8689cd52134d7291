/*
 * Starts a main-pack level at the index GetLevelCount returns, unless the game manager is absent
 * or runs its first-start flow.
 */
#include "app/stand_in_home.hpp"

#include "game/game_manager.hpp"

namespace app {

void StandInHome::Start() {
  Korb::Pintara::GameManager* game = Korb::Pintara::GameManager::Instance();
  if (game == nullptr || game->RunsFirstStartFlow()) return;
  game->StartLevelAt(game->packInfosMain, Korb::Pintara::GameManager::GetLevelCount());
}

}  // namespace app
