// Creation and teardown, the board's game flow, the balances and the mode switches.

#include "game/flow/game_manager.hpp"

#include <algorithm>

#include "board/game_grid.hpp"
#include "core/save/save_manager.hpp"
#include "core/settings/constant_s.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/flow/game_event_manager.hpp"
#include "game/flow/game_prefs.hpp"
#include "game/flow/total_level_manager.hpp"
#include "game/packs/pack_catalog.hpp"
#include "game/services/ads_facade.hpp"
#include "game/services/analytics_facade.hpp"
#include "game/services/casual_mode_service.hpp"
#include "game/services/jigsaw_service.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {

// The order matters: the maps are emptied before LoadSave fills them, RaiseStarsToStarredLevels
// needs the loaded statuses, and the board's flow is provided only once the balances and the board
// are set up.
void GameManager::Awake() {
  SingletonComponent::Awake();
  // MainMode_Level_1 calls SetIsFirstInstall(true) when it begins the tutorial, so a true flag
  // here keeps later starts out of this flow.
  runsFirstStartFlow_ = Constant_s::NewGameFlow() && !Constant_s::IsFirstInstall();
  // The cover stays up until MainMode_Level_1 hides it, one second after creation.
  if (runsFirstStartFlow_) {
    if (engine::SceneObject* cover = fakeLoading.Get()) cover->SetActive(true);
  }
  if (GameEventManager* bus = GameEventManager::Instance()) {
    bus->RegisterEventHandler(GameEventManager::EventId_ActiveLevelCompleted,
                              {this, &GameManager::OnActiveLevelComplete});
  }
  if (Korb::SaveManager* saves = Korb::SaveManager::Instance()) {
    saves->Register(*this);
    registeredForSaving_ = true;
  }
  packNumStarsEarned.Clear();
  packLastCompletedLevel.Clear();
  packLevelStatuses.Clear();
  levelSaveDatas.Clear();
  // Only a save file without a "game" section grants startingHints; otherwise the loaded balance
  // stands, even at 0.
  if (LoadSave()) {
    AgreeWithTheSaveFile();
  } else {
    HintAmount = startingHints;
  }
  RaiseStarsToStarredLevels();
  UpdateHintAmountText();
  if (GameGrid* grid = gameGrid.Get()) grid->Initialize();
  // A positive startingStars replaces the loaded balance at each creation; 0 leaves it as loaded
  // and raised.
  if (startingStars > 0) StarAmount = startingStars;
  if (!GiftsEnabled()) {
    engine::Log::Warning("[GameManager] numLevelsForGift is {}: no level gives a gift hint", numLevelsForGift);
  }
  boardFlow_.Provide(*this);
  if (runsFirstStartFlow_) Invoke("MainMode_Level_1", 1.0f, [this] { MainMode_Level_1(); });
}

void GameManager::OnDestroy() {
  boardFlow_.Withdraw();
  if (GameEventManager::Exists()) {
    // Names the same object and method as the registration in Awake, so the bus does not go on
    // calling a destroyed component.
    GameEventManager::Instance()->UnRegisterEventHandler(GameEventManager::EventId_ActiveLevelCompleted,
                                                         {this, &GameManager::OnActiveLevelComplete});
  }
  // The section as it is now stays in the file even when the save manager writes after this.
  if (registeredForSaving_ && Korb::SaveManager::Exists()) Korb::SaveManager::Instance()->Unregister(*this);
  registeredForSaving_ = false;
}

// The sum is formed in 64 bits and then clamped at both ends: 2147483647 + 1 stays 2147483647, and
// a negative amount simply lowers the balance.
int GameManager::SaturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// ---------------------------------------------------------------------------------------------
// The board's game flow

bool GameManager::IsMainPackActive() { return ActivePackInfo != nullptr && ActivePackInfo == packInfosMain; }

