#pragma once
// The simulated outside services' part of the game scene: what they draw over the game (the
// rewarded video's panel) and the components that run them. Install it after every feature, so
// its panels draw over everything.

namespace Korb {
struct SceneParts;
}

namespace simulated {

void Install(Korb::SceneParts& parts);

}  // namespace simulated
