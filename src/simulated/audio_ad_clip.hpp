#pragma once
// The simulated audio ad's sound: a short jingle made by our own synthesis (a bright four-note call,
// a rising run and a closing chord over a soft pulse), as long as the ad lasts, so what a player
// hears while an audio ad "plays" is unmistakably not the game's music.

#include "engine/audio/audio_clip.hpp"

namespace simulated {

/// The jingle, `seconds` long (at least 1 s), peaking at 0.7.
[[nodiscard]] engine::AudioClip AudioAdJingle(double seconds);

}  // namespace simulated