// Without the null test, an unconfigured jigsaw pack would equal an unset active pack and the
// answer would be true before any level starts.
bool GameManager::IsJigsawPackActive() { return ActivePackInfo != nullptr && ActivePackInfo == packInfosJigsawLvls; }

// Falls back to the stored "TotalLevels" count when the scene has no TotalLevelManager.
int GameManager::TotalLevelsPlayed() {
  if (const TotalLevelManager* total = TotalLevelManager::Instance()) return total->Get_LevelCount();
  return engine::Preferences::GetInt("TotalLevels", 0);
}

// With a bus, the solve comes back to OnActiveLevelComplete through the handler registered in
// Awake; without one it is called directly with the same payload. The early return keeps one solve
// from being recorded twice.
void GameManager::OnLevelCompleted(int numMoves) {
  if (GameEventManager* bus = GameEventManager::Instance()) {
    bus->SendEvent(GameEventManager::EventId_ActiveLevelCompleted, {numMoves});
    return;
  }
  OnActiveLevelComplete(std::string(GameEventManager::EventId_ActiveLevelCompleted), {numMoves});
}

void GameManager::OnJigsawLevelSolved() { JigsawFlows::Get().OnJigsawLevelSolved(); }

void GameManager::RequestNativeRateUs() { GameAds::Get().MyRequestFor_NativeRateUs(); }

// ---------------------------------------------------------------------------------------------
// Balances

void GameManager::ShowHint() {
  GameGrid* grid = gameGrid.Get();
  // Asked before charging: the board lays nothing during a gesture, and a hint paid for then
  // would be lost.
  if (grid == nullptr || !grid->CanShowHint()) return;
  if (HintAmount < 1 && !freeHints) {
    Korb::PopupOpeners::Get().ShowPopup(Korb::PopupIds::kNotEnoughHints);
    return;
  }
  // freeHints only lets a hint through at a balance of 0, where the max keeps it from going
  // negative; a balance of 3 still drops to 2.
  HintAmount = std::max(HintAmount - 1, 0);
  UpdateHintAmountText();
  grid->ShowHint();
  if (ActivePackInfo != nullptr && ActiveLevelData != nullptr) {
    GameAnalytics::Get().HintUsed(ActiveLevelData->LevelIndex + 1, ActivePackInfo->packId);
  }
}

void GameManager::GiveHints(int amount) {
  HintAmount = SaturatingAdd(HintAmount, amount);
  UpdateHintAmountText();
}

// The event carries no amount, so the balance must be updated before it is sent for listeners to
// read the new value.
void GameManager::IncreaseStarAmount(int amt) {
  StarAmount = SaturatingAdd(StarAmount, amt);
  if (GameEventManager* bus = GameEventManager::Instance()) bus->SendEvent(GameEventManager::EventId_StarsIncreased);
}

// An empty balance shows as "+" instead of "0", on both the board's label and the popup's.
void GameManager::UpdateHintAmountText() {
  const std::string text = HintAmount < 1 ? "+" : std::to_string(HintAmount);
  if (engine::ui::Label* label = hintAmountText.Get()) label->SetText(text);
  if (engine::ui::Label* label = hintAmountText_popup.Get()) label->SetText(text);
}

// The first level of a pack (LevelIndex 0) has nothing before it, so the button is disabled there
// and while no level is active.
void GameManager::UpdateLevelButtons() {
  if (engine::ui::Button* button = lastLevelButton.Get()) {
    button->SetInteractable(ActiveLevelData != nullptr && ActiveLevelData->LevelIndex > 0);
  }
}

// ---------------------------------------------------------------------------------------------
// Modes

void GameManager::ShowCasualMode() {
  engine::SceneObject* casual = casualMode.Get();
  if (casual == nullptr) {
    // Hiding the classic board with nothing in its place would leave the player an empty screen.
    engine::Log::Warning("[GameManager] This scene has no casual mode to show");
    return;
  }
  casual->SetActive(true);
  if (engine::SceneObject* classic = classicCanvas.Get()) classic->SetActive(false);
}

