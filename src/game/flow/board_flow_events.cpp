/*
 * Sends the move count of a solved board to the event bus, dropping it when no bus exists, and
 * reads the played total from the preferences, 0 when unset.
 */
#include "game/flow/board_flow_events.hpp"

#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/flow/game_event_manager.hpp"

namespace Korb::Pintara {

int BoardFlowEvents::TotalLevelsPlayed() { return engine::Preferences::GetInt("TotalLevels", 0); }

void BoardFlowEvents::OnLevelCompleted(int numMoves) {
  if (GameEventManager* bus = GameEventManager::Instance()) {
    bus->SendEvent(GameEventManager::EventId_ActiveLevelCompleted, {numMoves});
  }
}

void BoardFlowEvents::RequestNativeRateUs() { engine::Log::Info("[GameGrid] rating prompt requested"); }

}  // namespace Korb::Pintara
