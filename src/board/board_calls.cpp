// Until the game manager, popups, sound, haptics, the ad facade and the jigsaw exist, the board's
// calls end here in a log line (or a neutral answer), so the board can be played and tested alone.
// The solved level already goes out on the real game event bus.

#include "board/board_calls.hpp"

#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/game_event_manager.hpp"

namespace Korb::Pintara::BoardCalls {

void ShowPopup(std::string_view popupId) { engine::Log::Info("[GameGrid] popup \"{}\" requested", popupId); }

void PlaySound(std::string_view soundId) { engine::Log::Info("[GameGrid] sound \"{}\"", soundId); }

void VibrateLight() { engine::Log::Info("[GameGrid] light vibration"); }

void VibrateSuccess() { engine::Log::Info("[GameGrid] success vibration"); }

void RequestNativeRateUs() { engine::Log::Info("[GameGrid] rating prompt requested"); }

int TotalLevelsPlayed() { return engine::Preferences::GetInt("TotalLevels", 0); }

bool IsMainPackActive() { return false; }

bool IsJigsawPackActive() { return false; }

void ReportJigsawLevelSolved() { engine::Log::Info("[GameGrid] jigsaw level solved"); }

void SendLevelCompleted(int numMoves) {
  if (GameEventManager* bus = GameEventManager::Instance()) {
    bus->SendEvent(GameEventManager::EventId_ActiveLevelCompleted, {numMoves});
  }
}

}  // namespace Korb::Pintara::BoardCalls
