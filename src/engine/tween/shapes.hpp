#pragma once
// The offset curves of jumps, shakes and punches, as pure functions of (eased) progress in [0, 1].
// Each is 0 at both ends, so these tweens land exactly where they should.

#include <cstdint>

namespace engine::tween::shape {

/// Height (0..1) of `count` equal parabolic hops; 1 at the top of each hop.
[[nodiscard]] float JumpArc(float progress, int count);

/// Number of shake points for a shake of `duration` seconds with `vibrato` shakes per second.
[[nodiscard]] int ShakePoints(float duration, int vibrato);

/// Offset factor (-1..1) of one component of a shake: `points` random offsets, alternating in
/// direction, shrinking linearly to nothing, joined by straight lines. The same seed gives the
/// same shake.
[[nodiscard]] float ShakeNoise(std::uint32_t seed, int component, int points, float progress);

/// Offset factor of a punch: a sine of `vibrato` half-waves fading out linearly; the swings back
/// past the start are scaled by `elasticity` (0 = never past the start, 1 = as far as forward).
[[nodiscard]] float PunchCurve(float progress, int vibrato, float elasticity);

}  // namespace engine::tween::shape
