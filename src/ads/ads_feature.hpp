#pragma once
// The ads' part of the game scene: the home screen's entry that shares the game. The ad managers
// themselves are process-wide and come from the start-up scene (ads_launch.hpp).

namespace Korb {
struct SceneParts;
}

namespace ads {

void Install(Korb::SceneParts& parts);

}  // namespace ads
