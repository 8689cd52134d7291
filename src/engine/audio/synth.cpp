#include "engine/audio/synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "engine/audio/audio_clip.hpp"

namespace engine::synth {

static_assert(kRate == AudioClip::kSampleRate);

namespace {
constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;

// One period of a sine, with the first sample repeated at the end for the interpolation. A lookup
// with linear interpolation is some four times cheaper than std::sin and off by less than 1e-6.
const std::array<float, kTableSize + 1>& SineTable() {
  static const std::array<float, kTableSize + 1> table = [] {
    std::array<float, kTableSize + 1> values{};
    for (int i = 0; i <= kTableSize; ++i) {
      values[static_cast<std::size_t>(i)] =
          static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / kTableSize));
    }
    return values;
  }();
  return table;
}

// The phase as a 32-bit fraction of a period: it wraps by itself, and its top bits are the index.
constexpr int kFractionBits = 32 - kTableBits;
constexpr float kFractionScale = 1.0f / static_cast<float>(1u << kFractionBits);

float Sine(const float* table, std::uint32_t phase) {
  const std::uint32_t index = phase >> kFractionBits;
  const auto fraction = static_cast<float>(phase & ((1u << kFractionBits) - 1u)) * kFractionScale;
  return table[index] + (table[index + 1] - table[index]) * fraction;
}

constexpr std::size_t kDecayBlock = 64;

std::uint32_t PhaseStep(double periodsPerSample) {
  return static_cast<std::uint32_t>(std::llround(periodsPerSample * 4294967296.0));
}

// What RenderTone runs: one table played at a ratio of the tone's frequency. Harmonics (whole
// ratios) that fade alike share one table holding their sum, so a chord note of three partials
// costs one lookup per sample instead of three; the others play the plain sine.
struct Oscillator {
  std::shared_ptr<const std::vector<float>> table;  // one period and its first sample again
  double ratio = 1.0;
  float gain = 1.0f;
  double decayScale = 1.0;
};

std::shared_ptr<const std::vector<float>> PlainSine() {
  static const auto table = std::make_shared<const std::vector<float>>(SineTable().begin(), SineTable().end());
  return table;
}

// `highest` is the tone's highest frequency in periods per sample; partials that would reach half
// the rate are left out.
std::vector<Oscillator> Oscillators(const std::vector<Partial>& partials, double highest) {
  std::vector<Oscillator> oscillators;
  std::vector<std::pair<double, std::vector<Partial>>> harmonics;  // by decay scale
  for (const Partial& partial : partials) {
    if (highest * partial.ratio >= 0.5) continue;
    const double whole = std::round(partial.ratio);
    if (whole >= 1.0 && whole == partial.ratio && whole <= kTableSize / 4.0) {
      auto group = std::find_if(harmonics.begin(), harmonics.end(),
                                [&](const auto& entry) { return entry.first == partial.decayScale; });
      if (group == harmonics.end()) group = harmonics.insert(harmonics.end(), {partial.decayScale, {}});
      group->second.push_back(partial);
    } else {
      oscillators.push_back({PlainSine(), partial.ratio, partial.gain, partial.decayScale});
    }
  }
  const auto& sine = SineTable();
  for (const auto& [decayScale, members] : harmonics) {
    if (members.size() == 1) {
      oscillators.push_back({PlainSine(), members[0].ratio, members[0].gain, decayScale});
      continue;
    }
    auto table = std::make_shared<std::vector<float>>(kTableSize + 1, 0.0f);
    for (const Partial& member : members) {
      const auto ratio = static_cast<std::size_t>(member.ratio);
      // A whole ratio lands on the sine table's own entries.
      for (std::size_t i = 0; i < kTableSize; ++i) (*table)[i] += member.gain * sine[(ratio * i) % kTableSize];
    }
    (*table)[kTableSize] = (*table)[0];
    oscillators.push_back({std::move(table), 1.0, 1.0f, decayScale});
  }
  return oscillators;
}

// The attack and release of the envelope (the decay is applied per oscillator). Their raised
// cosines come from the sine table too: cos(pi x) is the sine a quarter period on.
class Shape {
 public:
  Shape(const Envelope& envelope, int rate)
      : attack_(std::max<std::size_t>(1, Samples(envelope.attack, rate))),
        holdEnd_(Samples(envelope.hold, rate)),
        release_(std::max<std::size_t>(1, Samples(envelope.release, rate))) {}

  [[nodiscard]] std::size_t Length() const { return holdEnd_ + release_; }

  /// The envelope times `gain`, Length() samples.
  [[nodiscard]] std::vector<float> Levels(float gain) const {
    const float* table = SineTable().data();
    std::vector<float> levels(Length(), gain);
    constexpr std::uint32_t kQuarter = 1u << 30;
    const std::size_t attackEnd = std::min(attack_, levels.size());
    std::uint32_t phase = kQuarter;
    const std::uint32_t attackStep = PhaseStep(0.5 / static_cast<double>(attack_));
    for (std::size_t i = 0; i < attackEnd; ++i, phase += attackStep) levels[i] *= 0.5f - 0.5f * Sine(table, phase);
    phase = kQuarter;
    const std::uint32_t releaseStep = PhaseStep(0.5 / static_cast<double>(release_));
    for (std::size_t i = holdEnd_; i < levels.size(); ++i, phase += releaseStep) {
      levels[i] *= 0.5f + 0.5f * Sine(table, phase);
    }
    return levels;
  }

