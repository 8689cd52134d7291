#pragma once
// The one component that knows which pack and level the player is on: it holds the authored packs of
// every mode, the star and hint balances and the progress maps, starts levels on the board, moves to
// the next or previous level, records solved levels, and owns the "game" section of the save file.
//
// The implementation is split by concern: game_manager.cpp (creation, the board's flow, balances,
// modes), game_manager_level_flow.cpp (starting levels, next / previous, the main-pack position),
// game_manager_progress.cpp (what counts as completed, starred or locked), game_manager_completion.cpp
// (the level-complete sequence and the popup's answer) and game_manager_save.cpp (the save section).
//
// Every pack and level look-up is bounds-checked and every level is checked before it goes on the
// board (CheckPlayableLevel): a bad index or an unplayable level is one log line, and the start (or
// the comparison) does nothing while the operation goes on.

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_services.hpp"
#include "board/level_data.hpp"
#include "board/level_save_data.hpp"
#include "core/events/event_data.hpp"
#include "core/save/saveable.hpp"
#include "core/singletons/singleton_component.hpp"
#include "engine/core/handle.hpp"
#include "engine/json/json.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/flow/ordered_map.hpp"
#include "game/packs/bundle_info.hpp"
#include "game/packs/pack_info.hpp"

namespace Korb {
class JsonPullReader;
}

namespace Korb::Pintara {

class GameGrid;
class SaveSectionProblems;

class GameManager : public Korb::SingletonComponent<GameManager>, public Korb::ISaveable, public IBoardGameFlow {
 public:
  using LevelStatuses = OrderedMap<int, int>;

  // Configuration (the scene sets it; these are the defaults of a new component).
  std::vector<std::shared_ptr<BundleInfo>> bundleInfos;
  int startingHints = 5;
  int numLevelsForGift = 25;
  std::vector<std::shared_ptr<PackInfo>> packInfosDailyPuzzles;
  std::vector<std::shared_ptr<PackInfo>> packInfosWeeklyPuzzles;
  std::vector<std::shared_ptr<PackInfo>> packInfosTimeTrial;
  std::shared_ptr<PackInfo> packInfosMain;
  std::shared_ptr<PackInfo> packInfosJigsawLvls;
  std::shared_ptr<PackInfo> packInfosTesting;
  std::shared_ptr<PackInfo> tutorialPackInfo;
  bool unlockAllPacks = false;
  bool unlockAllLevels = false;
  bool freeHints = false;
  int startingStars = 0;

  // Scene references; any of them may be missing.
  engine::Handle<engine::SceneObject> tutorial;
  engine::Handle<GameGrid> gameGrid;
  engine::Handle<engine::ui::Label> hintAmountText;
  engine::Handle<engine::ui::Label> hintAmountText_popup;
  engine::Handle<engine::ui::Button> lastLevelButton;
  engine::Handle<engine::ui::Button> nextLevelButton;
  engine::Handle<engine::SceneObject> gameInfos;
  engine::Handle<engine::SceneObject> timeContainer;
  engine::Handle<engine::SceneObject> fakeLoading;
  engine::Handle<engine::SceneObject> casualMode;
  engine::Handle<engine::SceneObject> classicCanvas;

  // Run-time state.
  std::shared_ptr<PackInfo> ActivePackInfo;
  std::shared_ptr<LevelData> ActiveLevelData;
  int StarAmount = 0;
  int HintAmount = 0;
  int NumLevelsTillAd = 0;  // saved and restored; nothing else reads it
  int DailyCount = 1;       // daily levels advanced in this run, plus one
  int WeeklyCount = 1;
  OrderedMap<std::string, int> packNumStarsEarned;
  OrderedMap<std::string, int> packLastCompletedLevel;
  OrderedMap<std::string, LevelStatuses> packLevelStatuses;
  OrderedMap<std::string, std::shared_ptr<LevelSaveData>> levelSaveDatas;

  const std::vector<std::shared_ptr<BundleInfo>>& BundleInfos() const { return bundleInfos; }

  // Level flow.
  void StartLevel(const std::shared_ptr<PackInfo>& packInfo, const std::shared_ptr<LevelData>& levelData);
  /// StartLevel with level `index` of `packInfo`, checked first; false (logged) when it cannot start.
  bool StartLevelAt(const std::shared_ptr<PackInfo>& packInfo, int index);
  void NextLevel();
  void LastLevel();
  void MainMode_Level_1();
  void TutorialLevel();
  void Testing(int index);
  void JigsawPuzzleLevel(int index);
  void SkipLevel();
  void OnActiveLevelComplete(const std::string& eventId, const Korb::EventPayload& data);
  void OnLevelCompletePopupClosed(bool cancelled, const Korb::EventPayload* data);
  void SetLevelComplete(const LevelData& levelData, int status);
  void onLevelComplete();
  void onLevelStart();
  /// The main-pack position: the preference "ProgressionCount", read as 0 when it names no level of
  /// the main pack (a damaged or hand-edited store), with one warning per such value.
  [[nodiscard]] static int GetLevelCount();
  void SetLevelCount(int index);
  /// Whether the last solve was the first of its level in its pack (it raised the count of levels
  /// played): a milestone of the count is reached only by such a solve.
  [[nodiscard]] bool LastSolveWasFirstPlay() const { return lastSolveWasFirstPlay_; }
  /// Whether this start runs the first-start flow (MainMode_Level_1 one second after creation).
  [[nodiscard]] bool RunsFirstStartFlow() const { return runsFirstStartFlow_; }

