#include "core/sound/calm_loop.hpp"

#include <map>
#include <utility>
#include <vector>

#include "core/sound/sound_effects.hpp"
#include "engine/audio/synth.hpp"

namespace Korb::sounds {
namespace {

namespace synth = engine::synth;

// Nothing in it reaches 3.5 kHz and nothing in the chords and the bass 1 kHz, so the loop is made
// at half the clips' rate (the outputs bring it up as they play it) and the chords at a quarter,
// brought up to the bells' rate by doubling: a fifth of the work, and a quarter of the memory, of
// making it all at the clips' rate.
constexpr int kBellRate = engine::synth::kRate / 2;
constexpr int kChordRate = kBellRate / 2;
constexpr double kBeat = 60.0 / 64.0;
constexpr double kBar = 4.0 * kBeat;  // 3.75 s; eight bars make the 30 s

struct Bar {
  int chord[4];  // MIDI notes of the pad
  int bass;
};

constexpr Bar kBars[8] = {
    {{53, 57, 60, 64}, 41},  // F maj7
    {{52, 55, 59, 62}, 40},  // E m7
    {{50, 53, 57, 60}, 38},  // D m7
    {{55, 59, 60, 64}, 36},  // C maj7
    {{53, 57, 60, 64}, 41},  // F maj7
    {{52, 55, 59, 62}, 40},  // E m7
    {{53, 57, 60, 64}, 38},  // D m9: the F maj7 notes over D
    {{55, 60, 62, 65}, 43},  // G7 sus4
};

struct BellNote {
  int bar;
  float beat;
  int note;
};

// The C major pentatonic, mostly on the chord's own notes; the last bar leads back to the first.
constexpr BellNote kBells[] = {
    {0, 0.0f, 81}, {0, 1.5f, 79}, {0, 2.5f, 76}, {1, 0.5f, 79}, {1, 1.5f, 74}, {1, 3.0f, 76},
    {2, 0.0f, 74}, {2, 1.0f, 76}, {2, 2.0f, 72}, {2, 3.5f, 69}, {3, 0.5f, 72}, {3, 2.0f, 76},
    {3, 3.0f, 79}, {4, 0.0f, 81}, {4, 1.5f, 84}, {4, 2.5f, 81}, {5, 0.5f, 79}, {5, 2.0f, 76},
    {6, 0.0f, 76}, {6, 1.0f, 74}, {6, 2.5f, 72}, {7, 0.5f, 74}, {7, 2.0f, 72}, {7, 3.0f, 74},
};

// A warm, slowly swelling chord note; a copy a few cents sharp beats gently against it. (Partials
// that fade alike cost one lookup together: see synth::RenderTone.)
synth::Tone Pad(int note) {
  synth::Tone tone;
  tone.frequency = synth::NoteFrequency(note);
  tone.gain = 0.05f;
  tone.envelope = {.attack = 1.4, .decay = 0.0, .hold = kBar, .release = 2.0};
  tone.partials = {{1.0, 1.0f, 1.0}, {1.0035, 0.45f, 1.0}, {2.0, 0.18f, 1.0}};
  return tone;
}

synth::Tone Bass(int note) {
  synth::Tone tone;
  tone.frequency = synth::NoteFrequency(note);
  tone.gain = 0.14f;
  tone.envelope = {.attack = 0.05, .decay = 2.8, .hold = kBar, .release = 0.6};
  tone.partials = {{1.0, 1.0f, 1.0}, {2.0, 0.22f, 1.0}};
  return tone;
}

synth::Tone Bell(int note) {
  synth::Tone tone;
  tone.frequency = synth::NoteFrequency(note);
  tone.gain = 0.07f;
  tone.envelope = {.attack = 0.008, .decay = 0.9, .hold = 2.0, .release = 0.4};
  tone.partials = {{1.0, 1.0f, 1.0}, {2.0, 0.25f, 2.2}, {3.0, 0.07f, 2.2}};
  return tone;
}

// Each distinct note is rendered once and mixed in wherever it sounds: the chords share most of
// their notes, which keeps the start-up cost of the loop down.
class NoteCache {
 public:
  NoteCache(synth::Tone (*make)(int), int rate) : make_(make), rate_(rate) {}
  const std::vector<float>& Of(int note) {
    auto found = rendered_.find(note);
    if (found == rendered_.end()) {
      found = rendered_.emplace(note, synth::RenderTone(make_(note), rate_)).first;
    }
    return found->second;
  }

 private:
  synth::Tone (*make_)(int);
  int rate_;
  std::map<int, std::vector<float>> rendered_;
};

// The chords and the bass at their own rate (their rendered notes go when it returns).
std::vector<float> Chords() {
  std::vector<float> chords(synth::Samples(kCalmLoopSeconds, kChordRate), 0.0f);
  NoteCache pads(Pad, kChordRate);
  NoteCache basses(Bass, kChordRate);
  for (int bar = 0; bar < 8; ++bar) {
    const std::size_t at = synth::Samples(bar * kBar, kChordRate);
    for (const int note : kBars[bar].chord) synth::MixInto(chords, pads.Of(note), at, 1.0f, true);
    synth::MixInto(chords, basses.Of(kBars[bar].bass), at, 1.0f, true);
  }
  return chords;
}

}  // namespace

engine::AudioClip CalmLoop() {
  // The chords' 1.4 MB go before the clip's own 16-bit copy is made.
  std::vector<float> samples = synth::DoubleRate(Chords());
  NoteCache bells(Bell, kBellRate);
  for (const BellNote& bell : kBells) {
    synth::MixInto(samples, bells.Of(bell.note), synth::Samples(bell.bar * kBar + bell.beat * kBeat, kBellRate), 1.0f,
                   true);
  }
  synth::NormalizePeak(samples, kPeak);
  return engine::AudioClip::FromSamples("music", std::move(samples), kBellRate);
}

}  // namespace Korb::sounds
