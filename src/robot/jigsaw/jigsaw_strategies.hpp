#pragma once
// How autoplay plays the jigsaw (`--autoplay N --mode jigsaw`): into it from the home screen, a tap
// on the piece the hand points at, that piece's level drawn to its solve (one report line each, led
// by the picture and the piece), on through the panel after the level, the finished picture and,
// when the next picture is still a day away, its video that starts it now. A level of another mode
// on the board (the first start's) is left with the back key.

namespace robot {
class StrategyRegistry;
}

namespace robot::jigsaw {

void AddJigsawStrategies(StrategyRegistry& strategies);

}  // namespace robot::jigsaw