  // Progress queries.
  [[nodiscard]] bool IsLevelCompleted(const LevelData& levelData) const;
  [[nodiscard]] bool HasEarnedStar(const LevelData& levelData) const;
  [[nodiscard]] bool IsLevelLocked(const LevelData& levelData) const;
  [[nodiscard]] bool IsPackLocked(const PackInfo& packInfo) const;
  [[nodiscard]] int GetNumCompletedLevels(const PackInfo& packInfo) const;
  [[nodiscard]] float GetPackProgress(const PackInfo& packInfo) const;

  // Balances.
  /// Spends one hint and has the board reveal a line, or, with no hint left (and freeHints off),
  /// offers more through the "not_enough_hints" popup. While the board cannot lay a hint (a gesture
  /// in progress, a solved board, no level) it does nothing at all: no charge and no popup.
  void ShowHint();
  void GiveHints(int amount);
  void GiveStars(int amount) { IncreaseStarAmount(amount); }
  void IncreaseStarAmount(int amt);
  void UpdateHintAmountText();
  void UpdateLevelButtons();

  // Modes.
  void PlayCasualLevel();
  void ShowCasualMode();
  void BackToClassicMode();
  void ReplayFromCasual();
  [[nodiscard]] bool CasualLevelAvailable(int currentlvl) const;
  void ModesUnlock();
  void IsModeLock(int levelIndex);
  void ActivateTutorial(bool active);
  [[nodiscard]] static int GetDailyCompletedLevel();
  static void SetDailyCompletedLevel(int count);
  void CompletedLevelsOfDailyChallenge();
  [[nodiscard]] static bool IsNthLevel(int lvl, int nth);
  void CheckLevels();

  // The "game" section of the save file.
  [[nodiscard]] std::string SaveId() const override { return "game"; }
  [[nodiscard]] Korb::SaveData Save() const override;
  void WriteSave(Korb::JsonTextWriter& out) const override;
  /// Reads the section once, at creation; false when the file has no "game" section. What it
  /// cannot use is one warning per member, and the file is then kept beside before the next save.
  bool LoadSave();
  [[nodiscard]] std::vector<Korb::SaveData> SaveNumStarsEarned() const;
  [[nodiscard]] std::vector<Korb::SaveData> SaveLastCompleteLevels() const;
  [[nodiscard]] std::vector<Korb::SaveData> SaveLevelStatuses() const;
  [[nodiscard]] std::vector<Korb::SaveData> SaveLevelDatas() const;
  /// "0_1_1_0" for {0 -> 1, 1 -> 0}: index, status, index, status, in the map's order.
  [[nodiscard]] static std::string LevelStatusesText(const LevelStatuses& statuses);
  /// The statuses of such a text. A pair that is not two decimal integers, a repeated index and an
  /// odd last part are left out, each noted in `problems` naming `packId`.
  [[nodiscard]] static LevelStatuses ParseLevelStatuses(std::string_view text, std::string_view packId,
                                                        SaveSectionProblems& problems);

  // The board's game flow (IBoardGameFlow).
  bool IsMainPackActive() override;
  bool IsJigsawPackActive() override;
  int TotalLevelsPlayed() override;
  void OnLevelCompleted(int numMoves) override;
  void OnJigsawLevelSolved() override;
  void RequestNativeRateUs() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  /// Level `index` of `pack` when both exist and the board can play it; null with one log line otherwise.
  [[nodiscard]] std::shared_ptr<LevelData> LevelAt(const std::shared_ptr<PackInfo>& pack, int index,
                                                   std::string_view what) const;
  [[nodiscard]] static int LevelCountOf(const std::shared_ptr<PackInfo>& pack);
  [[nodiscard]] bool IsDailyPackOfTheDay(const std::shared_ptr<PackInfo>& pack) const;
  [[nodiscard]] bool IsWeeklyPackOfTheWeek(const std::shared_ptr<PackInfo>& pack) const;
  [[nodiscard]] int LastCompletedIndex(std::string_view packId) const;
  [[nodiscard]] bool GiftsEnabled() const { return numLevelsForGift > 0; }
  /// Adds without wrapping past the largest int.
  [[nodiscard]] static int SaturatingAdd(int a, int b);
  /// Counts the level as played ("LevelNumber…Played", "TotalLevels") unless it was already; true
  /// when it was counted now.
  static bool CountAsPlayed(const LevelData& level, const PackInfo& pack);
  /// A save from before stars were counted has a balance below its starred levels: it is raised to
  /// them once, and each pack's count of stars to its starred levels.
  void RaiseStarsToStarredLevels();
  /// Writes the save file now, so a solved level outlives a crash or a closed browser tab.
  static void WriteSaveFile();

  void LoadSection(Korb::JsonPullReader& in, SaveSectionProblems& problems);
  void LoadLevelStatuses(Korb::JsonPullReader& in, SaveSectionProblems& problems);
  void LoadLevelSaveDatas(Korb::JsonPullReader& in, SaveSectionProblems& problems);
  void LoadPackCounters(Korb::JsonPullReader& in, OrderedMap<std::string, int>& map, std::string_view member,
                        std::string_view valueKey, SaveSectionProblems& problems);
  /// Every pack of the configuration by id, with its number of levels.
  [[nodiscard]] std::map<std::string, int, std::less<>> KnownPackLevelCounts() const;
  void CheckSavedRanges(SaveSectionProblems& problems);
  /// Brings the preferences' record of the player's place in line with the save file's completions.
  void AgreeWithTheSaveFile();

  BoardGameFlowRegistration boardFlow_;
  bool runsFirstStartFlow_ = false;
  bool registeredForSaving_ = false;
  bool lastSolveWasFirstPlay_ = false;
};

}  // namespace Korb::Pintara
