/*
 * Renders the short effects from tones, each described by a pitch, an envelope and a set of
 * partials. A maker renders its layers, mixes them into one buffer where there are several, and
 * hands the result to Finish, which levels it and wraps it as a clip. Gains inside a clip
 * therefore only balance its layers against each other; how loud it plays is settled by the volume
 * in the sound list.
 */
#include "core/sound/sound_effects.hpp"

#include <vector>

#include "engine/audio/synth.hpp"

namespace Korb::sounds {
namespace {

namespace synth = engine::synth;

// A struck, slightly metallic tone: the overtones fade faster than the note.
synth::Tone Bell(int midiNote, float gain, double decay, double hold) {
  synth::Tone tone;
  tone.frequency = synth::NoteFrequency(midiNote);
  tone.gain = gain;
  tone.envelope = {.attack = 0.004, .decay = decay, .hold = hold, .release = 0.15};
  // The last partial, at 4.16 times the note, is no whole multiple of it, which gives the metallic
  // edge.
  tone.partials = {{1.0, 1.0f, 1.0}, {2.0, 0.32f, 2.2}, {3.0, 0.1f, 2.2}, {4.16, 0.04f, 3.5}};
  return tone;
}

// Levelling comes last because mixing layers changes the peak.
engine::AudioClip Finish(const char* name, std::vector<float> samples) {
  synth::NormalizePeak(samples, kPeak);
  return engine::AudioClip::FromSamples(name, std::move(samples));
}

}  // namespace

engine::AudioClip ButtonClick() {
  synth::Tone knock;
  knock.frequency = 1050.0;
  knock.envelope = {.attack = 0.0015, .decay = 0.012, .hold = 0.035, .release = 0.02};
  knock.partials = {{1.0, 1.0f, 1.0}, {2.76, 0.3f, 2.0}};
  std::vector<float> samples = synth::RenderTone(knock);
  // A much shorter burst of noise laid over the start of the knock gives it the contact of a tap;
  // the fixed last argument stays the same from run to run.
  const std::vector<float> tap =
      synth::RenderNoise({.attack = 0.0008, .decay = 0.004, .hold = 0.012, .release = 0.008}, 4000.0, 0.5f, 7);
  synth::MixInto(samples, tap, 0, 1.0f, false);
  return Finish("btn-click", std::move(samples));
}

engine::AudioClip TilePlaced() {
  synth::Tone bubble;
  bubble.frequency = 520.0;
  // The pitch rises from 520 to 720 Hz within the one tone, which makes the bubble.
  bubble.endFrequency = 720.0;
  bubble.envelope = {.attack = 0.003, .decay = 0.035, .hold = 0.07, .release = 0.035};
  bubble.partials = {{1.0, 1.0f, 1.0}, {2.0, 0.18f, 2.0}};
  return Finish("tile-placed", synth::RenderTone(bubble));
}

engine::AudioClip LevelCompleted() {
  // C E G C rising a ninetieth of a second apart, over a soft C major chord.
  const int notes[] = {72, 76, 79, 84};
  std::vector<float> samples(synth::Samples(1.6), 0.0f);
  for (int i = 0; i < 4; ++i) {
    // Later notes get a shorter hold, so start plus hold is 1.1 s for all four and they let go
    // together: the last starts at 0.27 s and holds for 0.83 s.
    synth::MixInto(samples, synth::RenderTone(Bell(notes[i], 1.0f, 0.45, 1.1 - 0.09 * i)), synth::Samples(0.09 * i),
                   1.0f, false);
  }
  for (const int note : {60, 64, 67}) {
    synth::Tone pad;
    pad.frequency = synth::NoteFrequency(note);
    pad.envelope = {.attack = 0.03, .decay = 0.6, .hold = 1.0, .release = 0.2};
    pad.partials = {{1.0, 1.0f, 1.0}, {2.0, 0.2f, 1.5}};
    // The chord enters with the fourth note, at 3 * 0.09 = 0.27 s, and at 0.3 stays beneath the
    // bells.
    synth::MixInto(samples, synth::RenderTone(pad), synth::Samples(0.27), 0.3f, false);
  }
  return Finish("level-completed", std::move(samples));
}

engine::AudioClip GiftAwarded() {
  // A quick G major run up two octaves, then two high glints.
  std::vector<float> samples(synth::Samples(1.5), 0.0f);
  const struct {
    int note;
    float gain;
    double at;
    double decay;
  } glints[] = {{79, 1.0f, 0.0, 0.35},  {83, 0.9f, 0.06, 0.35},  {86, 0.85f, 0.12, 0.35},
                {91, 0.9f, 0.18, 0.45}, {98, 0.45f, 0.32, 0.25}, {103, 0.35f, 0.41, 0.2}};
  for (const auto& glint : glints) {
    // Start plus hold is 1.15 s for every glint, and Bell's release of 0.15 s brings the end to
    // 1.3 s, inside the 1.5 s buffer. The last one, at 0.41 s, holds for 0.74 s.
    synth::MixInto(samples, synth::RenderTone(Bell(glint.note, glint.gain, glint.decay, 1.3 - glint.at - 0.15)),
                   synth::Samples(glint.at), 1.0f, false);
  }
  return Finish("gift-awarded", std::move(samples));
}

}  // namespace Korb::sounds
