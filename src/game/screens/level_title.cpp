#include "game/screens/level_title.hpp"

#include <fmt/format.h>

#include "game/flow/game_event_manager.hpp"
#include "game/flow/game_manager.hpp"

namespace Korb::Pintara {
namespace {
const std::string kMainPackName = "Classic";  // what the home screen calls the main pack
}  // namespace

void LevelTitle::Awake() {
  if (GameEventManager* bus = GameEventManager::Instance()) {
    bus->RegisterEventHandler(GameEventManager::EventId_LevelStarted, {this, &LevelTitle::OnLevelStarted});
    listening_ = true;
  }
}

void LevelTitle::OnDestroy() {
  if (listening_ && GameEventManager::Exists()) {
    GameEventManager::Instance()->UnRegisterEventHandler(GameEventManager::EventId_LevelStarted,
                                                         {this, &LevelTitle::OnLevelStarted});
  }
}

void LevelTitle::OnLevelStarted(const std::string& /*eventId*/, const Korb::EventPayload& /*data*/) {
  const Korb::Pintara::GameManager* game = Korb::Pintara::GameManager::Instance();
  engine::ui::Label* title = label.Get();
  if (game == nullptr || title == nullptr || game->ActiveLevelData == nullptr || game->ActivePackInfo == nullptr)
    return;
  Korb::Pintara::LevelData& level = *game->ActiveLevelData;
  // The header bar shows the level's number; this says which pack and how big the board is.
  const std::string& pack =
      game->ActivePackInfo == game->packInfosMain ? kMainPackName : game->ActivePackInfo->packName;
  title->SetText(fmt::format("{}  \u00B7  {} x {}", pack, level.GridRows(), level.GridCols()));
}

}  // namespace Korb::Pintara
