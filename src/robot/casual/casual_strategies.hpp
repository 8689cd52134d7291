#pragma once
// How the robot plays the casual mode: its rank-up layer and completion popup (it taps Classic, back
// to the grid levels the casual level was offered between), then its levels. Add them before the
// classic game's: while the casual mode is shown, the classic board waits hidden behind it.

namespace robot {
class StrategyRegistry;
}

namespace robot::casual {

void AddCasualStrategies(StrategyRegistry& strategies);

}  // namespace robot::casual
