// The level-complete sequence: the star and gift rules, the records, the daily and weekly rewards,
// the level-complete popup and what its answer does; skipping a level.

#include <exception>
#include <stdexcept>

#include "board/game_grid.hpp"
#include "core/save/save_manager.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/game_prefs.hpp"
#include "game/flow/total_level_manager.hpp"
#include "game/services/ads_facade.hpp"
#include "game/services/analytics_facade.hpp"
#include "game/services/challenge_services.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/screens/screen_navigation.hpp"

namespace Korb::Pintara {

void GameManager::OnActiveLevelComplete(const std::string& /*eventId*/, const Korb::EventPayload& data) {
  // One guard around the whole sequence: a fault ends it where it happened, with one log line.
  try {
    const int* movesItem = data.empty() ? nullptr : data[0].Get<int>();
    if (movesItem == nullptr) throw std::invalid_argument("the event's first item is not the number of moves");
    if (ActiveLevelData == nullptr || ActivePackInfo == nullptr) throw std::logic_error("no level is being played");
    LevelData& level = *ActiveLevelData;
    const std::shared_ptr<PackInfo> pack = ActivePackInfo;
    const int moves = *movesItem;
    const int lines = static_cast<int>(level.LinePositions().size());
    const bool earned = moves <= lines;
    const bool hadStar = HasEarnedStar(level);
    const int last = LastCompletedIndex(level.PackId);
    const bool isNew = level.LevelIndex > last;
    const int levelNumber = level.LevelIndex + 1;
    bool gift = false;
    if (isNew && GiftsEnabled() && levelNumber % numLevelsForGift == 0) {
      GiveHints(1);
      gift = true;
    }
    SetLevelComplete(level, earned ? 1 : 0);
    // The balance is the number of starred levels: each level's star counts once, when first earned.
    if (earned && !hadStar) {
      packNumStarsEarned[level.PackId] = SaturatingAdd(packNumStarsEarned[level.PackId], 1);
      IncreaseStarAmount(1);
    }
    if (const std::optional<std::string>& id = level.Id()) levelSaveDatas.Erase(*id);  // the next start is afresh
    lastSolveWasFirstPlay_ = CountAsPlayed(level, *pack);

    const bool isLast = level.LevelIndex == LevelCountOf(pack) - 1;
    const Korb::EventPayload payload{
        isLast, moves, lines, earned, hadStar, isNew, gift, SaturatingAdd(last, 1), levelNumber, numLevelsForGift};
    bool rewardShown = false;
    if (isLast) {
      auto rewardInsteadOfPopup = [&](std::string_view streakKey, std::string_view rewardPopup) {
        engine::Preferences::SetInt(streakKey, 1);
        PuzzleStreaksLabels::Get().SetStreakTexts();
        if (hadStar) return false;
        Korb::ScreenNavigations::Get().Back();
        Korb::PopupOpeners::Get().ShowPopup(rewardPopup);
        GiveHints(2);
        return true;
      };
      rewardShown =
          (IsDailyPackOfTheDay(pack) && rewardInsteadOfPopup(GamePrefs::DailyStreak, "daily_level_reward")) ||
          (IsWeeklyPackOfTheWeek(pack) && rewardInsteadOfPopup(GamePrefs::WeeklyStreak, "weekly_level_reward"));
    }
    // The file first: a crash after it keeps the level solved, and the position below (a
    // preference, durable at once) never runs ahead of it.
    WriteSaveFile();
    if (rewardShown) return;
    if (pack == packInfosMain) {
      // A solve at the main position moves it on at once, as Next would (after the last level it
      // wraps to the first), so PLAY and the home card name the level after it even when the
      // player leaves from the popup.
      if (isLast) {
        SetLevelCount(LevelCountOf(packInfosMain));
      } else if (level.LevelIndex == GetLevelCount()) {
        SetLevelCount(level.LevelIndex + 1);
      }
    }
    engine::Handle<GameManager> self = this;
    Korb::PopupOpeners::Get().ShowPopup("level_complete", payload,
                                        [self](bool cancelled, const Korb::EventPayload* out) {
                                          if (GameManager* manager = self.Get())
                                            manager->OnLevelCompletePopupClosed(cancelled, out);
                                        });
    onLevelComplete();
  } catch (const std::exception& e) {
    engine::Log::Error("[GameManager] The level-complete sequence stopped: {}", e.what());
  }
}

void GameManager::OnLevelCompletePopupClosed(bool /*cancelled*/, const Korb::EventPayload* data) {
  if (data == nullptr) {
    Korb::ScreenNavigations::Get().BackTo("main");
    return;
  }
  const std::string* action = data->empty() ? nullptr : (*data)[0].Get<std::string>();
  if (action == nullptr) return;
  if (*action == "next_level") {
    // Every fifth main level offers its casual level until that one is played: the next level
    // waits on the board behind the casual mode.
    const bool offerCasual = casualMode && ActivePackInfo != nullptr && ActivePackInfo == packInfosMain &&
                             ActiveLevelData != nullptr && CasualLevelAvailable(ActiveLevelData->LevelIndex);
    NextLevel();
    if (offerCasual) PlayCasualLevel();
  } else if (*action == "replay") {
    if (GameGrid* grid = gameGrid.Get()) grid->ResetBoard();
    StartLevel(ActivePackInfo, ActiveLevelData);
    if (TimeTrials::Get().isTimeTrialContainerActive()) TimeTrials::Get().ResetTimer();
  } else if (*action == "back_to_level_list") {
    Korb::ScreenNavigations::Get().Back();
  } else if (*action == "back_to_bundle_list") {
    Korb::ScreenNavigations::Get().BackTo("bundles");
  }
}

void GameManager::SkipLevel() {
  if (ActivePackInfo == nullptr || ActiveLevelData == nullptr) {
    engine::Log::Warning("[GameManager] SkipLevel: no level is being played");
    return;
  }
  if (ActiveLevelData->LevelIndex == LevelCountOf(ActivePackInfo) - 1) Korb::ScreenNavigations::Get().Show("bundles");
  SetLevelComplete(*ActiveLevelData, 0);             // completed without the star; its saved board stays
  CountAsPlayed(*ActiveLevelData, *ActivePackInfo);  // a level left behind counts as played, as one solved does
  WriteSaveFile();
  NextLevel();
}

void GameManager::onLevelComplete() {
  GameAds::Get().MyRequestFor_InterstitilAd();
  if (ActivePackInfo != nullptr && ActiveLevelData != nullptr) {
    GameAnalytics::Get().LevelStatus_New(LevelState::LEVEL_ENDED, ActiveLevelData->LevelIndex + 1,
                                         ActivePackInfo->packId);
  }
  // The count already holds this solve; only the solve that raised it reports the milestone.
  const TotalLevelManager* total = TotalLevelManager::Instance();
  const int played = total != nullptr ? total->Get_LevelCount() : 0;
  if (lastSolveWasFirstPlay_ && (played == 10 || played == 20 || played == 30)) {
    GameAnalytics::Get().AdditionalCustomEvents_ForLevels(played);
  }
}

bool GameManager::CountAsPlayed(const LevelData& level, const PackInfo& pack) {
  TotalLevelManager* total = TotalLevelManager::Instance();
  if (total == nullptr || total->GetIsPlayed(level.LevelIndex, pack.packId)) return false;
  total->SetIsPlayed(level.LevelIndex, pack.packId);
  total->Set_LevelCount();
  return true;
}

void GameManager::WriteSaveFile() {
  if (Korb::SaveManager::Exists()) Korb::SaveManager::Instance()->WriteNow();
}

}  // namespace Korb::Pintara
