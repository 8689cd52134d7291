// What a player hears, through the real program: --audio-out and its arguments; the headless demo
// solves the first level with --audio-out, and the WAV file holds the "level-completed" chime (found by correlating the
// file with the game's own synthesised clip) starting exactly at the frame that drew the last line, once, under full
// scale. The vibration record has the success tap at the same instant.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "core/sound/sound_effects.hpp"
#include "support/run_command.hpp"
#include "support/temp_folder.hpp"
#include "support/wav_reader.hpp"

namespace {

using testing_support::RunCommand;
using testing_support::ShellQuote;

constexpr int kRate = 48000;
constexpr int kSamplesPerFrame = kRate / 60;

// Averages of `factor` samples: the chime's notes (0.5 to 2 kHz) survive, the search is cheaper.
std::vector<double> Decimate(const std::vector<double>& samples, std::size_t factor) {
  std::vector<double> out(samples.size() / factor);
  for (std::size_t i = 0; i < out.size(); ++i) {
    double sum = 0.0;
    for (std::size_t k = 0; k < factor; ++k) sum += samples[i * factor + k];
    out[i] = sum / static_cast<double>(factor);
  }
  return out;
}

// The normalised correlation of `pattern` with `signal` from `at`: 1 where the signal is the
// pattern (at any level), near 0 where it is unrelated.
double Correlation(const std::vector<double>& signal, std::size_t at, const std::vector<double>& pattern) {
  double dot = 0.0;
  double signalEnergy = 0.0;
  double patternEnergy = 0.0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    dot += signal[at + i] * pattern[i];
    signalEnergy += signal[at + i] * signal[at + i];
    patternEnergy += pattern[i] * pattern[i];
  }
  if (signalEnergy <= 0.0 || patternEnergy <= 0.0) return 0.0;
  return dot / std::sqrt(signalEnergy * patternEnergy);
}

TEST(AudioOutTest, TakesAFileAndRunsOnlyHeadless) {
  const auto parsed = app::ParseCommandLine({"--headless", "--audio-out", "run.wav"});
  ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
  EXPECT_EQ(parsed.options->audioOut, "run.wav");
  const struct {
    std::vector<std::string> args;
    const char* error;
  } refused[] = {
      {{"--headless", "--audio-out"}, "--audio-out needs a file name"},
      {{"--headless", "--audio-out", "--demo"}, "--audio-out needs a file name"},
      {{"--audio-out", "run.wav"}, "--audio-out runs only with --headless"},
  };
  for (const auto& c : refused) {
    const auto result = app::ParseCommandLine(c.args);
    EXPECT_FALSE(result.options.has_value());
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
  }
}

