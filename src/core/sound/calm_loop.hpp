#pragma once
// The game's music: a calm 30-second loop of eight bars at 64 beats a minute, soft chords over a
// quiet bass with a few bell notes on top (F maj7, E m7, D m7, C maj7, F maj7, E m7, D m9, G7 sus4,
// and round again). It is rendered as one period of the loop, with every note that rings past the
// end carried round to the start, so the join is as smooth as any other instant of it. It is made
// at 24 kHz (it has nothing near 12 kHz); the audio outputs play it at theirs.

#include "engine/audio/audio_clip.hpp"

namespace Korb::sounds {

inline constexpr double kCalmLoopSeconds = 30.0;

[[nodiscard]] engine::AudioClip CalmLoop();

}  // namespace Korb::sounds
