/*
 * Keeps a set of voices on one timeline counted in output samples and works out their state only
 * when the output is used. Methods that read or change voices first call Advance, which mixes the
 * span since the last call with the voices as they were, then drops those that have ended. A
 * change therefore takes effect exactly at mixedUntil_, the point shared by starts, stops, pauses
 * and the recording. MixInto decides which samples of a span a voice covers, and GainAt shapes
 * them.
 */
#include "platform/headless/headless_audio.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/file/atomic_file.hpp"
#include "platform/headless/wav_file.hpp"

namespace platform {
namespace {

constexpr auto kStartFadeSamples =
    static_cast<std::int64_t>(AudioOutput::kStartFadeSeconds * HeadlessAudio::kSampleRate);
constexpr auto kStopFadeSamples = static_cast<std::int64_t>(AudioOutput::kStopFadeSeconds * HeadlessAudio::kSampleRate);

// NaN is caught first because std::clamp would pass it through, and one such gain would spoil
// every sample it is mixed into.
float CheckedVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

HeadlessAudio::HeadlessAudio(Clock clock, std::string name) : clock_(std::move(clock)), name_(std::move(name)) {}

std::int64_t HeadlessAudio::Now() const {
  const double seconds = clock_ ? clock_() : 0.0;
  // Written as a negation so that NaN lands here too, along with zero and negative times.
  if (!(seconds > 0.0)) return 0;
  return std::llround(seconds * kSampleRate);
}

VoiceId HeadlessAudio::Play(std::shared_ptr<const AudioBuffer> buffer, float volume, bool loop) {
  if (!buffer || buffer->samples.empty()) return kNoVoice;
  // The rate divides in the length below, and MixInto takes positions modulo the sample count, so
  // neither may be zero.
  if (buffer->sampleRate <= 0) return kNoVoice;
  Advance();
  Voice voice;
  voice.id = nextId_++;
  voice.step = static_cast<double>(buffer->sampleRate) / kSampleRate;
  // One second at 44100 Hz gives a step of 0.91875 and a length of 48000. The floor of 1 matters
  // for tiny clips: one sample at 192000 Hz would round to 0.
  voice.length = std::max<std::int64_t>(
      1, std::llround(static_cast<double>(buffer->samples.size()) * kSampleRate / buffer->sampleRate));
  voice.buffer = std::move(buffer);
  voice.volume = CheckedVolume(volume);
  voice.loop = loop;
  voice.start = mixedUntil_;
  voices_.push_back(std::move(voice));
  return voices_.back().id;
}

void HeadlessAudio::Stop(VoiceId voice) {
  Advance();
  Voice* found = Find(voice);
  // A second stop keeps the first fade's start; moving it would bring the voice back up to full
  // gain.
  if (found != nullptr && found->stoppedAt < 0) found->stoppedAt = mixedUntil_;
}

bool HeadlessAudio::IsPlaying(VoiceId voice) {
  Advance();
  const Voice* found = Find(voice);
  // A paused voice still counts as playing, while a stopped one does not, even during its
  // fade-out.
  return found != nullptr && found->stoppedAt < 0;
}

void HeadlessAudio::SetVolume(VoiceId voice, float volume) {
  Advance();
  if (Voice* found = Find(voice)) found->volume = CheckedVolume(volume);
}

void HeadlessAudio::SetPaused(VoiceId voice, bool paused) {
  Advance();
  Voice* found = Find(voice);
  // Pausing twice must not restart the fade, and a voice already stopping can no longer be paused
  // or resumed.
  if (found == nullptr || found->stoppedAt >= 0 || (found->pausedAt >= 0) == paused) return;
  if (paused) {
    found->pausedAt = mixedUntil_;
    return;
  }
  // It goes on from where its pause's fade ended (or from where it is, resumed during the fade).
  const std::int64_t heldFrom = found->pausedAt + kStopFadeSamples;
  // Moving the start by the time held keeps the buffer position. Paused at 48000 and resumed at
  // 96000, with a fade of F samples, the start moves by 48000 - F.
  if (mixedUntil_ > heldFrom) found->start += mixedUntil_ - heldFrom;
  found->pausedAt = -1;
  found->resumedAt = mixedUntil_;
}

void HeadlessAudio::Record() {
  if (recording_) return;
  Advance();
  // Silence fills the time already passed, so an index into the recording is also an output sample
  // number. Advance runs before the flag is set, so that nothing earlier is mixed.
  recorded_.assign(static_cast<std::size_t>(mixedUntil_), 0);
  recording_ = true;
}

const std::vector<std::int16_t>& HeadlessAudio::Recording() {
  Advance();
  return recorded_;
}

bool HeadlessAudio::WriteWav(const std::filesystem::path& path, std::string& error) {
  Advance();
  return base::WriteFileAtomically(path, EncodeWav(recorded_, kSampleRate), &error);
}

std::size_t HeadlessAudio::SoundingVoices() {
  Advance();
  return voices_.size();
}

// The pointer leads into voices_, so it holds only until the next Play or Advance; look a voice up
// after advancing.
HeadlessAudio::Voice* HeadlessAudio::Find(VoiceId voice) {
  for (Voice& candidate : voices_) {
    if (candidate.id == voice) return &candidate;
  }
  return nullptr;
}

bool HeadlessAudio::HasEnded(const Voice& voice, std::int64_t now) const {
  // A paused voice has played up to its pause's fade and holds there.
  const std::int64_t played = voice.pausedAt >= 0 ? std::min(now, voice.pausedAt + kStopFadeSamples) : now;
  if (!voice.loop && played >= voice.start + voice.length) return true;
  // This uses the real time, not the held one, so a voice stopped while paused is still dropped.
  return voice.stoppedAt >= 0 && now >= voice.stoppedAt + kStopFadeSamples;
}

// The gain of a voice at an output sample: its volume, its fade-in (also after a pause), its
// fade-out once paused or stopped.
float HeadlessAudio::GainAt(const Voice& voice, std::int64_t at) {
  const std::int64_t played = at - voice.start;
  float gain = voice.volume;
  if (played < kStartFadeSamples) gain *= static_cast<float>(played) / static_cast<float>(kStartFadeSamples);
  if (voice.resumedAt >= 0 && at - voice.resumedAt < kStartFadeSamples)
    gain *= static_cast<float>(at - voice.resumedAt) / static_cast<float>(kStartFadeSamples);
  // Both fade-out factors stay within 0..1 only because MixInto ends at the fade's last sample;
  // beyond it they would turn negative and invert the sound.
  if (voice.pausedAt >= 0)
    gain *= 1.0f - static_cast<float>(at - voice.pausedAt) / static_cast<float>(kStopFadeSamples);
  if (voice.stoppedAt >= 0)
    gain *= 1.0f - static_cast<float>(at - voice.stoppedAt) / static_cast<float>(kStopFadeSamples);
  return gain;
}

void HeadlessAudio::MixInto(std::vector<float>& mix, std::int64_t from, const Voice& voice) const {
  const AudioBuffer& buffer = *voice.buffer;
  const auto count = static_cast<std::int64_t>(buffer.samples.size());
  const auto to = from + static_cast<std::int64_t>(mix.size());
  std::int64_t end = to;
  // Each limit can only shorten the span. For a voice held in a pause the end falls at or before
  // the beginning, and nothing is mixed.
  if (!voice.loop) end = std::min(end, voice.start + voice.length);
  if (voice.stoppedAt >= 0) end = std::min(end, voice.stoppedAt + kStopFadeSamples);
  if (voice.pausedAt >= 0) end = std::min(end, voice.pausedAt + kStopFadeSamples);
  std::int64_t at = std::max(from, voice.start);
  if (voice.step == 1.0) {
    std::int64_t position = (at - voice.start) % count;
    for (; at < end; ++at) {
      mix[static_cast<std::size_t>(at - from)] += buffer.At(static_cast<std::size_t>(position)) * GainAt(voice, at);
      if (++position == count) position = 0;
    }
    return;
  }
  // Between two samples of the buffer, as a loop: the last leads into the first.
  for (; at < end; ++at) {
    // Computed afresh from the start rather than summed, so rounding does not build up and the
    // split into spans does not matter. With step 0.91875, output sample 10 is position 9.1875:
    // sample 9 weighs 0.8125 and sample 10 weighs 0.1875.
    const double position = static_cast<double>(at - voice.start) * voice.step;
    const auto whole = static_cast<std::int64_t>(position);
    const auto fraction = static_cast<float>(position - static_cast<double>(whole));
    const float a = buffer.At(static_cast<std::size_t>(whole % count));
    const float b = buffer.At(static_cast<std::size_t>((whole + 1) % count));
    mix[static_cast<std::size_t>(at - from)] += (a + (b - a) * fraction) * GainAt(voice, at);
  }
}

void HeadlessAudio::Advance() {
  // A clock that steps back gives an empty span instead of a negative size.
  const std::int64_t now = std::max(Now(), mixedUntil_);
  if (recording_ && now > mixedUntil_) {
    scratch_.assign(static_cast<std::size_t>(now - mixedUntil_), 0.0f);
    for (const Voice& voice : voices_) MixInto(scratch_, mixedUntil_, voice);
    recorded_.reserve(recorded_.size() + scratch_.size());
    for (const float sample : scratch_) {
      if (sample >= 1.0f || sample <= -1.0f) ++clipped_;
      recorded_.push_back(ToInt16(sample));
    }
  }
  mixedUntil_ = now;
  // Dropped only after mixing, so the tail of a voice that ended within this span is still
  // recorded.
  std::erase_if(voices_, [&](const Voice& voice) { return HasEnded(voice, now); });
}

}  // namespace platform
