/*
 * Fills the registry with the classic game's strategies: the popups, then the home screen, then
 * the level on the board.
 */
#include "robot/classic/classic_strategies.hpp"

#include <memory>

#include "robot/classic/classic_level_strategy.hpp"
#include "robot/classic/classic_paths.hpp"
#include "robot/classic/home_screen_strategy.hpp"
#include "robot/classic/shapes_offer_strategy.hpp"
#include "robot/strategy_registry.hpp"
#include "robot/tap_through_popup.hpp"

namespace robot::classic {

void AddClassicStrategies(StrategyRegistry& strategies) {
  // The rank-up opens over the level-complete popup, so it goes first.
  strategies.Add(std::make_unique<TapThroughPopup>(kRankUpPopup, kRankUpContinue, kReadingFrames));
  // Only Next is tapped here; the challenge modes use ResultPopupStrategy, which can also take
  // Menu.
  strategies.Add(std::make_unique<TapThroughPopup>(kResultPopup, kNextButton, kReadingFrames));
  strategies.Add(std::make_unique<ShapesOfferStrategy>());
  strategies.Add(std::make_unique<HomeScreenStrategy>());
  // Does not rely on its place alone: its claim also checks that neither the result nor the
  // rank-up popup exists.
  strategies.Add(std::make_unique<ClassicLevelStrategy>());
}

}  // namespace robot::classic
