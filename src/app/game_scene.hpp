#pragma once
// The game scene: its managers (the event bus, the save file, the count of levels played, the game
// flow, the screens and the popups) and its views, each built by one function in its own file: the
// home screen, the bundles, a pack's level list, the board, the header bar and the popups.

namespace engine {
class Scene;
}

namespace app {

void BuildGameScene(engine::Scene& scene);

}  // namespace app
