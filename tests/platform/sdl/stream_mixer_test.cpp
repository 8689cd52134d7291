// The voices the SDL output mixes itself: what they write, frame for frame, against the clip they
// read (its rate brought to the device's, round the loop's seam, at the volume, through the fades
// and a pause), and that they read the clip where it is.

#include "platform/sdl/stream_mixer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using platform::AudioBuffer;
using platform::StreamMixer;

constexpr int kStartFade = 240;  // 5 ms at 48 kHz
constexpr int kStopFade = 960;   // 20 ms
constexpr float kLsb = 1.0f / AudioBuffer::kFullScale;

std::shared_ptr<AudioBuffer> Sine(std::size_t count, int rate, double periods) {
  auto buffer = std::make_shared<AudioBuffer>();
  buffer->sampleRate = rate;
  for (std::size_t i = 0; i < count; ++i) {
    const double phase = 2 * std::numbers::pi * periods * static_cast<double>(i) / static_cast<double>(count);
    buffer->samples.push_back(platform::ToInt16(static_cast<float>(0.6 * std::sin(phase))));
  }
  return buffer;
}

// `count` samples all at `level`.
std::shared_ptr<AudioBuffer> Flat(std::size_t count, float level, int rate = 48000) {
  auto buffer = std::make_shared<AudioBuffer>();
  buffer->sampleRate = rate;
  buffer->samples.assign(count, platform::ToInt16(level));
  return buffer;
}

std::vector<float> Mix(StreamMixer& mixer, int frames) {
  std::vector<std::int16_t> out(static_cast<std::size_t>(frames), 12345);  // written over
  mixer.Mix(out.data(), frames);
  std::vector<float> samples(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) samples[i] = static_cast<float>(out[i]) / AudioBuffer::kFullScale;
  return samples;
}

// The clip at device frame n: between its two samples there, the last leading into the first.
float ClipAt(const AudioBuffer& clip, std::int64_t frame, int deviceRate) {
  const std::int64_t scaled = frame * clip.sampleRate;
  const auto count = static_cast<std::int64_t>(clip.samples.size());
  const std::int64_t whole = scaled / deviceRate;
  const float fraction = static_cast<float>(scaled % deviceRate) / static_cast<float>(deviceRate);
  const float a = clip.At(static_cast<std::size_t>(whole % count));
  const float b = clip.At(static_cast<std::size_t>((whole + 1) % count));
  return a + (b - a) * fraction;
}

// Over several rounds of the loop, in pieces of an odd size (a mix ends anywhere in the clip).
TEST(StreamMixerTest, ALoopPlaysTheClipAtTheDevicesRateRoundItsSeam) {
  const struct {
    int clipRate;
    int deviceRate;
    std::size_t count;
  } cases[] = {{24000, 48000, 240}, {48000, 48000, 480}, {48000, 44100, 480}, {24000, 44100, 301}};
  for (const auto& c : cases) {
    const auto clip = Sine(c.count, c.clipRate, 3.0);
    StreamMixer mixer(c.deviceRate);
    mixer.Start(1, clip, 0.5f, true);
    std::vector<float> heard;
    while (heard.size() < 5000) {
      const std::vector<float> piece = Mix(mixer, 333);
      heard.insert(heard.end(), piece.begin(), piece.end());
    }
    const int startFade = static_cast<int>(std::lround(0.005 * c.deviceRate));
    EXPECT_EQ(heard[0], 0.0f) << "the fade-in starts from silence";
    const int half = startFade / 2;
    EXPECT_NEAR(heard[static_cast<std::size_t>(half)],
                ClipAt(*clip, half, c.deviceRate) * 0.5f * static_cast<float>(half) / static_cast<float>(startFade),
                1.5f * kLsb)
        << "halfway through the 5 ms fade-in";
    for (std::size_t n = static_cast<std::size_t>(startFade); n < heard.size(); ++n) {
      ASSERT_NEAR(heard[n], ClipAt(*clip, static_cast<std::int64_t>(n), c.deviceRate) * 0.5f, 1.5f * kLsb)
          << c.clipRate << " Hz on " << c.deviceRate << " Hz, frame " << n;
    }
    EXPECT_TRUE(mixer.IsSounding(1));
  }
}

TEST(StreamMixerTest, VolumeAndStopTakeEffectAtOnceAndAStoppedVoiceFadesOutThenEnds) {
  const auto clip = Flat(4800, 0.5f);
  StreamMixer mixer(48000);
  mixer.Start(7, clip, 1.0f, true);
  EXPECT_NEAR(Mix(mixer, 1000)[999], 0.5f, kLsb);
  mixer.SetVolume(7, 0.4f);
  EXPECT_NEAR(Mix(mixer, 1)[0], 0.2f, kLsb) << "the new volume from the next frame";
  mixer.Stop(7);
  const std::vector<float> fading = Mix(mixer, kStopFade + 10);
  EXPECT_NEAR(fading[0], 0.2f, kLsb);
  EXPECT_NEAR(fading[kStopFade / 2], 0.1f, kLsb) << "halfway down the 20 ms fade";
  EXPECT_EQ(fading[kStopFade], 0.0f);
  EXPECT_FALSE(mixer.IsSounding(7));
  EXPECT_EQ(mixer.SoundingVoices(), 0u);
  EXPECT_EQ(clip.use_count(), 1) << "the ended voice let go of the clip";
}

