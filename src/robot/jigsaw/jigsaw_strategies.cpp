/*
 * Registers the jigsaw's strategies in one fixed order, which matters wherever two of them could
 * claim the same frame, such as a popup lying over a screen.
 */
#include "robot/jigsaw/jigsaw_strategies.hpp"

#include <memory>
#include <string>

#include "engine/core/objects.hpp"
#include "robot/challenges/tap_on_screen.hpp"
#include "robot/classic/classic_paths.hpp"
#include "robot/classic/shapes_offer_strategy.hpp"
#include "robot/jigsaw/jigsaw_level_strategy.hpp"
#include "robot/jigsaw/jigsaw_paths.hpp"
#include "robot/jigsaw/other_level_strategy.hpp"
#include "robot/jigsaw/puzzle_strategy.hpp"
#include "robot/jigsaw/waiting_popup_strategy.hpp"
#include "robot/strategy_registry.hpp"
#include "robot/tap_through_popup.hpp"
#include "ui/ui_ids.hpp"

namespace robot::jigsaw {

void AddJigsawStrategies(StrategyRegistry& strategies) {
  // Popups first (the rank-up over anything), then the screens, the boards last.
  strategies.Add(
      std::make_unique<TapThroughPopup>(classic::kRankUpPopup, classic::kRankUpContinue, classic::kReadingFrames));
  // JigsawLevelStrategy taps this same panel for the level it holds; this entry serves a panel
  // that is open with no level held.
  strategies.Add(std::make_unique<TapThroughPopup>(kLevelPopup, kLevelContinue, classic::kReadingFrames));
  strategies.Add(std::make_unique<TapThroughPopup>(kPicturePopup, kPictureContinue, classic::kReadingFrames));
  strategies.Add(std::make_unique<WaitingPopupStrategy>());
  strategies.Add(std::make_unique<classic::ShapesOfferStrategy>());
  // Behind the first start's loading cover the game goes into a classic level by itself.
  strategies.Add(std::make_unique<challenges::TapOnScreen>(
      std::string(Korb::ScreenIds::kMain), [] { return std::string(kHomeEntry); },
      [] { return engine::FindObject(classic::kLoadingCover) == nullptr; }));
  strategies.Add(std::make_unique<PuzzleStrategy>());
  // These last two cannot both claim: this one needs an active pack other than the jigsaw's, the
  // next one the jigsaw's own. Their order between themselves is therefore free.
  strategies.Add(std::make_unique<OtherLevelStrategy>());
  strategies.Add(std::make_unique<JigsawLevelStrategy>());
}

}  // namespace robot::jigsaw
