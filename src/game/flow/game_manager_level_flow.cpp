// Starting levels, moving to the next or previous one, the named starts and the main-pack position.

#include <utility>

#include <fmt/format.h>

#include "board/game_grid.hpp"
#include "core/settings/constant_s.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/flow/game_event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/game_prefs.hpp"
#include "game/flow/total_level_manager.hpp"
#include "game/packs/pack_catalog.hpp"
#include "game/services/ads_facade.hpp"
#include "game/services/analytics_facade.hpp"
#include "game/services/challenge_services.hpp"
#include "ui/screens/screen_navigation.hpp"

namespace Korb::Pintara {

int GameManager::LevelCountOf(const std::shared_ptr<PackInfo>& pack) {
  return pack != nullptr ? static_cast<int>(pack->levelFiles.size()) : 0;
}

std::shared_ptr<LevelData> GameManager::LevelAt(const std::shared_ptr<PackInfo>& pack, int index,
                                                std::string_view what) const {
  if (pack == nullptr) {
    engine::Log::Warning("[GameManager] {}: there is no such pack", what);
    return nullptr;
  }
  const int count = LevelCountOf(pack);
  if (index < 0 || index >= count) {
    engine::Log::Warning("[GameManager] {}: pack {} has no level {} (it has {})", what, pack->packId, index + 1, count);
    return nullptr;
  }
  return pack->LevelDatas()[static_cast<std::size_t>(index)];
}

bool GameManager::IsDailyPackOfTheDay(const std::shared_ptr<PackInfo>& pack) const {
  if (pack == nullptr || !DailyPuzzles::HasProvider()) return false;
  const int day = DailyPuzzles::Get().currentIndex();
  if (day < 1 || day > static_cast<int>(packInfosDailyPuzzles.size())) {
    engine::Log::Warning("[GameManager] Day {} has no daily pack (there are {})", day, packInfosDailyPuzzles.size());
    return false;
  }
  return packInfosDailyPuzzles[static_cast<std::size_t>(day - 1)] == pack;
}

bool GameManager::IsWeeklyPackOfTheWeek(const std::shared_ptr<PackInfo>& pack) const {
  if (pack == nullptr || !WeeklyPuzzles::HasProvider()) return false;
  const int week = WeeklyPuzzles::Get().GetWeekIndex();
  if (week < 0 || week >= static_cast<int>(packInfosWeeklyPuzzles.size())) {
    engine::Log::Warning("[GameManager] Week {} has no weekly pack (there are {})", week,
                         packInfosWeeklyPuzzles.size());
    return false;
  }
  return packInfosWeeklyPuzzles[static_cast<std::size_t>(week)] == pack;
}

void GameManager::StartLevel(const std::shared_ptr<PackInfo>& packInfo, const std::shared_ptr<LevelData>& levelData) {
  if (packInfo == nullptr || levelData == nullptr) {
    engine::Log::Error("[GameManager] StartLevel needs a pack and a level");
    return;
  }
  // The board plays only what it can, and the save file keys boards by a level id it can hold.
  const LevelCheck check = CheckPlayableLevel(*levelData);
  if (!check.ok) {
    engine::Log::Warning("[GameManager] Level {} of pack {} is not played: line {} of the level: {}",
                         levelData->LevelIndex + 1, packInfo->packId, check.line, check.reason);
    return;
  }
  ActivePackInfo = packInfo;
  ActiveLevelData = levelData;
  lastSolveWasFirstPlay_ = false;
  const std::string& id = *levelData->Id();
  if (!levelSaveDatas.Contains(id)) levelSaveDatas.Add(id, std::make_shared<LevelSaveData>());
  const std::shared_ptr<LevelSaveData> record = *levelSaveDatas.Find(id);
  if (GameGrid* grid = gameGrid.Get()) grid->SetupLevel(levelData, record);
  UpdateHintAmountText();
  UpdateLevelButtons();
  if (GameEventManager* bus = GameEventManager::Instance()) bus->SendEvent(GameEventManager::EventId_LevelStarted);
  if (Korb::ScreenNavigations::HasProvider()) Korb::ScreenNavigations::Get().Show("game");
  if (TimeTrials::Get().isTimeTrialContainerActive()) TimeTrials::Get().TimerStart();
  onLevelStart();
  engine::Log::Info("[GameManager] Level {} of pack {} ({}) started with {} moves and {} hints on its board",
                    levelData->LevelIndex + 1, packInfo->packId, id, record->numMoves, record->hintLineIndices.size());
}

bool GameManager::StartLevelAt(const std::shared_ptr<PackInfo>& packInfo, int index) {
  const std::shared_ptr<LevelData> level = LevelAt(packInfo, index, "Starting a level");
  if (level == nullptr) return false;
  StartLevel(packInfo, level);
  return ActiveLevelData == level;
}

void GameManager::onLevelStart() {
  if (ActivePackInfo == nullptr || ActiveLevelData == nullptr) return;
  GameAnalytics::Get().LevelStatus_New(LevelState::LEVEL_STARTED, ActiveLevelData->LevelIndex + 1,
                                       ActivePackInfo->packId);
}

void GameManager::NextLevel() {
  if (ActivePackInfo == nullptr || ActiveLevelData == nullptr) {
    engine::Log::Warning("[GameManager] NextLevel: no level has been played yet");
    return;
  }
  const std::shared_ptr<PackInfo> pack = ActivePackInfo;
  const int index = ActiveLevelData->LevelIndex;
  const int next = index + 1;
  GameAds::Get().CallForAudioAdElseBanner(next);
  // The level was counted as played when it was solved (or skipped), not here: a player who leaves
  // a solved level another way has played it all the same.
  if (IsDailyPackOfTheDay(pack)) {
    DailyCount = SaturatingAdd(DailyCount, 1);
    DailyPuzzles::Get().SetSreakForDailyPuzzle(DailyCount);
  }
  if (IsWeeklyPackOfTheWeek(pack)) {
    WeeklyCount = SaturatingAdd(WeeklyCount, 1);
    WeeklyPuzzles::Get().SetSreakForWeeklyPuzzle(WeeklyCount);
  }
  if (TimeTrials::Get().isTimeTrialContainerActive()) TimeTrials::Get().ResetTimer();
  if (pack == packInfosMain) SetLevelCount(next);
  if (next < LevelCountOf(pack)) StartLevelAt(pack, next);  // after the last level the screen stays
  // The cell shapes are offered once, after the fourteenth distinct level.
  const TotalLevelManager* total = TotalLevelManager::Instance();
  if (total != nullptr && total->Get_LevelCount() == 14 &&
      engine::Preferences::GetInt(GamePrefs::ShapeScreenShown, 0) == 0) {
    Korb::ScreenNavigations::Get().BackTo("pack_levels");
    Korb::ScreenNavigations::Get().Show("shapes");
    engine::Preferences::SetInt(GamePrefs::ShapeScreenShown, 1);
    TimeTrials::Get().TimerStop();
  }
}

void GameManager::LastLevel() {
  if (ActivePackInfo == nullptr || ActiveLevelData == nullptr) return;
  const int previous = ActiveLevelData->LevelIndex - 1;
  if (previous >= 0) StartLevelAt(ActivePackInfo, previous);
}

void GameManager::MainMode_Level_1() {
  if (engine::Preferences::GetString(GamePrefs::IsTutorialPlayed) != "YES") {
    Constant_s::SetIsFirstInstall(true);
    if (GameGrid* grid = gameGrid.Get()) grid->StartTutorialGuidance();
  }
  if (engine::SceneObject* cover = fakeLoading.Get()) cover->SetActive(false);
  TimeTrials::Get().SetTimeTrialContainerActive(false);
  if (engine::SceneObject* info = gameInfos.Get()) info->SetActive(false);
  if (engine::SceneObject* clock = timeContainer.Get()) clock->SetActive(false);
  StartLevelAt(packInfosMain, GetLevelCount());
}

void GameManager::TutorialLevel() {
  if (GameGrid* grid = gameGrid.Get()) grid->StartTutorialGuidance();
  StartLevelAt(tutorialPackInfo, 0);
}

void GameManager::Testing(int index) { StartLevelAt(packInfosTesting, index); }

void GameManager::JigsawPuzzleLevel(int index) {
  // A jigsaw level always begins from a cleared board, whatever was saved for it.
  if (!StartLevelAt(packInfosJigsawLvls, index)) return;
  if (GameGrid* grid = gameGrid.Get()) grid->ResetBoard();
}

int GameManager::GetLevelCount() {
  const int stored = engine::Preferences::GetInt(GamePrefs::ProgressionCount, 0);
  const GameManager* game = Exists() ? Instance() : nullptr;
  const int count = game != nullptr ? LevelCountOf(game->packInfosMain) : 0;
  if (stored >= 0 && (game == nullptr || stored < count)) return stored;
  // Read at every PLAY and first start: say it once per value, not each time.
  static int warned = 0;
  if (std::exchange(warned, stored) != stored) {
    engine::Log::Warning(
        "[GameManager] The stored main-pack position {} is not a level of the main pack ({} levels); "
        "the main pack starts at its first level",
        stored, count);
  }
  return 0;
}

// The preferences are set the moment something changes, the save file only when the app pauses or
// quits, so a kill between the two leaves the preferences ahead of the save file; and damaged
// preferences are set aside and started afresh while the save file still knows the player's
// progress. The save file's completions are what the player can see and replay, so they decide: the
// position is never past the level after the furthest completed one, and preferences started afresh
// take what the save file knows. (Preferences that were never told a position, a player who has not
// yet left a solved level, keep the game's own default.)
void GameManager::AgreeWithTheSaveFile() {
  const int count = LevelCountOf(packInfosMain);
  if (count == 0) return;
  const int furthest = LastCompletedIndex(packInfosMain->packId);
  const int next = furthest + 1 < count ? furthest + 1 : 0;  // where NextLevel would have put the player
  const bool afresh = engine::Preferences::StartedAfresh();
  if (!engine::Preferences::HasKey(GamePrefs::ProgressionCount)) {
    if (afresh && furthest >= 0) {
      engine::Log::Warning(
          "[GameManager] The preferences were started afresh; the save file has level {} of the main pack "
          "completed, so the player goes on at level {}",
          furthest + 1, next + 1);
      engine::Preferences::SetInt(GamePrefs::ProgressionCount, next);
    }
  } else if (const int position = engine::Preferences::GetInt(GamePrefs::ProgressionCount, 0);
             position < 0 || position >= count || position > furthest + 1) {
    engine::Log::Warning(
        "[GameManager] The preferences put the player at level {} of the main pack, but the save file has completed "
        "only up to level {}; the player goes on at level {}",
        static_cast<long long>(position) + 1, furthest + 1, next + 1);
    engine::Preferences::SetInt(GamePrefs::ProgressionCount, next);
  }
  if (!afresh || engine::Preferences::HasKey("TotalLevels")) return;
  // Every completed level counts as played, once: the marks keep a later NextLevel from counting it
  // again.
  int completed = 0;
  for (const auto& [packId, statuses] : packLevelStatuses) {
    for (const auto& [index, status] : statuses) {
      engine::Preferences::SetInt(TotalLevelManager::PlayedKey(index, packId), 1);
      ++completed;
    }
  }
  if (completed == 0) return;
  engine::Log::Warning(
      "[GameManager] The preferences were started afresh; the save file has {} levels completed, "
      "which count as played",
      completed);
  engine::Preferences::SetInt("TotalLevels", completed);
  const LevelStatuses* main = packLevelStatuses.Find(packInfosMain->packId);
  if (main != nullptr && main->Contains(0) && !engine::Preferences::HasKey(GamePrefs::IsTutorialPlayed)) {
    engine::Preferences::SetString(GamePrefs::IsTutorialPlayed, "YES");  // the first level, solved: no guiding hand
  }
}

void GameManager::SetLevelCount(int index) {
  // After the last main level the position wraps to the first.
  engine::Preferences::SetInt(GamePrefs::ProgressionCount, index < LevelCountOf(packInfosMain) ? index : 0);
}

}  // namespace Korb::Pintara
