/*
 * Fills the registry with the casual mode's strategies, the narrow claims before the broad one.
 */
#include "robot/casual/casual_strategies.hpp"

#include <memory>

#include "robot/casual/casual_level_strategy.hpp"
#include "robot/casual/casual_mode_wait.hpp"
#include "robot/casual/casual_paths.hpp"
#include "robot/casual/casual_rank_up_strategy.hpp"
#include "robot/classic/classic_paths.hpp"
#include "robot/strategy_registry.hpp"
#include "robot/tap_through_popup.hpp"

namespace robot::casual {

void AddCasualStrategies(StrategyRegistry& strategies) {
  // The rank-up layer lies inside the panel that the next strategy taps through, so it goes before
  // it.
  strategies.Add(std::make_unique<CasualRankUpStrategy>());
  strategies.Add(std::make_unique<TapThroughPopup>(kPanel, kClassicButton, classic::kReadingFrames));
  strategies.Add(std::make_unique<CasualLevelStrategy>());
  // Claims whenever the casual mode or its panel exists, so placed earlier it would stand in the
  // way of the others.
  strategies.Add(std::make_unique<CasualModeWait>());
}

}  // namespace robot::casual
