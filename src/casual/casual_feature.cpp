/*
 * Builds the casual mode into an existing game scene and ties its pieces together. The level list
 * is loaded once and shared, read-only, by the world, the completion popup and the home entry.
 * World and screen are both built before they are linked, because the links run both ways; the
 * popup and the line controller are then paired in the same manner. A link component on the
 * managers object gets the flow, the line controller and the screen, and last of all the home
 * progress bar.
 */
#include "casual/casual_feature.hpp"

#include <filesystem>
#include <memory>

#include "casual/flow/casual_mode_link.hpp"
#include "casual/flow/game_manger_special.hpp"
#include "casual/flow/line_creator.hpp"
#include "casual/level/level_manager.hpp"
#include "casual/ui/casual_level_complete.hpp"
#include "casual/ui/casual_screen.hpp"
#include "casual/ui/casual_views.hpp"
#include "casual/world/camera_script.hpp"
#include "casual/world/casual_world.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/flow/game_manager.hpp"
#include "game/rank/rank_manager.hpp"
#include "ui/screens/scene_parts.hpp"

namespace Korb::Casual {

void Install(Korb::SceneParts& parts) {
  auto levels =
      std::make_shared<const LevelManager>(LevelManager::Load(std::filesystem::path(parts.contentDir) / "casual"));
  engine::Log::Info("[Casual] {} casual levels", levels->Count());

  CasualWorld world = BuildCasualWorld(parts.scene, levels);
  CasualScreen& screen = BuildCasualScreen(parts);
  screen.flow = world.flow;
  screen.casualMode = world.root;
  world.flow->gameScreen = &screen.Object();
  world.flow->titleText = screen.title;
  world.camera->playArea = screen.playArea;

  auto* ranks = parts.managers.GetComponent<Korb::Pintara::RankManager>();
  CasualLevelComplete& panel = BuildCasualLevelComplete(parts, levels, ranks);
  panel.lineCreator = world.lineCreator;
  world.lineCreator->levelComplete = &panel;

  auto& link = parts.managers.AddComponent<CasualModeLink>();
  link.flow = world.flow;
  link.lineCreator = world.lineCreator;
  link.screen = &screen;

  auto* game = parts.managers.GetComponent<Korb::Pintara::GameManager>();
  if (game != nullptr) {
    game->casualMode = world.root;
    // The classic interface the casual mode replaces is its backdrop: the screens take turns
    // through the screen manager, and the world draws where the backdrop was.
    if (engine::SceneObject* backdrop = parts.canvas.Find("Background")) game->classicCanvas = backdrop;
  }
  // The press looks the game manager up anew instead of keeping the pointer found above, and does
  // nothing when there is none by then.
  link.homeProgress = AddCasualHomeEntry(parts, levels, [] {
    if (Korb::Pintara::GameManager* manager = Korb::Pintara::GameManager::Instance()) manager->PlayCasualLevel();
  });
}

}  // namespace Korb::Casual
