#pragma once
// The sound list of the game scene: every sound the game's code plays by id, with its type and
// volume, and the music, which loops from the first frame.
//
// The volumes keep the mix under full scale: the music and the two loudest effects at their peaks
// together stay below it (a test holds this), and the effects stand out over the music.

#include <vector>

#include "core/sound/sound_manager.hpp"

namespace Korb::sounds {

/// The sounds, made the first time they are asked for (some 20 ms, most of it the music; the log
/// says how long) and shared from then on.
[[nodiscard]] std::vector<SoundManager::SoundInfo> GameSoundInfos();

}  // namespace Korb::sounds
