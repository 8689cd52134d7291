#pragma once
// The daily and weekly puzzles and the time trial as one piece of the game scene: their managers,
// the daily challenge screen and the time-trial screen, the clock over the board, the time-up and
// reward popups, and their entries on the home screen. Install it after the classic game (whose
// managers, board screen, bundles screen and home screen it builds on).

namespace Korb {
struct SceneParts;
}

namespace challenges {

void Install(Korb::SceneParts& parts);

}  // namespace challenges