 private:
  std::size_t attack_;
  std::size_t holdEnd_;
  std::size_t release_;
};

}  // namespace

std::size_t Samples(double seconds, int rate) {
  if (!(seconds > 0.0) || rate <= 0) return 0;
  return static_cast<std::size_t>(std::llround(seconds * rate));
}

std::size_t ToneSamples(const Tone& tone, int rate) { return Shape(tone.envelope, rate).Length(); }

double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

std::vector<float> RenderTone(const Tone& tone, int rate) {
  const Shape shape(tone.envelope, rate);
  const std::size_t length = shape.Length();
  std::vector<float> out(length, 0.0f);
  const std::vector<float> envelope = shape.Levels(tone.gain);

  const std::size_t glideSamples = std::max<std::size_t>(1, Samples(tone.envelope.hold, rate));
  const bool glides = tone.endFrequency > 0.0 && tone.endFrequency != tone.frequency;
  const double glideStep =
      glides ? std::pow(tone.endFrequency / tone.frequency, 1.0 / static_cast<double>(glideSamples)) : 1.0;
  const double highest = std::max(tone.frequency, glides ? tone.endFrequency : 0.0);
  for (const Oscillator& oscillator : Oscillators(tone.partials, highest / rate)) {
    const float* table = oscillator.table->data();
    double increment = tone.frequency * oscillator.ratio / rate;
    const double decaySamples = tone.envelope.decay * rate / std::max(oscillator.decayScale, 1e-6);
    // In float: over a note of some 300,000 samples the level drifts by under 2 %.
    const auto decayStep = static_cast<float>(tone.envelope.decay > 0.0 ? std::exp(-1.0 / decaySamples) : 1.0);
    float level = oscillator.gain;
    std::uint32_t phase = 0;
    if (!glides) {
      // The level falls by blocks, each sample's from the block's start: no chain of multiplies
      // from one sample to the next, which is what made this loop slow.
      const std::uint32_t step = PhaseStep(increment);
      std::array<float, kDecayBlock> fall{};
      float blockFall = 1.0f;
      for (float& f : fall) {
        f = blockFall;
        blockFall *= decayStep;
      }
      for (std::size_t block = 0; block < length; block += kDecayBlock) {
        const std::size_t end = std::min(length, block + kDecayBlock);
        for (std::size_t i = block; i < end; ++i) {
          out[i] += level * fall[i - block] * envelope[i] * Sine(table, phase);
          phase += step;
        }
        level *= blockFall;
      }
      continue;
    }
    for (std::size_t i = 0; i < length; ++i) {
      out[i] += level * envelope[i] * Sine(table, phase);
      phase += PhaseStep(increment);
      level *= decayStep;
      if (i < glideSamples) increment *= glideStep;
    }
  }
  return out;
}

std::vector<float> RenderNoise(const Envelope& envelope, double cutoffHz, float gain, std::uint32_t seed, int rate) {
  const Shape shape(envelope, rate);
  const std::size_t length = shape.Length();
  std::vector<float> out(length);
  const std::vector<float> levels = shape.Levels(1.0f);
  const double smoothing = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / rate);
  const double decayStep = envelope.decay > 0.0 ? std::exp(-1.0 / (envelope.decay * rate)) : 1.0;
  std::uint32_t state = seed != 0 ? seed : 0x9E3779B9u;
  double filtered = 0.0;
  double level = gain;
  for (std::size_t i = 0; i < length; ++i) {
    state ^= state << 13;  // xorshift32
    state ^= state >> 17;
    state ^= state << 5;
    const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
    filtered += smoothing * (white - filtered);
    out[i] = static_cast<float>(filtered * level) * levels[i];
    level *= decayStep;
  }
  return out;
}

void MixInto(std::vector<float>& out, const std::vector<float>& piece, std::size_t at, float gain, bool wrap) {
  if (out.empty()) return;
  if (!wrap) {
    if (at >= out.size()) return;
    const std::size_t count = std::min(piece.size(), out.size() - at);
    for (std::size_t i = 0; i < count; ++i) out[at + i] += piece[i] * gain;
    return;
  }
  std::size_t position = at % out.size();
  std::size_t done = 0;
  while (done < piece.size()) {
    const std::size_t count = std::min(piece.size() - done, out.size() - position);
    for (std::size_t i = 0; i < count; ++i) out[position + i] += piece[done + i] * gain;
    done += count;
    position = 0;
  }
}

std::vector<float> DoubleRate(const std::vector<float>& loop) {
  std::vector<float> out(2 * loop.size());
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const float next = loop[i + 1 < loop.size() ? i + 1 : 0];
    out[2 * i] = loop[i];
    out[2 * i + 1] = 0.5f * (loop[i] + next);
  }
  return out;
}

float Peak(const std::vector<float>& samples) {
  // Four running maxima, not one: each max waits for the one before it.
  float peaks[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  std::size_t i = 0;
  for (; i + 4 <= samples.size(); i += 4) {
    for (std::size_t k = 0; k < 4; ++k) peaks[k] = std::max(peaks[k], std::fabs(samples[i + k]));
  }
  for (; i < samples.size(); ++i) peaks[0] = std::max(peaks[0], std::fabs(samples[i]));
  return std::max(std::max(peaks[0], peaks[1]), std::max(peaks[2], peaks[3]));
}

void NormalizePeak(std::vector<float>& samples, float peak) {
  const float current = Peak(samples);
  if (current <= 0.0f) return;
  const float scale = peak / current;
  for (float& sample : samples) sample *= scale;
}

}  // namespace engine::synth
