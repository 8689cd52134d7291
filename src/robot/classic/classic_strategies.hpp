#pragma once
// The classic game taught to the robot: the rank-up popup's Continue and the level-complete popup's
// Next (each tapped once ready for a third of a second), backing out of the shapes offer, PLAY on
// the home screen, and a level on the board drawn along its solution.

namespace robot {
class StrategyRegistry;
}

namespace robot::classic {

void AddClassicStrategies(StrategyRegistry& strategies);

}  // namespace robot::classic
