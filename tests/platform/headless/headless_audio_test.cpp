// The headless audio output: the voices' state on its clock, what the recording holds sample for
// sample (start and stop fades, volume, several voices, other rates), and the WAV file it writes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/headless/headless_audio.hpp"
#include "support/temp_folder.hpp"
#include "support/wav_reader.hpp"

namespace {

using platform::AudioBuffer;
using platform::HeadlessAudio;

// Drives the audio output with a clock the tests set by hand, so results are exact to the sample
// and nothing waits for real time. A test starts, changes or stops voices at chosen instants,
// moves the clock on, then asks for voice states or reads the recording, which is filled up to the
// current instant when asked for. Record is called before the sounds that are to be inspected.
// Expected values are worked out from clip level, volume and fade position.
constexpr int kRate = HeadlessAudio::kSampleRate;
// The fades are counted in output samples, so both numbers assume 48,000 samples a second: 240 /
// 48000 is 5 ms. They must change along with the output's rate or fade lengths.
constexpr std::int64_t kStartFade = 240;  // 5 ms
constexpr std::int64_t kStopFade = 960;   // 20 ms

// Samples are rounded to 16 bits here, which is one reason the tests compare most levels with a
// tolerance. Without a rate given, one buffer sample matches one output sample.
std::shared_ptr<const AudioBuffer> Buffer(const std::vector<float>& samples, int rate = kRate) {
  auto buffer = std::make_shared<AudioBuffer>();
  buffer->sampleRate = rate;
  for (const float sample : samples) buffer->samples.push_back(platform::ToInt16(sample));
  return buffer;
}

class HeadlessAudioTest : public ::testing::Test {
 protected:
  // Moves the clock and nothing else; the output notices at its next call. Events therefore have
  // to be issued in time order, each after its own At.
  void At(std::int64_t sample) { now_ = static_cast<double>(sample) / kRate; }
  // Uses at(), so a sample beyond the current clock throws instead of reading stray memory.
  // Dividing by 32767 brings the value back to the scale of the floats given to Buffer.
  float Recorded(std::int64_t sample) {
    const auto& recording = audio_.Recording();
    return static_cast<float>(recording.at(static_cast<std::size_t>(sample))) / 32767.0f;
  }

