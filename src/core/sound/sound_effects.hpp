#pragma once
// The game's short sounds, made by our own code: a soft wooden tick for buttons, a small rising
// bubble for every cell a line takes or gives back, a bright four-note chime when a level is
// solved, and a sparkling run for a gift. Each starts and ends in silence and peaks at kPeak.

#include "engine/audio/audio_clip.hpp"

namespace Korb::sounds {

/// Every clip's loudest sample: 3 dB under full scale, so that a few of them and the music can
/// sound together without clipping (see the volumes in game_sounds.cpp).
inline constexpr float kPeak = 0.7f;

[[nodiscard]] engine::AudioClip ButtonClick();
[[nodiscard]] engine::AudioClip TilePlaced();
[[nodiscard]] engine::AudioClip LevelCompleted();
[[nodiscard]] engine::AudioClip GiftAwarded();

}  // namespace Korb::sounds
