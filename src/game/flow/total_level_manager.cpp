/*
 * Keeps a played flag per level and one running count in the preferences store, with no copy in
 * memory. The flag and the count do not touch each other: a caller that wants distinct levels must
 * check GetIsPlayed before it calls SetIsPlayed and Set_LevelCount.
 */
#include "game/flow/total_level_manager.hpp"

#include <limits>

#include <fmt/format.h>

#include "engine/prefs/preferences.hpp"

namespace Korb::Pintara {
namespace {
constexpr std::string_view kTotalLevels = "TotalLevels";
}

engine::Handle<TotalLevelManager>& TotalLevelManager::Registered() {
  static engine::Handle<TotalLevelManager> instance;
  return instance;
}

TotalLevelManager* TotalLevelManager::Instance() { return Registered().Get(); }

void TotalLevelManager::Awake() {
  // Only an empty handle is filled, so a second manager leaves the first one registered.
  if (!Registered()) Registered().Reset(this);
}

std::string TotalLevelManager::PlayedKey(int levelNumber, std::string_view packId) {
  // This text is the stored key itself, so changing the format would lose the flags already saved.
  return fmt::format("LevelNumber{}PackId{}Played", levelNumber, packId);
}

bool TotalLevelManager::GetIsPlayed(int levelNumber, std::string_view packId) const {
  return engine::Preferences::GetInt(PlayedKey(levelNumber, packId), 0) != 0;
}

void TotalLevelManager::SetIsPlayed(int levelNumber, std::string_view packId) {
  engine::Preferences::SetInt(PlayedKey(levelNumber, packId), 1);
}

int TotalLevelManager::Get_LevelCount() const { return engine::Preferences::GetInt(kTotalLevels, 0); }

void TotalLevelManager::Set_LevelCount() {
  const int count = engine::Preferences::GetInt(kTotalLevels, 0);
  // A damaged store could hold the largest int; the count stays there rather than wrapping negative.
  if (count < std::numeric_limits<int>::max()) engine::Preferences::SetInt(kTotalLevels, count + 1);
}

}  // namespace Korb::Pintara