  // Declared before audio_, whose clock reads it, so that it is initialised first.
  double now_ = 0.0;
  HeadlessAudio audio_{[this] { return now_; }};
};

TEST_F(HeadlessAudioTest, AOneShotPlaysForItsLengthOnTheClockAndALoopUntilStopped) {
  const auto clip = Buffer(std::vector<float>(4800, 0.1f));  // 0.1 s
  At(1000);
  const auto once = audio_.Play(clip, 1.0f, false);
  const auto looping = audio_.Play(clip, 1.0f, true);
  // The clip covers samples 1000 to 5799, so 5799 is the last instant at which it plays and 5800
  // the first at which it does not.
  At(1000 + 4799);
  EXPECT_TRUE(audio_.IsPlaying(once));
  At(1000 + 4800);
  EXPECT_FALSE(audio_.IsPlaying(once));
  At(1000 + 10 * 4800);
  EXPECT_TRUE(audio_.IsPlaying(looping));
  audio_.Stop(looping);
  EXPECT_FALSE(audio_.IsPlaying(looping)) << "stopped means not playing at once, though it still fades";
  // The one voice counted is the loop in its fade-out; the one-shot ran out long before.
  EXPECT_EQ(audio_.SoundingVoices(), 1u);
  At(1000 + 10 * 4800 + kStopFade);
  EXPECT_EQ(audio_.SoundingVoices(), 0u);
  EXPECT_NE(once, looping);
  EXPECT_EQ(audio_.Play(Buffer({}), 1.0f, false), platform::kNoVoice) << "an empty buffer plays nothing";
}

TEST_F(HeadlessAudioTest, TheRecordingHoldsEachVoiceFromItsInstantWithItsFadesAndVolume) {
  audio_.Record();
  const auto clip = Buffer(std::vector<float>(9600, 0.5f));
  At(480);
  const auto voice = audio_.Play(clip, 0.8f, true);
  At(480 + 2000);
  audio_.SetVolume(voice, 0.4f);
  At(480 + 4000);
  audio_.Stop(voice);
  At(480 + 8000);

  // Recording began at instant 0, so the 480 samples of silence before the voice count too.
  EXPECT_EQ(audio_.Recording().size(), 480u + 8000u);
  EXPECT_EQ(Recorded(479), 0.0f) << "silent before it started";
  EXPECT_EQ(Recorded(480), 0.0f) << "the fade-in starts from silence";
  // Halfway up the fade-in: clip 0.5 times volume 0.8 times fade 0.5 gives 0.2.
  EXPECT_NEAR(Recorded(480 + kStartFade / 2), 0.5f * 0.8f * 0.5f, 1e-3);
  EXPECT_NEAR(Recorded(480 + 1000), 0.4f, 1e-3);
  EXPECT_NEAR(Recorded(480 + 3000), 0.2f, 1e-3) << "the new volume from its instant on";
  // The fade-out starts from the volume then in force: 0.5 times 0.4 times 0.5 gives 0.1.
  EXPECT_NEAR(Recorded(480 + 4000 + kStopFade / 2), 0.1f, 1e-3) << "halfway down the fade-out";
  EXPECT_EQ(Recorded(480 + 4000 + kStopFade), 0.0f) << "silent once the fade-out is over";
}

TEST_F(HeadlessAudioTest, VoicesAddUpAndWhatGoesBeyondFullScaleIsClippedAndCounted) {
  audio_.Record();
  const auto loud = Buffer(std::vector<float>(4800, 0.7f));
  audio_.Play(loud, 1.0f, false);
  audio_.Play(loud, 1.0f, false);
  At(2400);
  EXPECT_NEAR(Recorded(1000), 1.0f, 1e-4);
  // The sum, 1.4, must stop at the largest 16-bit value; wrapped round, it would turn negative.
  EXPECT_EQ(audio_.Recording()[1000], 32767);
  // After the 240 samples of fade-in, the remaining 2400 - 240 = 2160 are over full scale, so the
  // count lies between these two bounds.
  EXPECT_GT(audio_.ClippedSamples(), 2000u);
  EXPECT_LT(audio_.ClippedSamples(), 2400u) << "not the fade-in, where the sum is still below full scale";
}

// The music is made at 24 kHz: it plays at its own speed, its samples in their places.
TEST_F(HeadlessAudioTest, ABufferAtAnotherRatePlaysAtItsOwnSpeed) {
  audio_.Record();
  std::vector<float> ramp(2400);
  // A ramp gives each sample its own value, so a recorded level tells which place in the buffer
  // was played.
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 4800.0f;
  const auto voice = audio_.Play(Buffer(ramp, 24000), 1.0f, false);
  At(4799);
  EXPECT_TRUE(audio_.IsPlaying(voice)) << "2,400 samples at 24 kHz last 0.1 s";
  At(4800);
  EXPECT_FALSE(audio_.IsPlaying(voice));
  // Output sample 1000 falls on buffer sample 1000 * 24000 / 48000 = 500, and 1001 on 500.5.
  EXPECT_NEAR(Recorded(1000), ramp[500], 2e-4);
  EXPECT_NEAR(Recorded(1001), (ramp[500] + ramp[501]) / 2.0f, 2e-4) << "between two samples";
}

// The app in the background: a paused voice fades out, holds its place (a one-shot does not run out
// meanwhile) and goes on from there with a fade-in, as a new voice would start.
TEST_F(HeadlessAudioTest, APausedVoiceHoldsItsPlaceAndGoesOnFromThere) {
  audio_.Record();
  std::vector<float> ramp(9600);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 9600.0f;
  const auto voice = audio_.Play(Buffer(ramp), 1.0f, false);
  At(2000);
  audio_.SetPaused(voice, true);
  audio_.SetPaused(voice, true);  // twice is once
  At(2000 + 20000);               // longer than the clip
  EXPECT_TRUE(audio_.IsPlaying(voice)) << "paused is still playing";
  audio_.SetPaused(voice, false);
  At(2000 + 20000 + 3000);
  audio_.Stop(voice);
  audio_.SetPaused(voice, true);  // a stopped voice has nothing to pause
  At(40000);

  EXPECT_NEAR(Recorded(1999), ramp[1999], 1e-4);
  // The clip keeps advancing during the fade: at 2480 it is ramp[2480] at half strength, about
  // 0.129.
  EXPECT_NEAR(Recorded(2000 + kStopFade / 2), ramp[2000 + kStopFade / 2] * 0.5f, 1e-4) << "fading out";
  EXPECT_EQ(Recorded(2000 + kStopFade), 0.0f);
  EXPECT_EQ(Recorded(2000 + 19999), 0.0f) << "silent while paused";
  // Resumed at R, it plays on from the sample its pause's fade ended at.
  const std::int64_t resumed = 2000 + 20000;
  // The pause takes hold when its fade ends, at buffer sample 2960, not at 2000 where it was asked
  // for.
  const std::size_t heldAt = 2000 + kStopFade;
  EXPECT_EQ(Recorded(resumed), 0.0f) << "the fade-in starts from silence";
  EXPECT_NEAR(Recorded(resumed + kStartFade / 2), ramp[heldAt + kStartFade / 2] * 0.5f, 1e-4);
  EXPECT_NEAR(Recorded(resumed + 1000), ramp[heldAt + 1000], 1e-4) << "on from where it held";
  EXPECT_EQ(Recorded(resumed + 3000 + kStopFade), 0.0f) << "then stopped as any voice";
  EXPECT_EQ(audio_.SoundingVoices(), 0u);

  const auto once = audio_.Play(Buffer(std::vector<float>(480, 0.1f)), 1.0f, false);
  At(40000 + 100);
  audio_.SetPaused(once, true);
  audio_.SetPaused(once, false);
  // Leaves room for a whole stop fade and the clip's full 480 samples after the resume.
  At(40000 + 100 + kStopFade + 480);
  EXPECT_FALSE(audio_.IsPlaying(once)) << "resumed in its fade, it runs out as it would have";
}

TEST(HeadlessAudioWavTest, TheWavFileHoldsTheRecordingAndAMissingFolderIsOneLine) {
  double now = 0.0;
  HeadlessAudio audio([&] { return now; });
  audio.Record();
  audio.Play(Buffer(std::vector<float>(480, -0.25f)), 1.0f, false);
  // Half a second makes 24,000 samples: 480 of sound, then silence up to the clock.
  now = 0.5;
  testing_support::TempFolder folder("lumora-wav-test");
  std::string error;
  ASSERT_TRUE(audio.WriteWav(folder.Path() / "run.wav", error)) << error;
  const testing_support::WavSound sound = testing_support::ReadWav(folder.Path() / "run.wav");
  ASSERT_TRUE(sound.error.empty()) << sound.error;
  EXPECT_EQ(sound.sampleRate, kRate);
  EXPECT_EQ(sound.channels, 1);
  EXPECT_EQ(sound.samples.size(), static_cast<std::size_t>(kRate / 2));
  EXPECT_EQ(sound.samples, audio.Recording());
  // Sample 300 lies after the 240-sample fade-in and before the clip's end at 480, so it has the
  // full level, -8192.
  EXPECT_EQ(sound.samples[300], static_cast<std::int16_t>(std::lround(-0.25 * 32767)));

  EXPECT_FALSE(audio.WriteWav(folder.Path() / "missing" / "run.wav", error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

}  // namespace
