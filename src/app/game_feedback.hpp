#pragma once
// The game scene's sound manager, with the game's sounds, and its vibration player.

namespace engine {
class Scene;
}

namespace app {

void AddSoundAndHaptics(engine::Scene& scene);

}  // namespace app
