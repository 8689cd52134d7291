// The SDL mixer output: SDL's disk driver writes what the mixer plays to a file, so these tests hear
// the device itself (our samples at their volume, the fades at start and stop); the dummy driver
// shows the voices' state across opening the device late, many voices at once and a device that
// will not open.

#include "platform/sdl/sdl_audio.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/drawing_helpers.hpp"
#include "support/temp_folder.hpp"

namespace platform_test {
namespace {

using platform::AudioBuffer;
using platform::SdlAudio;

std::shared_ptr<const AudioBuffer> Flat(std::size_t samples, float value) {
  auto buffer = std::make_shared<AudioBuffer>();
  buffer->samples.assign(samples, value);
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

// The left channel of what the disk driver wrote (32-bit float stereo).
std::vector<float> LeftChannel(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> left(bytes.size() / 8);
  for (std::size_t i = 0; i < left.size(); ++i) std::memcpy(&left[i], bytes.data() + 8 * i, sizeof(float));
  return left;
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
  const std::vector<float> left = LeftChannel(file);
  std::size_t first = 0;
  while (first < left.size() && left[first] == 0.0f) ++first;
  std::size_t last = left.size();
  while (last > first && left[last - 1] == 0.0f) --last;
  ASSERT_GT(last, first + 2000) << "the device played the voice";

  EXPECT_LT(left[first], 0.01f) << "it starts from (almost) silence";
  EXPECT_NEAR(left[first + 120], 0.125f, 0.003f) << "halfway through the 5 ms fade-in";
  EXPECT_FLOAT_EQ(left[first + 1000], 0.25f) << "the samples at the voice's volume";
  // The fade-out: 960 frames falling evenly from full to nothing, no step anywhere.
  float largestStep = 0.0f;
  for (std::size_t i = first + 300; i < last; ++i)
    largestStep = std::max(largestStep, std::fabs(left[i] - left[i - 1]));
  EXPECT_LT(largestStep, 0.25f / 960.0f * 1.5f) << "no click, not even where it stopped";
  EXPECT_NEAR(left[last - 480], 0.125f, 0.003f) << "halfway through the 20 ms fade-out";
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

// The app in the background: a paused channel holds its voice (a 0.3 s clip outlasts 0.8 s) and
// goes on when resumed; a paused voice that is stopped leaves its channel at once, since a paused
// channel would never run its fade or expire.
TEST(SdlAudioTest, APausedVoiceHoldsOnTheDeviceAndAStoppedOneFreesItsChannel) {
  const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  SdlAudio audio(Seconds);
  std::string error;
  ASSERT_TRUE(audio.Open(platform::SdlAudioOptions{}, error)) << error;
  const auto shortOne = audio.Play(Flat(14400, 0.1f), 1.0f, false);
  audio.SetPaused(shortOne, true);
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  EXPECT_TRUE(audio.IsPlaying(shortOne));
  audio.SetPaused(shortOne, false);
  EXPECT_TRUE(WaitUntilEnded(audio, shortOne, 3.0)) << "resumed, it plays out";

  const auto music = audio.Play(Flat(48000, 0.1f), 1.0f, true);
  audio.SetPaused(music, true);
  EXPECT_EQ(audio.SoundingChannels(), 1);
  audio.Stop(music);
  EXPECT_FALSE(audio.IsPlaying(music));
  EXPECT_EQ(audio.SoundingChannels(), 0);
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
