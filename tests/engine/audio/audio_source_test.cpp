// Audio sources through the headless output on the virtual clock: a playback lasts as long as its
// clip, a loop until stopped, a delayed one reads as playing while it waits, and a source that is
// disabled or destroyed, or whose output goes away, plays nothing more.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/objects.hpp"
#include "support/audio_fixture.hpp"
#include "support/log_capture.hpp"

namespace {

using engine::AudioSource;
using testing_support::AudioFixture;

// Drives sources frame by frame and checks them from two sides: what the source reports through
// IsPlaying, and what the headless output holds as sounding voices and recorded samples. NewSource
// gives each source its own object in the active scene. RunFrames moves time on by 800 samples a
// frame at 48 kHz, so clip lengths and frame counts in the tests depend on each other. The clip
// test at the end needs no output.
class AudioSourceTest : public AudioFixture {
 protected:
  AudioSource& NewSource(const engine::AudioClip& clip, bool loop = false) {
    auto& source = ActiveScene().CreateObject("source")->AddComponent<AudioSource>();
    source.SetClip(clip);
    source.SetLoop(loop);
    return source;
  }
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOrLoopsUntilStopped) {
  AudioSource& once = NewSource(Flat("once", 4800));  // 0.1 s
  AudioSource& looping = NewSource(Flat("loop", 4800), true);
  RunFrames(1);
  once.Play();
  looping.Play();
  // Five frames are 4000 of the clip's 4800 samples, so it is still sounding; the sixth reaches
  // 4800.
  RunFrames(5);
  EXPECT_TRUE(once.IsPlaying());
  RunFrames(1);  // 0.1 s after it began: its last sample has played
  EXPECT_FALSE(once.IsPlaying());
  RunFrames(60);
  EXPECT_TRUE(looping.IsPlaying());
  looping.Stop();
  EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(AudioSourceTest, PlayAgainStartsTheClipOverAndTheVolumeAppliesAtOnce) {
  AudioSource& source = NewSource(Flat("tone", 48000, 0.5f));
  RunFrames(1);
  source.SetVolume(0.5f);
  source.Play();
  RunFrames(30);
  // Taken before the second Play, so it splits the recording: below it is 0.5 amplitude at volume
  // 0.5, giving 0.25, and above it the same clip at full volume, giving 0.5.
  const std::int64_t restart = NowSample();
  source.Play();
  source.SetVolume(1.0f);
  EXPECT_EQ(audio_->SoundingVoices(), 2u) << "the first playback fades out under the new one";
  // Two frames add 1600 samples, enough for the read at restart + 1000, which lies beyond the old
  // playback's fade.
  RunFrames(2);
  const auto& recorded = audio_->Recording();
  EXPECT_NEAR(recorded[static_cast<std::size_t>(restart) - 10] / 32767.0f, 0.25f, 1e-3);
  EXPECT_NEAR(recorded[static_cast<std::size_t>(restart) + 1000] / 32767.0f, 0.5f, 1e-3);
  EXPECT_EQ(source.Volume(), 1.0f);
  source.SetVolume(7.0f);
  EXPECT_EQ(source.Volume(), 1.0f) << "clamped";
}

TEST_F(AudioSourceTest, ADelayedPlayReadsAsPlayingWhileItWaitsAndStartsOnTime) {
  AudioSource& source = NewSource(Flat("late", 4800));
  RunFrames(1);
  const std::int64_t asked = NowSample();
  source.PlayDelayed(0.5f);
  EXPECT_TRUE(source.IsPlaying());
  RunFrames(20);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(audio_->SoundingVoices(), 0u) << "nothing sounds during the delay";
  // Frame 35 in all: the sound begins around frame 30 and lasts six frames, so it is caught before
  // it ends.
  RunFrames(15);
  EXPECT_EQ(audio_->SoundingVoices(), 1u);
  // The delay runs on frames: the sound starts with the first frame at or after half a second.
  const auto& recorded = audio_->Recording();
  const auto begin = recorded.begin() + asked;
  EXPECT_TRUE(std::all_of(begin, begin + 24000, [](std::int16_t sample) { return sample == 0; }));
  EXPECT_GT(recorded[static_cast<std::size_t>(asked + 24000 + 800 + 300)], 0) << "within a frame of the half second";

  AudioSource& stopped = NewSource(Flat("never", 4800));
  stopped.PlayDelayed(0.2f);
  stopped.Stop();
  // Well past the 12 frames of the delay, and long enough for the first source's clip to have
  // ended too, so the count below must be zero.
  RunFrames(30);
  EXPECT_FALSE(stopped.IsPlaying());
  EXPECT_EQ(audio_->SoundingVoices(), 0u) << "a stopped delay never starts";
}

TEST_F(AudioSourceTest, ADisabledOrDestroyedSourceStopsAndAWithdrawnOutputReadsAsSilence) {
  AudioSource& disabled = NewSource(Flat("a", 48000), true);
  AudioSource& destroyed = NewSource(Flat("b", 48000), true);
  AudioSource& orphaned = NewSource(Flat("c", 48000), true);
  RunFrames(1);
  disabled.Play();
  destroyed.Play();
  disabled.Object().SetActive(false);
  EXPECT_FALSE(disabled.IsPlaying());
  engine::Destroy(&destroyed.Object());
  RunFrames(1);
  // The third source has not been played yet, so it adds no voice here.
  EXPECT_EQ(audio_->SoundingVoices(), 2u) << "both fading out, nothing else";
  // The clips loop, so the silence can only come from the sources being stopped, not from running
  // out.
  RunFrames(3);
  EXPECT_EQ(audio_->SoundingVoices(), 0u);

  {
    platform::HeadlessAudio other([this] { return backend_->RealSeconds(); });
    // Declared after the output it installs, so it is destroyed first and the output is withdrawn
    // while it still exists.
    engine::AudioDevice::Installation newer = engine::AudioDevice::Attach(other);
    orphaned.Play();
    EXPECT_TRUE(orphaned.IsPlaying());
    EXPECT_EQ(other.SoundingVoices(), 1u) << "the newest output plays";
  }
  EXPECT_FALSE(orphaned.IsPlaying()) << "its output is gone";
  orphaned.Stop();  // nothing to reach, no harm
}

TEST_F(AudioSourceTest, ASourceWithoutAClipSaysSoAndPlaysNothing) {
  testing_support::LogCapture log;
  AudioSource& source = NewSource(engine::AudioClip());
  RunFrames(1);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no clip to play"));
}

TEST(AudioClipTest, SamplesBeyondFullScaleOrNotNumbersAreMendedWithOneWarning) {
  testing_support::LogCapture log;
  const engine::AudioClip clip =
      engine::AudioClip::FromSamples("rough", {0.5f, 1.5f, -2.0f, std::numeric_limits<float>::quiet_NaN(), -0.25f});
  // Scaled by 32767 and rounded: 0.5 gives 16383.5, stored as 16384, and -0.25 gives -8191.75,
  // stored as -8192. Values beyond full scale clamp to plus or minus 32767, and NaN becomes 0.
  EXPECT_EQ(clip.Samples(), (std::vector<std::int16_t>{16384, 32767, -32767, 0, -8192})) << "as 16-bit samples";
  EXPECT_EQ(clip.Peak(), 1.0f);
  EXPECT_EQ(log.CountContaining("[AudioClip] rough: 3 samples"), 1u);
  EXPECT_DOUBLE_EQ(engine::AudioClip::FromSamples("half", std::vector<float>(24000), 48000).LengthSeconds(), 0.5);
}

}  // namespace
