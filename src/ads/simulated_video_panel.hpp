#pragma once
// Builds the simulated rewarded-video service on a canvas: the service itself (registered at
// start-up) and, as the canvas's last child, the panel it shows while a video loads and plays
// ("SimulatedVideo", hidden otherwise): a dim over the game,
// and a panel headed "SIMULATED VIDEO" with the seconds left and a button to close it early.
// Add it last, so the panel draws above the screens and popups.

#include "ads/simulated_rewarded_ads.hpp"
#include "engine/core/scene_object.hpp"

namespace Korb::Ads {

SimulatedRewardedAds& AddSimulatedRewardedAds(engine::SceneObject& canvas);

}  // namespace Korb::Ads