TEST(AudioOutTest, TheChimeOfASolvedLevelSoundsOnceFromTheFrameOfTheLastLine) {
  testing_support::TempFolder folder("lumora-audio-out-test");
  const auto wav = folder.Path() / "run.wav";
  const auto data = folder.Path() / "data";
  const auto run =
      RunCommand("timeout -s KILL 120 " + ShellQuote(LUMORA_BINARY) + " --headless --demo --frames 310 --audio-out " +
                 ShellQuote(wav.string()) + " --data-dir " + ShellQuote(data.string()) + " 2>&1");
  ASSERT_EQ(run.status, 0) << run.output;

  // The demo releases the last line after frame F; the game handles it in the next frame, whose
  // clock reads F / 60 s.
  std::uint64_t lastLineFrame = 0;
  std::uint64_t frames = 0;
  // The number after `prefix` at the start of `line`, or 0.
  const auto numberAfter = [](const std::string& line, const std::string& prefix) -> std::uint64_t {
    if (line.rfind(prefix, 0) != 0) return 0;
    return std::strtoull(line.c_str() + prefix.size(), nullptr, 10);
  };
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(": drew line ") != std::string::npos) lastLineFrame = numberAfter(line, "frame ");
    if (const std::uint64_t ran = numberAfter(line, "lumora: ran ")) frames = ran;
  }
  ASSERT_GT(lastLineFrame, 0u) << run.output;
  ASSERT_GT(frames, lastLineFrame) << run.output;
  const auto expectedStart = static_cast<std::int64_t>(lastLineFrame) * kSamplesPerFrame;

  const testing_support::WavSound sound = testing_support::ReadWav(wav);
  ASSERT_TRUE(sound.error.empty()) << sound.error;
  ASSERT_EQ(sound.sampleRate, kRate);
  ASSERT_EQ(sound.channels, 1);
  EXPECT_NEAR(static_cast<double>(sound.samples.size()), static_cast<double>(frames * kSamplesPerFrame), 1.0)
      << "from the first frame to the last";
  const auto loudest = std::max_element(sound.samples.begin(), sound.samples.end(),
                                        [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); });
  EXPECT_LT(std::abs(*loudest), 32767) << "nothing clipped";

  // The chime from 0.1 s to 0.4 s into it: past the "tile-placed" played with it, while it rings.
  const engine::AudioClip clip = Korb::sounds::LevelCompleted();
  const std::vector<std::int16_t>& chime = clip.Samples();
  const std::size_t from = kRate / 10;
  const std::vector<double> pattern(chime.begin() + from, chime.begin() + from + 3 * kRate / 10);
  const std::vector<double> signal(sound.samples.begin(), sound.samples.end());
  ASSERT_GT(signal.size(), pattern.size());

  // Roughly, over the whole run at an eighth of the rate, then to the sample.
  constexpr std::size_t kFactor = 8;
  const std::vector<double> coarseSignal = Decimate(signal, kFactor);
  const std::vector<double> coarsePattern = Decimate(pattern, kFactor);
  std::vector<double> coarse(coarseSignal.size() - coarsePattern.size());
  for (std::size_t at = 0; at < coarse.size(); ++at) coarse[at] = Correlation(coarseSignal, at, coarsePattern);
  const auto best = static_cast<std::size_t>(std::max_element(coarse.begin(), coarse.end()) - coarse.begin());
  // The best match where the pattern overlaps no part of the chime found (inside it, its own
  // ringing notes match the pattern shifted by their periods).
  double elsewhere = 0.0;
  const double ringsFrom = static_cast<double>(best * kFactor) - static_cast<double>(from);
  const double ringsTo = ringsFrom + static_cast<double>(chime.size());
  for (std::size_t at = 0; at < coarse.size(); ++at) {
    const double sample = static_cast<double>(at * kFactor);
    if (sample + static_cast<double>(pattern.size()) < ringsFrom || sample > ringsTo) {
      elsewhere = std::max(elsewhere, coarse[at]);
    }
  }
  std::size_t found = best * kFactor;
  double foundCorrelation = -1.0;
  for (std::size_t at = found - std::min<std::size_t>(found, 2 * kFactor); at <= best * kFactor + 2 * kFactor; ++at) {
    if (at + pattern.size() > signal.size()) break;
    const double r = Correlation(signal, at, pattern);
    if (r > foundCorrelation) {
      foundCorrelation = r;
      found = at;
    }
  }
  const auto start = static_cast<std::int64_t>(found) - static_cast<std::int64_t>(from);
  EXPECT_EQ(start, expectedStart) << "the chime starts at " << static_cast<double>(start) / kRate << " s, not at "
                                  << static_cast<double>(expectedStart) / kRate << " s (frame " << lastLineFrame + 1
                                  << ")\n"
                                  << run.output;
  EXPECT_GT(foundCorrelation, 0.85) << "the sound there is the chime (with the music under it)";
  EXPECT_LT(elsewhere, 0.5) << "the chime sounds once";
  EXPECT_GT(signal.size(), static_cast<std::size_t>(ringsTo) + kRate / 2) << "the run goes on after the chime";

  // The success tap, recorded at the same instant as the chime.
  std::ifstream record(data / "haptics.jsonl");
  std::string line;
  std::string last;
  int taps = 0;
  while (std::getline(record, line)) {
    last = line;
    ++taps;
  }
  EXPECT_EQ(taps, 6) << "a tap per line drawn and one for the solved level";
  char expectedTime[32];
  std::snprintf(expectedTime, sizeof expectedTime, "{\"t\":%.3f,", static_cast<double>(lastLineFrame) / 60.0);
  EXPECT_EQ(last.rfind(expectedTime, 0), 0u) << last;
}

}  // namespace
