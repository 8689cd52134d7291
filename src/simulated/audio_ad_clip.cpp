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
  double at = 0.0;
  while (at + 1.6 < length) {
    for (int i = 0; i < 4; ++i) note(call[i], at + 0.18 * i, 0.8f);
    for (int i = 0; i < 6; ++i) note(run[i], at + 0.8 + 0.1 * i, 0.5f);
    at += 1.6;
  }
  for (const int midi : {60, 64, 67, 72}) note(midi, std::max(0.0, length - 0.9), 0.45f);

  // A soft pulse under it, four to a second.
  synth::Tone pulse;
  pulse.frequency = synth::NoteFrequency(48);
  pulse.envelope = {0.003, 0.08, 0.12, 0.04};
  pulse.gain = 0.35f;
  const std::vector<float> beat = synth::RenderTone(pulse);
  for (double t = 0.0; t + 0.2 < length; t += 0.25) synth::MixInto(out, beat, synth::Samples(t), 1.0f, false);

  synth::NormalizePeak(out, 0.7f);
  return engine::AudioClip::FromSamples("simulated-audio-ad", std::move(out));
}

}  // namespace simulated
