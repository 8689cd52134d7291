#pragma once
// The app's own views of the game scene, each built by one function: the board screen ("game":
// its counters, the board and its controls), the stand-in level-complete popup and the
// first-start loading cover. Each wires itself to the game manager of the scene.

namespace Korb {
struct SceneParts;
}

namespace app {

/// "game", on an object named "GameScreen".
void BuildGameScreen(Korb::SceneParts& parts);
/// "FakeLoading": a full-window cover, inactive until the game manager shows it. Build it last.
void BuildLoadingCover(Korb::SceneParts& parts);

}  // namespace app
