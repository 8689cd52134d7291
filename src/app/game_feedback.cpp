/*
 * Adds the two feedback components; the sound list is assigned only after AddComponent returns, so
 * nothing the sound manager does while being added can see it.
 */
#include "app/game_feedback.hpp"

#include "core/demo_for_vibration_k.hpp"
#include "core/sound_manager.hpp"
#include "core/sounds/game_sounds.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"

namespace app {

void AddSoundAndHaptics(engine::Scene& scene, engine::SceneObject& managers) {
  auto& sound = managers.AddComponent<Korb::SoundManager>();
  sound.soundInfos = Korb::sounds::GameSoundInfos();
  scene.CreateObject("Vibration")->AddComponent<DemoForVibration_K>();
}

}  // namespace app
