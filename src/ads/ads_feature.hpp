#pragma once
// The ads' part of the game scene: the home screen's button that shares the game, a round one
// beside the settings gear (the mode tiles under the level card are the game modes' room). The ad
// managers themselves are process-wide and come from the start-up scene (ads_launch.hpp).

namespace Korb {
struct SceneParts;
}

namespace ads {

void Install(Korb::SceneParts& parts);

}  // namespace ads
