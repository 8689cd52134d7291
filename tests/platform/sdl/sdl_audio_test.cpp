// The SDL mixer output: SDL's disk driver writes what the mixer plays to a file, so these tests hear
// the device itself (our samples at their volume, the fades at start and stop); the dummy driver
// shows the voices' state across opening the device late, many voices at once and a device that
// will not open.

#include "platform/sdl/sdl_audio.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/drawing_helpers.hpp"
#include "support/temp_folder.hpp"

namespace platform_test {
namespace {

using platform::AudioBuffer;
using platform::SdlAudio;

std::shared_ptr<const AudioBuffer> Flat(std::size_t samples, float value, int rate = 48000) {
  auto buffer = std::make_shared<AudioBuffer>();
  buffer->sampleRate = rate;
  buffer->samples.assign(samples, platform::ToInt16(value));
  return buffer;
}

double Seconds() { return static_cast<double>(SDL_GetTicks()) / 1000.0; }

// Waits (in real time, at most `limit` seconds) until the voice has stopped playing.
bool WaitUntilEnded(SdlAudio& audio, platform::VoiceId voice, double limit) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
  while (audio.IsPlaying(voice)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// What the disk driver wrote (16-bit mono), in [-1, 1].
std::vector<float> DeviceSamples(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    std::int16_t sample = 0;
    std::memcpy(&sample, bytes.data() + 2 * i, sizeof(sample));
    samples[i] = static_cast<float>(sample) / AudioBuffer::kFullScale;
  }
  return samples;
}

// The span of `samples` that is not silence: [first, last).
std::pair<std::size_t, std::size_t> Sounding(const std::vector<float>& samples) {
  std::size_t first = 0;
  while (first < samples.size() && samples[first] == 0.0f) ++first;
  std::size_t last = samples.size();
  while (last > first && samples[last - 1] == 0.0f) --last;
  return {first, last};
}

TEST(SdlAudioTest, TheDeviceHearsOurSamplesAtTheirVolumeAndFadesThemInAndOut) {
  testing_support::TempFolder folder("lumora-sdl-audio-test");
  const auto file = folder.Path() / "device.raw";
  const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  const ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
  {
    SdlAudio audio(Seconds);
    std::string error;
    ASSERT_TRUE(audio.Open(platform::SdlAudioOptions{}, error)) << error;
    ASSERT_EQ(audio.DeviceFrequency(), 48000);
    const auto voice = audio.Play(Flat(4800, 0.5f), 0.5f, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ASSERT_TRUE(audio.IsPlaying(voice));
    audio.Stop(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
  const std::vector<float> left = DeviceSamples(file);
  const auto [first, last] = Sounding(left);
  ASSERT_GT(last, first + 2000) << "the device played the voice";

  EXPECT_LT(left[first], 0.01f) << "it starts from (almost) silence";
  EXPECT_NEAR(left[first + 120], 0.125f, 0.003f) << "halfway through the 5 ms fade-in";
  EXPECT_NEAR(left[first + 1000], 0.25f, 1e-4f) << "the samples at the voice's volume";
  // The fade-out: 960 frames falling evenly from full to nothing, no step anywhere.
  float largestStep = 0.0f;
  for (std::size_t i = first + 300; i < last; ++i)
    largestStep = std::max(largestStep, std::fabs(left[i] - left[i - 1]));
  EXPECT_LT(largestStep, 0.25f / 960.0f * 1.5f) << "no click, not even where it stopped";
  EXPECT_NEAR(left[last - 480], 0.125f, 0.003f) << "halfway through the 20 ms fade-out";
}

// The music is made at 24 kHz: the device hears it from the clip's own samples, brought to its rate
// as they play (every other frame between two of the clip's), at its volume, round the loop with no
// seam; the voice holds on to the clip only while it sounds.
TEST(SdlAudioTest, AClipAtAnotherRateIsStreamedFromItsOwnSamples) {
  testing_support::TempFolder folder("lumora-sdl-audio-test");
  const auto file = folder.Path() / "device.raw";
  const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  const ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
  auto loop = std::make_shared<AudioBuffer>();
  loop->sampleRate = 24000;
  for (int i = 0; i < 120; ++i)  // never 0, so the sound on the device is the voice's from end to end
    loop->samples.push_back(
        platform::ToInt16(0.3f + 0.2f * static_cast<float>(std::sin(2 * std::numbers::pi * i / 120))));
  {
    SdlAudio audio(Seconds);
    std::string error;
    ASSERT_TRUE(audio.Open(platform::SdlAudioOptions{}, error)) << error;
    ASSERT_EQ(audio.DeviceFrequency(), 48000);
    const auto voice = audio.Play(loop, 0.5f, true);
    EXPECT_EQ(audio.SoundingChannels(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    audio.Stop(voice);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(audio.SoundingChannels(), 0);
    EXPECT_EQ(loop.use_count(), 1) << "the faded voice let go of the clip";
  }
  const std::vector<float> heard = DeviceSamples(file);
  const auto [first, last] = Sounding(heard);
  ASSERT_GT(last, first + 4000) << "the device played the voice";
  // The voice's first frame is silence (its fade-in starts there), so frame n is heard at first - 1 + n.
  for (std::size_t n = 240; n < 4000; ++n) {
    const std::size_t at = n / 2 % 120;
    float expected = loop->At(at);
    if (n % 2 == 1) expected = (expected + loop->At((at + 1) % 120)) / 2;
    ASSERT_NEAR(heard[first - 1 + n], expected * 0.5f, 1.5f / AudioBuffer::kFullScale) << "frame " << n;
  }
}

TEST(SdlAudioTest, VoicesStartedBeforeTheDeviceOpensKeepTheirStateAndMoveOntoIt) {
  const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  double now = 0.0;
  SdlAudio audio([&] { return now; });
  const auto music = audio.Play(Flat(48000, 0.1f), 1.0f, true);
  const auto effect = audio.Play(Flat(4800, 0.1f), 1.0f, false);
  const auto longEffect = audio.Play(Flat(480000, 0.1f), 1.0f, false);
  EXPECT_TRUE(audio.IsPlaying(music));
  EXPECT_TRUE(audio.IsPlaying(effect));
  now = 0.2;  // the short effect is over before the device opens
  std::string error;
  ASSERT_TRUE(audio.Open(platform::SdlAudioOptions{}, error)) << error;
  EXPECT_TRUE(audio.IsPlaying(music)) << "the music goes on, on the device";
  EXPECT_TRUE(audio.IsPlaying(longEffect));
  EXPECT_FALSE(audio.IsPlaying(effect));
  audio.Close();
  EXPECT_FALSE(audio.IsPlaying(music)) << "closing ends every voice";
}

TEST(SdlAudioTest, ManyVoicesGetChannelsAndAStoppedOneEndsAtOnce) {
  const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  SdlAudio audio(Seconds);
  std::string error;
  ASSERT_TRUE(audio.Open(platform::SdlAudioOptions{}, error)) << error;
  const auto clip = Flat(48000, 0.01f);
  std::vector<platform::VoiceId> voices;
  for (int i = 0; i < 40; ++i) voices.push_back(audio.Play(clip, 0.2f, true));
  for (const auto voice : voices) EXPECT_TRUE(audio.IsPlaying(voice)) << "more voices than the mixer's first channels";
  audio.Stop(voices[3]);
  EXPECT_FALSE(audio.IsPlaying(voices[3]));
  EXPECT_TRUE(audio.IsPlaying(voices[4]));

  const auto shortOne = audio.Play(Flat(2400, 0.1f), 1.0f, false);
  EXPECT_TRUE(WaitUntilEnded(audio, shortOne, 3.0)) << "a 50 ms clip ends on the device";
  const auto next = audio.Play(clip, 1.0f, false);
  EXPECT_TRUE(audio.IsPlaying(next));
  EXPECT_FALSE(audio.IsPlaying(shortOne)) << "a voice id is never another voice's";
}

// The app in the background: a paused voice holds (a 0.3 s clip outlasts 0.8 s) and goes on when
// resumed; a paused voice that is stopped leaves the device at once, since a paused channel would
// never run its fade or expire. On a channel (the device's rate) and in the stream (another).
TEST(SdlAudioTest, APausedVoiceHoldsOnTheDeviceAndAStoppedOneFreesItsChannel) {
  const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  SdlAudio audio(Seconds);
  std::string error;
  ASSERT_TRUE(audio.Open(platform::SdlAudioOptions{}, error)) << error;
  for (const int rate : {48000, 24000}) {
    const auto shortOne = audio.Play(Flat(static_cast<std::size_t>(rate) * 3 / 10, 0.1f, rate), 1.0f, false);
    audio.SetPaused(shortOne, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    EXPECT_TRUE(audio.IsPlaying(shortOne)) << rate;
    audio.SetPaused(shortOne, false);
    EXPECT_TRUE(WaitUntilEnded(audio, shortOne, 3.0)) << rate << ": resumed, it plays out";

    const auto music = audio.Play(Flat(static_cast<std::size_t>(rate), 0.1f, rate), 1.0f, true);
    audio.SetPaused(music, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // past a streamed voice's fade: held
    EXPECT_EQ(audio.SoundingChannels(), 1) << rate;
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music)) << rate;
    EXPECT_EQ(audio.SoundingChannels(), 0) << rate;
  }
}

TEST(SdlAudioTest, ADeviceThatWillNotOpenLeavesTheVoicesOnTheClock) {
  const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  double now = 0.0;
  SdlAudio audio([&] { return now; });
  std::string error;
  EXPECT_FALSE(audio.Open(platform::SdlAudioOptions{}, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(audio.IsOpen());
  const auto voice = audio.Play(Flat(4800, 0.1f), 1.0f, false);
  now = 0.09;
  EXPECT_TRUE(audio.IsPlaying(voice));
  now = 0.11;
  EXPECT_FALSE(audio.IsPlaying(voice));
}

}  // namespace
}  // namespace platform_test
