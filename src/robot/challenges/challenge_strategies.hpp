#pragma once
// How autoplay plays a challenge mode (`--autoplay N --mode daily|weekly|timetrial`): into the mode
// from the home screen (daily: the daily challenge's pack of the day; weekly: the pack of the week;
// time trial: the first time whose pack is not played to its end), on through the pack's levels
// where its progress stands, and through the popups on the way (the result, the rank-up, the daily
// and weekly rewards, more time for a video when the clock runs out, the shapes offer).

#include "robot/challenges/challenge_mode.hpp"

namespace robot {
class StrategyRegistry;
}

namespace robot::challenges {

void AddChallengeStrategies(StrategyRegistry& strategies, Mode mode);

}  // namespace robot::challenges
