// What counts as completed, starred, locked and done, and recording a completion.

#include "game/flow/game_manager.hpp"

#include <algorithm>

#include "engine/log/log.hpp"

namespace Korb::Pintara {

int GameManager::LastCompletedIndex(std::string_view packId) const {
  const int* last = packLastCompletedLevel.Find(packId);
  return last != nullptr ? *last : -1;
}

bool GameManager::IsLevelCompleted(const LevelData& levelData) const {
  const LevelStatuses* statuses = packLevelStatuses.Find(levelData.PackId);
  return statuses != nullptr && statuses->Contains(levelData.LevelIndex);
}

bool GameManager::HasEarnedStar(const LevelData& levelData) const {
  const LevelStatuses* statuses = packLevelStatuses.Find(levelData.PackId);
  const int* status = statuses != nullptr ? statuses->Find(levelData.LevelIndex) : nullptr;
  return status != nullptr && *status == 1;
}

bool GameManager::IsLevelLocked(const LevelData& levelData) const {
  if (unlockAllLevels || levelData.LevelIndex == 0) return false;
  const int* last = packLastCompletedLevel.Find(levelData.PackId);
  if (last == nullptr) return true;
  // Open: the first level, the one right after the furthest completed, and everything below it.
  return static_cast<long long>(*last) + 1 < levelData.LevelIndex;
}

bool GameManager::IsPackLocked(const PackInfo& packInfo) const {
  if (unlockAllPacks) return false;
  if (packInfo.unlockType == PackUnlockType::Stars) return StarAmount < packInfo.unlockStarsAmount;
  return false;
}

int GameManager::GetNumCompletedLevels(const PackInfo& packInfo) const {
  const int* last = packLastCompletedLevel.Find(packInfo.packId);
  return last != nullptr ? SaturatingAdd(*last, 1) : 0;
}

float GameManager::GetPackProgress(const PackInfo& packInfo) const {
  // A pack without levels has no progress to show (rather than a division by zero).
  if (packInfo.levelFiles.empty()) return 0.0f;
  return static_cast<float>(GetNumCompletedLevels(packInfo)) / static_cast<float>(packInfo.levelFiles.size());
}

void GameManager::SetLevelComplete(const LevelData& levelData, int status) {
  // Both records only ever rise: a later, worse result lowers nothing.
  if (LastCompletedIndex(levelData.PackId) < levelData.LevelIndex) {
    packLastCompletedLevel[levelData.PackId] = levelData.LevelIndex;
  }
  LevelStatuses& statuses = packLevelStatuses[levelData.PackId];
  if (int* current = statuses.Find(levelData.LevelIndex)) {
    if (status > *current) *current = status;
  } else if (status >= 0) {
    statuses.Add(levelData.LevelIndex, status);
  }
}

void GameManager::RaiseStarsToStarredLevels() {
  // Nothing spends stars, so once raised the balance never falls below the count again and this
  // changes nothing at later loads.
  int starred = 0;
  for (const auto& [packId, statuses] : packLevelStatuses) {
    int inPack = 0;
    for (const auto& [index, status] : statuses) {
      if (status == 1) ++inPack;
    }
    starred = SaturatingAdd(starred, inPack);
    if (inPack == 0) continue;
    int& counted = packNumStarsEarned[packId];
    counted = std::max(counted, inPack);
  }
  if (StarAmount >= starred) return;
  engine::Log::Info("[GameManager] The star balance {} is raised to the {} starred levels", StarAmount, starred);
  StarAmount = starred;
}

}  // namespace Korb::Pintara
