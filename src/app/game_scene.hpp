#pragma once
// The game scene: its managers (the event bus, the save file, the count of levels played, the game
// flow), the game screen with the board, its counters and controls, the stand-in "solved" panel,
// the first-start loading cover and the settings popup, playing the shipped packs.

namespace engine {
class Scene;
}

namespace app {

void BuildGameScene(engine::Scene& scene);

}  // namespace app