void GameManager::PlayCasualLevel() {
  ShowCasualMode();
  // ShowCasualMode does not report whether it showed anything, so the handle is tested again
  // before a casual level starts.
  if (casualMode) CasualModes::Get().StartLevel();
}

void GameManager::BackToClassicMode() {
  if (engine::SceneObject* classic = classicCanvas.Get()) classic->SetActive(true);
  if (engine::SceneObject* casual = casualMode.Get()) casual->SetActive(false);
  CasualModes::Get().DestroyOnSkip();
}

void GameManager::ReplayFromCasual() {
  if (ActiveLevelData == nullptr) return;
  const int index = ActiveLevelData->LevelIndex;
  if (ActivePackInfo == nullptr || index < 0 || index >= LevelCountOf(ActivePackInfo)) {
    engine::Log::Warning("[GameManager] ReplayFromCasual: level {} is not in the active pack", index + 1);
    return;
  }
  // Only points ActiveLevelData at the pack's entry for the same index; the board is not set up
  // here.
  ActiveLevelData = ActivePackInfo->LevelDatas()[static_cast<std::size_t>(index)];
}

// Takes a zero-based level index. Index 4 is the fifth level and maps to casual level 0, index 9
// to casual level 1, while index 5 has none. The 64-bit sum keeps the largest int from
// overflowing.
bool GameManager::CasualLevelAvailable(int currentlvl) const {
  const long long next = static_cast<long long>(currentlvl) + 1;
  if (next % 5 != 0) return false;
  return !CasualModes::Get().Get_isPlayed(static_cast<int>(next / 5 - 1));
}

// NextLevel reads and sets this same mark, so after this call it no longer offers the shapes
// screen.
void GameManager::ModesUnlock() { engine::Preferences::SetInt(GamePrefs::ShapeScreenShown, 1); }

// Index 10 is the eleventh level; the popup comes up at each call with it until the SpecialMode
// preference is 1.
void GameManager::IsModeLock(int levelIndex) {
  if (levelIndex == 10 && engine::Preferences::GetInt(GamePrefs::SpecialMode, 0) != 1) {
    Korb::PopupOpeners::Get().ShowPopup("special_unlock");
  }
}

void GameManager::ActivateTutorial(bool active) {
  if (engine::SceneObject* overlay = tutorial.Get()) overlay->SetActive(active);
}

int GameManager::GetDailyCompletedLevel() { return engine::Preferences::GetInt(GamePrefs::DailyCompletedLevel, 0); }

void GameManager::SetDailyCompletedLevel(int count) {
  engine::Preferences::SetInt(GamePrefs::DailyCompletedLevel, count);
}

// Saturates, so a stored count at the largest int stays there instead of turning negative.
void GameManager::CompletedLevelsOfDailyChallenge() {
  SetDailyCompletedLevel(SaturatingAdd(GetDailyCompletedLevel(), 1));
}

// Zero is a multiple of every other number, so IsNthLevel(0, 5) is true, as is IsNthLevel(10, 5).
bool GameManager::IsNthLevel(int lvl, int nth) {
  // No level is a multiple of nothing (and a remainder by zero is undefined).
  if (nth == 0) return false;
  if (nth == -1) return true;  // INT_MIN % -1 overflows
  return lvl % nth == 0;
}

// Reports through the log alone and stops at the first bad level, so later ones may be bad too. A
// missing main pack logs the same "Index: 0" as a bad first level.
void GameManager::CheckLevels() {
  if (packInfosMain == nullptr) {
    engine::Log::Error("Index: 0");
    return;
  }
  const auto& levels = packInfosMain->LevelDatas();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // A level the board refuses is as good as missing.
    if (levels[i] == nullptr || !CheckPlayableLevel(*levels[i]).ok) {
      engine::Log::Error("Index: {}", i);
      return;
    }
  }
  engine::Log::Warning("All Fine");
}

}  // namespace Korb::Pintara
