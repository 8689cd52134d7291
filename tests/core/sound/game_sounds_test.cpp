// The game's own sounds: every id the game plays is there with its type, and each is pleasant to
// hear as a sound file can check: nothing at or near full scale (not even the music with two
// effects at once), effects that start and end in silence, and a music loop of at least 30 s whose
// end runs into its start as smoothly as any two neighbouring samples.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/sound/game_sounds.hpp"

namespace {

using Korb::SoundManager;

class GameSoundsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { infos_ = new std::vector<SoundManager::SoundInfo>(Korb::sounds::GameSoundInfos()); }
  static void TearDownTestSuite() {
    delete infos_;
    infos_ = nullptr;
  }
  static const SoundManager::SoundInfo& Info(const std::string& id) {
    for (const auto& info : *infos_) {
      if (info.id == id) return info;
    }
    throw std::runtime_error("no sound " + id);
  }
  /// The clip's samples in [-1, 1].
  static std::vector<float> Samples(const std::string& id) {
    const engine::AudioClip& clip = Info(id).audioClip;
    std::vector<float> samples(clip.SampleCount());
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = clip.Buffer()->At(i);
    return samples;
  }
  static std::vector<SoundManager::SoundInfo>* infos_;
};

std::vector<SoundManager::SoundInfo>* GameSoundsTest::infos_ = nullptr;

TEST_F(GameSoundsTest, EverySoundTheGamePlaysIsThereWithItsType) {
  for (const char* id : {"btn-click", "tile-placed", "level-completed", "gift-awarded"}) {
    const auto& info = Info(id);
    EXPECT_EQ(info.type, SoundManager::SoundType::SoundEffect) << id;
    EXPECT_FALSE(info.playAndLoopOnStart) << id;
    EXPECT_TRUE(info.audioClip.Valid()) << id;
    EXPECT_LT(info.audioClip.LengthSeconds(), 2.0) << id;
  }
  const auto& music = Info("music");
  EXPECT_EQ(music.type, SoundManager::SoundType::Music);
  EXPECT_TRUE(music.playAndLoopOnStart);
  EXPECT_GE(music.audioClip.LengthSeconds(), 30.0);
}

TEST_F(GameSoundsTest, NothingReachesFullScaleNotEvenTheMusicWithTheTwoLoudestEffects) {
  std::vector<float> effectPeaks;
  for (const auto& info : *infos_) {
    EXPECT_LT(info.audioClip.Peak(), 0.9f) << info.id << " is within 1 dB of full scale";
    EXPECT_GT(info.audioClip.Peak(), 0.3f) << info.id << " is too quiet to be heard over the music";
    if (info.type == SoundManager::SoundType::SoundEffect)
      effectPeaks.push_back(info.audioClip.Peak() * info.clipVolume);
  }
  std::sort(effectPeaks.rbegin(), effectPeaks.rend());
  const auto& music = Info("music");
  EXPECT_LT(music.audioClip.Peak() * music.clipVolume + effectPeaks[0] + effectPeaks[1], 1.0f);
  EXPECT_GT(effectPeaks.back(), music.audioClip.Peak() * music.clipVolume * 0.5f) << "every effect stands out";
}

TEST_F(GameSoundsTest, EffectsStartAndEndInSilence) {
  for (const char* id : {"btn-click", "tile-placed", "level-completed", "gift-awarded"}) {
    const std::vector<float> samples = Samples(id);
    EXPECT_LT(std::fabs(samples.front()), 1e-3f) << id << " starts with a click";
    EXPECT_LT(std::fabs(samples.back()), 1e-3f) << id << " ends with a click";
  }
}

TEST_F(GameSoundsTest, TheMusicLoopsWithoutASeam) {
  const std::vector<float> loop = Samples("music");
  // Across the seam the signal changes no faster than anywhere inside the loop (slope), and bends
  // no more sharply (curvature): a loop whose end were cut off would jump here.
  float slope = 0.0f;
  float bend = 0.0f;
  for (std::size_t i = 2; i < loop.size(); ++i) {
    slope = std::max(slope, std::fabs(loop[i] - loop[i - 1]));
    bend = std::max(bend, std::fabs(loop[i] - 2 * loop[i - 1] + loop[i - 2]));
  }
  const std::size_t n = loop.size();
  EXPECT_LE(std::fabs(loop[0] - loop[n - 1]), slope);
  EXPECT_LE(std::fabs(loop[0] - 2 * loop[n - 1] + loop[n - 2]), bend);
  EXPECT_LE(std::fabs(loop[1] - 2 * loop[0] + loop[n - 1]), bend);
  // And it is never silent: the join is not hidden in a pause.
  float quietest = 1.0f;
  const std::size_t window = static_cast<std::size_t>(Info("music").audioClip.SampleRate() / 10);
  for (std::size_t start = 0; start + window <= n; start += window) {
    float peak = 0.0f;
    for (std::size_t i = start; i < start + window; ++i) peak = std::max(peak, std::fabs(loop[i]));
    quietest = std::min(quietest, peak);
  }
  EXPECT_GT(quietest, 0.05f);
}

}  // namespace
