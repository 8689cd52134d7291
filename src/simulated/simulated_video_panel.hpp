#pragma once
// Builds the simulated rewarded-video service on the scene's canvas: the service itself (registered
// at start-up) and, on the overlay layer over the screens and popups, the panel it shows while a
// video loads and plays ("SimulatedVideo", hidden otherwise): a dim over the game, and a panel
// headed "SIMULATED VIDEO" with the seconds left and a button to close it early.

#include "simulated/simulated_rewarded_ads.hpp"
namespace Korb {
struct SceneParts;
}

namespace simulated {

SimulatedRewardedAds& AddSimulatedRewardedAds(Korb::SceneParts& parts);

}  // namespace simulated
