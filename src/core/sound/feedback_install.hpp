#pragma once
// The game scene's sound manager, with the game's sounds, and its vibration player.

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Korb {

/// The sound manager joins the scene's managers (after the save manager, whose section it reads when
/// it is created); the vibration player gets its own object.
void AddSoundAndHaptics(engine::Scene& scene, engine::SceneObject& managers);

}  // namespace Korb
