/*
 * Counts overlapping holds, so that the first one stops the sound and the last release restarts
 * it: two overlapping ads take the count through 1, 2, 1, 0.
 */
#include "ads/game_sound_pause.hpp"

#include "core/sound/sound_manager.hpp"

namespace ads {

void GameSoundPause::Hold() {
  if (holds_++ > 0) return;
  if (!Korb::SoundManager::Exists()) return;
  Korb::SoundManager* sounds = Korb::SoundManager::Instance();
  sounds->Stop(Korb::SoundManager::SoundType::SoundEffect);
  sounds->Stop(Korb::SoundManager::SoundType::Music);
  stopped_ = true;
}

void GameSoundPause::Release() {
  // An unmatched release is ignored, so the count never goes negative.
  if (holds_ == 0) return;
  if (--holds_ > 0) return;
  if (!stopped_) return;
  stopped_ = false;
  if (Korb::SoundManager::Exists()) Korb::SoundManager::Instance()->PlayAllSounds();
}

void GameSoundPause::Reset() {
  holds_ = 0;
  stopped_ = false;
}

}  // namespace ads
