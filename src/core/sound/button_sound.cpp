/*
 * Ties a button's click event to the sound manager. Awake joins the listeners once, and each click
 * looks the manager up anew, so no pointer to it is kept between clicks.
 */
#include "core/sound/button_sound.hpp"

#include <utility>

#include "core/sound/sound_manager.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"

namespace Korb {

void ButtonSound::Awake() {
  engine::ui::Button* button = GetComponent<engine::ui::Button>();
  if (button == nullptr) {
    engine::Log::Warning("[ButtonSound] {} has no button to sound", Object().Name());
    return;
  }
  button->onClick.AddListener(*this, [this] { PlayClick(); });
}

void ButtonSound::PlayClick() const {
  // Exists() neither searches the scene nor warns: a scene without sound stays quiet, log included.
  if (!IsActiveAndEnabled() || !SoundManager::Exists()) return;
  SoundManager::Instance()->Play(soundId, false, 0.0f);
}

ButtonSound& AddButtonSound(engine::SceneObject& button, std::string soundId) {
  auto& sound = button.AddComponent<ButtonSound>();
  // The id is read when a click comes, not in Awake, so setting it after the component is added is
  // early enough.
  sound.soundId = std::move(soundId);
  return sound;
}

}  // namespace Korb
