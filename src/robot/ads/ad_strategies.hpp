#pragma once
// How the robot plays through what the ad services put over the game, as a player would: it answers
// the consent form (with the answer it is given), closes an interstitial and an app-open ad once
// their Close button is there, and watches a rewarded video to its end before it closes it. Added
// before every other strategy: these lie over every screen and popup.

#include <cstdint>

#include "robot/strategy_registry.hpp"

namespace robot {
class Robot;
}

namespace robot::ads {

enum class ConsentAnswer : std::uint8_t { Consent, Refuse };

void AddAdStrategies(StrategyRegistry& strategies, ConsentAnswer answer = ConsentAnswer::Consent);

}  // namespace robot::ads
