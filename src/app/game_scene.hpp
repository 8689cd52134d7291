#pragma once
// The game scene: the board with its counters and controls on the game screen. Until the level flow
// arrives it plays the sample levels.

namespace engine {
class Scene;
}

namespace app {

void BuildGameScene(engine::Scene& scene);

}  // namespace app
