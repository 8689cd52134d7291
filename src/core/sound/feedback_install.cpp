/*
 * Puts the sound manager on the managers' object with the game's sound list, and the vibration
 * player on an object of its own.
 */
#include "core/sound/feedback_install.hpp"

#include "core/haptics/demo_for_vibration_k.hpp"
#include "core/sound/game_sounds.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"

namespace Korb {

void AddSoundAndHaptics(engine::Scene& scene, engine::SceneObject& managers) {
  auto& sound = managers.AddComponent<Korb::SoundManager>();
  // Start goes through this list for the looping sounds.
  sound.soundInfos = Korb::sounds::GameSoundInfos();
  scene.CreateObject("Vibration")->AddComponent<DemoForVibration_K>();
}

}  // namespace Korb
