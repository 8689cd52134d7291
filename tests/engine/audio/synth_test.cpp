// The pieces the game's sounds are made of: tones start and end in silence at their pitch, pieces
// mixed into a loop wrap round its end, and doubling a loop's rate keeps its seam.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/audio/synth.hpp"

namespace {

namespace synth = engine::synth;

// Upward zero crossings per second: the pitch of a plain tone.
double Pitch(const std::vector<float>& samples, std::size_t from, std::size_t to, int rate) {
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i) {
    if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) ++crossings;
  }
  return crossings * static_cast<double>(rate) / static_cast<double>(to - from);
}

TEST(SynthTest, ATonePlaysItsPitchWithinItsEnvelopeAndEndsInSilence) {
  synth::Tone tone;
  tone.frequency = synth::NoteFrequency(69);
  tone.envelope = {.attack = 0.01, .decay = 0.0, .hold = 0.5, .release = 0.1};
  for (const int rate : {48000, 24000}) {
    const std::vector<float> samples = synth::RenderTone(tone, rate);
    ASSERT_EQ(samples.size(), synth::Samples(0.6, rate));
    EXPECT_EQ(samples.front(), 0.0f);
    EXPECT_LT(std::fabs(samples.back()), 1e-3f);
    EXPECT_NEAR(Pitch(samples, synth::Samples(0.1, rate), synth::Samples(0.5, rate), rate), 440.0, 3.0) << rate;
    EXPECT_NEAR(synth::Peak(samples), 1.0f, 1e-3f);
  }
}

TEST(SynthTest, HarmonicsSharingATableSoundAsTheirSum) {
  // The same tone as one table of two harmonics and as two plain sines (a ratio of 2.0000001 is
  // not whole, so it plays alone): the grouping is only a cheaper way to the same samples.
  synth::Tone grouped;
  grouped.frequency = 220.0;
  grouped.partials = {{1.0, 1.0f, 1.0}, {2.0, 0.5f, 1.0}};
  synth::Tone apart = grouped;
  apart.partials[1].ratio = 2.0000001;
  const std::vector<float> a = synth::RenderTone(grouped);
  const std::vector<float> b = synth::RenderTone(apart);
  ASSERT_EQ(a.size(), b.size());
  float largest = 0.0f;
  for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::fabs(a[i] - b[i]));
  EXPECT_LT(largest, 2e-3f);
}

TEST(SynthTest, AGlideMovesThePitchAndPartialsBeyondHalfTheRateAreLeftOut) {
  synth::Tone glide;
  glide.frequency = 500.0;
  glide.endFrequency = 1000.0;
  glide.envelope = {.attack = 0.001, .decay = 0.0, .hold = 1.0, .release = 0.2};
  const std::vector<float> samples = synth::RenderTone(glide);
  EXPECT_NEAR(Pitch(samples, 0, synth::Samples(0.1), 48000), 520.0, 25.0);
  EXPECT_NEAR(Pitch(samples, synth::Samples(1.0), synth::Samples(1.1), 48000), 1000.0, 15.0);

  synth::Tone high;
  high.frequency = 15000.0;
  high.partials = {{1.0, 1.0f, 1.0}, {2.0, 1.0f, 1.0}};  // 30 kHz cannot be carried at 48 kHz
  EXPECT_NEAR(Pitch(synth::RenderTone(high), 0, synth::Samples(0.1), 48000), 15000.0, 100.0);
}

TEST(SynthTest, MixingIntoALoopWrapsRoundItsEnd) {
  std::vector<float> loop(10, 0.0f);
  synth::MixInto(loop, {1.0f, 2.0f, 3.0f, 4.0f}, 8, 0.5f, true);
  EXPECT_EQ(loop, (std::vector<float>{1.5f, 2.0f, 0, 0, 0, 0, 0, 0, 0.5f, 1.0f}));
  std::vector<float> once(10, 0.0f);
  synth::MixInto(once, {1.0f, 2.0f, 3.0f, 4.0f}, 8, 0.5f, false);
  EXPECT_EQ(once, (std::vector<float>{0, 0, 0, 0, 0, 0, 0, 0, 0.5f, 1.0f}));
}

TEST(SynthTest, DoublingALoopsRateInterpolatesAcrossItsSeam) {
  EXPECT_EQ(synth::DoubleRate({0.0f, 1.0f, 0.5f}), (std::vector<float>{0.0f, 0.5f, 1.0f, 0.75f, 0.5f, 0.25f}));
}

}  // namespace
