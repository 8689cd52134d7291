#pragma once
// The game scene: the managers' object, the screen and popup managers, the canvas with its
// background, and then each feature's Install in turn (see game/game_feature.hpp for the classic
// game's part).

namespace engine {
class Scene;
}

namespace app {

void BuildGameScene(engine::Scene& scene);

}  // namespace app
