/*
 * Listens for levels being started and completed, and records a completion when the level's pack
 * is the pack of the day. The two events work as a pair: the start notes whether the level was
 * already solved, and the completion reads that note to decide whether the week's count goes up.
 * The event bus has to exist when Start runs, or nothing is counted.
 */
#include "challenges/daily/daily_level_tally.hpp"

#include "challenges/daily/daily_puzzle_manager.hpp"
#include "game/flow/game_event_manager.hpp"
#include "game/flow/game_manager.hpp"

namespace Korb::Pintara {

bool DailyLevelTally::IsPackOfTheDay(const PackInfo* pack) {
  const GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr;
  DailyPuzzleManager* daily = DailyPuzzleManager::Exists() ? DailyPuzzleManager::Instance() : nullptr;
  if (pack == nullptr || game == nullptr || daily == nullptr) return false;
  // Day numbers start at 1, so day 10 is index 9; a day number of 0, before one is worked out,
  // gives -1 and matches no pack.
  const int index = daily->GetCurrentLevel() - 1;
  return index >= 0 && index < static_cast<int>(game->packInfosDailyPuzzles.size()) &&
         game->packInfosDailyPuzzles[static_cast<std::size_t>(index)].get() == pack;
}

void DailyLevelTally::Start() {
  GameEventManager* bus = GameEventManager::Exists() ? GameEventManager::Instance() : nullptr;
  if (bus == nullptr) return;
  bus->RegisterEventHandler(GameEventManager::EventId_LevelStarted, {this, &DailyLevelTally::OnLevelStarted});
  bus->RegisterEventHandler(GameEventManager::EventId_ActiveLevelCompleted, {this, &DailyLevelTally::OnLevelCompleted});
  // Set only once both handlers are registered, so OnDestroy takes back just what Start put in.
  listening_ = true;
}

void DailyLevelTally::OnDestroy() {
  if (!listening_ || !GameEventManager::Exists()) return;
  GameEventManager* bus = GameEventManager::Instance();
  bus->UnRegisterEventHandler(GameEventManager::EventId_LevelStarted, {this, &DailyLevelTally::OnLevelStarted});
  bus->UnRegisterEventHandler(GameEventManager::EventId_ActiveLevelCompleted,
                              {this, &DailyLevelTally::OnLevelCompleted});
}

void DailyLevelTally::OnLevelStarted(const std::string& /*eventId*/, const Korb::EventPayload& /*data*/) {
  const GameManager* game = GameManager::Instance();
  // With no game or no active level the level passes for solved, so an unknown one never adds to
  // the count.
  solvedBefore_ = game == nullptr || game->ActiveLevelData == nullptr || game->IsLevelCompleted(*game->ActiveLevelData);
}

void DailyLevelTally::OnLevelCompleted(const std::string& /*eventId*/, const Korb::EventPayload& /*data*/) {
  GameManager* game = GameManager::Instance();
  if (game == nullptr || !IsPackOfTheDay(game->ActivePackInfo.get())) return;
  // Stands before the check for a first solve, so replaying a solved level also marks the day.
  DailyPuzzleManager::MarkPlayedToday();
  if (!solvedBefore_) game->CompletedLevelsOfDailyChallenge();
  solvedBefore_ = true;  // a second report of the same solve counts once
}

}  // namespace Korb::Pintara
