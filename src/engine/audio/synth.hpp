#pragma once
// The few pieces the game's sounds are made of: tones built from sine partials with a smooth
// envelope and an optional pitch glide, soft noise, and mixing of rendered pieces into a longer
// buffer (wrapping around for loops, so a note that rings past the loop's end sounds on at its start
// and the loop has no seam). Everything is made at AudioClip::kSampleRate unless a rate is given:
// music with nothing above a few kilohertz can be made at half the rate, for half the cost, and
// brought up with DoubleRate.
//
// The envelope rises over `attack` (a raised cosine, so even a 2 ms attack does not click), decays
// exponentially with the time constant `decay` (0: holds), and after `hold` seconds falls over
// `release` to exactly 0. Every tone therefore starts and ends in silence.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::synth {

struct Envelope {
  double attack = 0.005;
  double decay = 0.0;  // seconds for the level to fall to 1/e; 0 holds the level
  double hold = 0.1;   // seconds from the start to the beginning of the release
  double release = 0.05;
};

struct Partial {
  double ratio = 1.0;  // of the tone's frequency
  float gain = 1.0f;
  double decayScale = 1.0;  // higher partials of struck sounds die sooner: decay / decayScale
};

struct Tone {
  double frequency = 440.0;
  double endFrequency = 0.0;  // glides (exponentially) to it over the hold; 0: no glide
  float gain = 1.0f;
  Envelope envelope;
  std::vector<Partial> partials = std::vector<Partial>(1);  // the plain tone
};

inline constexpr int kRate = 48000;  // AudioClip::kSampleRate

/// Samples of `seconds` at `rate`, rounded to the nearest.
[[nodiscard]] std::size_t Samples(double seconds, int rate = kRate);
/// The length of a tone in samples: its hold plus its release.
[[nodiscard]] std::size_t ToneSamples(const Tone& tone, int rate = kRate);
/// The equal-tempered frequency of a MIDI note (69 is A 440).
[[nodiscard]] double NoteFrequency(int midiNote);

/// The tone on its own, ToneSamples(tone, rate) long.
[[nodiscard]] std::vector<float> RenderTone(const Tone& tone, int rate = kRate);
/// White noise through a one-pole low-pass at `cutoffHz`, shaped by `envelope`; the same seed gives
/// the same noise.
[[nodiscard]] std::vector<float> RenderNoise(const Envelope& envelope, double cutoffHz, float gain, std::uint32_t seed,
                                             int rate = kRate);
/// One period of a loop at twice its rate, by linear interpolation (the last sample leads into the
/// first). Its images lie above half the new rate less the highest frequency in it, and are some
/// 30 dB down there: inaudible for content under 4 kHz at 24 to 48 kHz.
[[nodiscard]] std::vector<float> DoubleRate(const std::vector<float>& loop);

/// Adds `piece` times `gain` into `out` from sample `at`. With `wrap`, what runs past the end
/// continues at the start (`out` is one period of a loop); without, it is cut off at the end.
void MixInto(std::vector<float>& out, const std::vector<float>& piece, std::size_t at, float gain, bool wrap);

[[nodiscard]] float Peak(const std::vector<float>& samples);
/// Scales the samples so that the loudest is `peak` (nothing for silence).
void NormalizePeak(std::vector<float>& samples, float peak);

}  // namespace engine::synth
