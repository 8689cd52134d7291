/*
 * Synthesizes the audio ad's jingle by mixing bell notes and a low pulse into one sample buffer,
 * whose length is fixed first; the peak is set last, once all the overlapping sounds have been
 * added up.
 */
#include "simulated/audio_ad_clip.hpp"

#include <algorithm>
#include <vector>

#include "engine/audio/synth.hpp"

namespace simulated {

engine::AudioClip AudioAdJingle(double seconds) {
  namespace synth = engine::synth;
  const double length = std::max(1.0, seconds);
  std::vector<float> out(synth::Samples(length), 0.0f);

  synth::Tone bell;
  bell.envelope = {0.004, 0.35, 0.3, 0.08};
  bell.partials = {{1.0, 1.0f, 1.0}, {2.0, 0.35f, 2.0}, {3.0, 0.15f, 3.0}};
  auto note = [&](int midi, double at, float gain) {
    bell.frequency = synth::NoteFrequency(midi);
    bell.gain = gain;
    synth::MixInto(out, synth::RenderTone(bell), synth::Samples(at), 1.0f, false);
  };
  // The call, then a run upwards, repeated while the ad lasts; a chord at the end.
  const int call[] = {72, 76, 79, 84};
  const int run[] = {67, 69, 71, 72, 74, 76};
  constexpr double kPhrase = 1.6;
  // Counts the phrases that fit: 5 s gives 3, starting at 0, 1.6 and 3.2 s. The tiny subtraction
  // makes an exact 3.2 s give 1 instead of 2, and a 1 s jingle has none, only chord and pulse.
  const int phrases = static_cast<int>((length - 1e-9) / kPhrase);
  for (int phrase = 0; phrase < phrases; ++phrase) {
    const double at = kPhrase * phrase;
    for (int i = 0; i < 4; ++i) note(call[i], at + 0.18 * i, 0.8f);
    for (int i = 0; i < 6; ++i) note(run[i], at + 0.8 + 0.1 * i, 0.5f);
  }
  // The chord starts 0.9 s before the end, over whatever the last phrase still plays.
  for (const int midi : {60, 64, 67, 72}) note(midi, std::max(0.0, length - 0.9), 0.45f);

  // A soft pulse under it, four to a second.
  synth::Tone pulse;
  pulse.frequency = synth::NoteFrequency(48);
  pulse.envelope = {0.003, 0.08, 0.12, 0.04};
  pulse.gain = 0.35f;
  const std::vector<float> beat = synth::RenderTone(pulse);
  // No beat starts in the last 0.2 s: 5 s gives 20 beats, the last at 4.75 s.
  const int beats = static_cast<int>((length - 0.2) / 0.25) + 1;
  for (int i = 0; i < beats; ++i) synth::MixInto(out, beat, synth::Samples(0.25 * i), 1.0f, false);

  synth::NormalizePeak(out, 0.7f);
  return engine::AudioClip::FromSamples("simulated-audio-ad", std::move(out));
}

}  // namespace simulated
