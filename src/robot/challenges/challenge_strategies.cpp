/*
 * Sets up the strategies for one challenge mode: popups first, then the taps that lead in from the
 * home screen, then the level list, and last the levels on the board. The mode is fixed here,
 * handed to the list and level strategies and captured by the home entry's lambda. The time choice
 * is not fixed: it is worked out again whenever its path is asked for.
 */
#include "robot/challenges/challenge_strategies.hpp"

#include <memory>
#include <string>

#include "engine/core/objects.hpp"
#include "game/flow/game_manager.hpp"
#include "robot/challenges/challenge_paths.hpp"
#include "robot/challenges/foreign_level_strategy.hpp"
#include "robot/challenges/level_list_strategy.hpp"
#include "robot/challenges/mode_level_strategy.hpp"
#include "robot/challenges/result_popup_strategy.hpp"
#include "robot/challenges/tap_on_screen.hpp"
#include "robot/classic/classic_paths.hpp"
#include "robot/classic/shapes_offer_strategy.hpp"
#include "robot/strategy_registry.hpp"
#include "robot/tap_through_popup.hpp"
#include "ui/ui_ids.hpp"

namespace robot::challenges {
namespace {

// The first time choice whose pack is not played to its end (the first again when all are).
std::string TimeToChoose() {
  // A pack's index is used as the index of its time choice, so the two have to keep the same
  // order.
  const auto& packs = ModePacks(Mode::TimeTrial);
  const auto* game = Korb::Pintara::GameManager::Instance();
  for (std::size_t i = 0; game != nullptr && i < packs.size(); ++i) {
    // Compares counts: with 50 level files, 49 completed still chooses this pack, and 50 moves on
    // to the next.
    if (packs[i] != nullptr && game->GetNumCompletedLevels(*packs[i]) < static_cast<int>(packs[i]->levelFiles.size())) {
      return kTimeChoices + std::to_string(i);
    }
  }
  // Also the answer when there is no game or the pack list is empty.
  return std::string(kTimeChoices) + "0";
}

}  // namespace

void AddChallengeStrategies(StrategyRegistry& strategies, Mode mode) {
  // Popups first, the rank-up before the result it opens over.
  strategies.Add(
      std::make_unique<TapThroughPopup>(classic::kRankUpPopup, classic::kRankUpContinue, classic::kReadingFrames));
  strategies.Add(std::make_unique<ResultPopupStrategy>());
  // Both rewards are added whatever the mode is; the one whose popup is open is tapped.
  strategies.Add(std::make_unique<TapThroughPopup>(kDailyReward, kDailyCollect, classic::kReadingFrames));
  strategies.Add(std::make_unique<TapThroughPopup>(kWeeklyReward, kWeeklyCollect, classic::kReadingFrames));
  strategies.Add(std::make_unique<TapThroughPopup>(kTimeUpPopup, kMoreTime, classic::kReadingFrames));
  strategies.Add(std::make_unique<classic::ShapesOfferStrategy>());
  // Behind the first start's loading cover the game goes into a classic level by itself.
  strategies.Add(std::make_unique<TapOnScreen>(
      std::string(Korb::ScreenIds::kMain), [mode] { return HomeEntryPath(mode); },
      [] { return engine::FindObject(classic::kLoadingCover) == nullptr; }));
  strategies.Add(
      std::make_unique<TapOnScreen>(std::string(Korb::ScreenIds::kChallenges), [] { return std::string(kTodayPlay); }));
  strategies.Add(std::make_unique<TapOnScreen>(std::string(Korb::ScreenIds::kTimeTrial), TimeToChoose));
  strategies.Add(std::make_unique<LevelListStrategy>(mode));
  // This strategy and the next ask the same question of the active pack and act on opposite
  // answers: a pack outside the mode is left, one of the mode's is played.
  strategies.Add(std::make_unique<ForeignLevelStrategy>(mode));
  strategies.Add(std::make_unique<ModeLevelStrategy>(mode));
}

}  // namespace robot::challenges