// A one-shot runs out after its length at the device's rate; two voices add up and what goes beyond
// full scale is clipped, not wrapped round.
TEST(StreamMixerTest, AOneShotEndsAfterItsLengthAndVoicesAddUp) {
  const auto clip = Flat(1200, 0.7f, 24000);  // 50 ms: 2400 frames at 48 kHz
  StreamMixer mixer(48000);
  mixer.Start(1, clip, 1.0f, false);
  mixer.Start(2, clip, 1.0f, false);
  const std::vector<float> heard = Mix(mixer, 2399);
  EXPECT_EQ(heard[1000], 1.0f) << "clipped at full scale";
  EXPECT_TRUE(mixer.IsSounding(1));
  EXPECT_NE(Mix(mixer, 1)[0], 0.0f) << "its last frame";
  EXPECT_EQ(Mix(mixer, 1)[0], 0.0f);
  EXPECT_FALSE(mixer.IsSounding(1));
  EXPECT_FALSE(mixer.IsSounding(2));
}

// The app in the background: the voice fades out, holds its place however long the pause, and
// goes on from there with a fade-in. Stopped while held, it ends at once.
TEST(StreamMixerTest, APausedVoiceHoldsItsPlaceAndGoesOnFromThere) {
  const auto clip = Sine(2400, 24000, 7.0);
  StreamMixer mixer(48000);
  mixer.Start(3, clip, 1.0f, true);
  Mix(mixer, 3000);
  mixer.SetPaused(3, true);
  mixer.SetPaused(3, true);  // twice is once
  const std::vector<float> pausing = Mix(mixer, kStopFade + 20000);
  EXPECT_NEAR(pausing[0], ClipAt(*clip, 3000, 48000), kLsb);
  EXPECT_NEAR(pausing[kStopFade / 2], ClipAt(*clip, 3000 + kStopFade / 2, 48000) * 0.5f, 1.5f * kLsb);
  for (std::size_t n = kStopFade; n < pausing.size(); ++n) ASSERT_EQ(pausing[n], 0.0f) << "silent while paused";
  EXPECT_TRUE(mixer.IsSounding(3));

  mixer.SetPaused(3, false);
  const std::vector<float> resumed = Mix(mixer, 2000);
  const std::int64_t heldAt = 3000 + kStopFade;
  EXPECT_EQ(resumed[0], 0.0f) << "the fade-in starts from silence";
  EXPECT_NEAR(resumed[kStartFade / 2], ClipAt(*clip, heldAt + kStartFade / 2, 48000) * 0.5f, 1.5f * kLsb);
  for (std::size_t n = kStartFade; n < resumed.size(); ++n)
    ASSERT_NEAR(resumed[n], ClipAt(*clip, heldAt + static_cast<std::int64_t>(n), 48000), 1.5f * kLsb)
        << "on from where it held, frame " << n;

  mixer.SetPaused(3, true);
  Mix(mixer, kStopFade + 1);
  mixer.Stop(3);
  EXPECT_FALSE(mixer.IsSounding(3)) << "held, it is silent already";

  // Stopped during the pause's fade, it ends with that fade.
  mixer.Start(4, clip, 1.0f, true);
  Mix(mixer, 500);
  mixer.SetPaused(4, true);
  Mix(mixer, 100);
  mixer.Stop(4);
  Mix(mixer, kStopFade - 100 + 1);
  EXPECT_FALSE(mixer.IsSounding(4));
}

// No copy: the voice plays the clip's own samples, so a change to them is heard from the next mix.
TEST(StreamMixerTest, AVoiceReadsTheClipsOwnSamples) {
  const auto clip = Flat(480, 0.25f);
  StreamMixer mixer(48000);
  mixer.Start(1, clip, 1.0f, true);
  EXPECT_NEAR(Mix(mixer, 480)[479], 0.25f, kLsb);
  EXPECT_EQ(clip.use_count(), 2) << "the voice shares the clip";
  clip->samples.assign(480, platform::ToInt16(-0.5f));
  EXPECT_NEAR(Mix(mixer, 1)[0], -0.5f, kLsb);
  mixer.Clear();
  EXPECT_EQ(Mix(mixer, 1)[0], 0.0f);
  EXPECT_EQ(clip.use_count(), 1);
}

}  // namespace
