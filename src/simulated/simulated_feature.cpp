/*
 * Hands the scene's parts on to AddSimulatedRewardedAds, the installer used here.
 */
#include "simulated/simulated_feature.hpp"

#include "simulated/simulated_video_panel.hpp"

namespace simulated {

void Install(Korb::SceneParts& parts) { AddSimulatedRewardedAds(parts); }

}  // namespace simulated
