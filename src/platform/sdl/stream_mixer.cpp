/*
 * Keeps a list of voices and, on demand, resamples, fades and sums them into 16-bit output. The
 * steering calls only set a voice's counters under the mutex; Mix then takes the same mutex and
 * MixVoice acts on those counters frame by frame. A voice that finishes is just marked ended
 * there, and its buffer stays in the list until ForgetEnded or Clear takes it out.
 */
#include "platform/sdl/stream_mixer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

int FadeFrames(double seconds, int rate) { return std::max(1, static_cast<int>(std::lround(seconds * rate))); }

float CheckedVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

StreamMixer::StreamMixer(int deviceRate)
    : deviceRate_(std::max(1, deviceRate)),
      startFadeFrames_(FadeFrames(AudioOutput::kStartFadeSeconds, deviceRate_)),
      stopFadeFrames_(FadeFrames(AudioOutput::kStopFadeSeconds, deviceRate_)) {}

void StreamMixer::Start(VoiceId id, std::shared_ptr<const AudioBuffer> buffer, float volume, bool loop, bool paused) {
  if (!buffer || buffer->samples.empty() || buffer->sampleRate <= 0) return;
  // Must come before the lock below, because ForgetEnded locks the same non-recursive mutex.
  ForgetEnded();
  Voice voice;
  voice.id = id;
  voice.loop = loop;
  voice.volume = CheckedVolume(volume);
  // Source samples converted to device frames: 1000 samples at 24000 Hz on a 48000 Hz device give
  // 2000 frames.
  voice.length = std::max<std::int64_t>(
      1, std::llround(static_cast<double>(buffer->samples.size()) * deviceRate_ / buffer->sampleRate));
  voice.pauseLeft = paused ? 0 : -1;
  voice.buffer = std::move(buffer);
  const std::lock_guard lock(mutex_);
  voices_.push_back(std::move(voice));
}

void StreamMixer::Stop(VoiceId id) {
  const std::lock_guard lock(mutex_);
  Voice* voice = Find(id);
  if (voice == nullptr || voice->stopLeft >= 0) return;
  if (voice->pauseLeft == 0) {
    voice->ended = true;  // held, so silent already
  } else {
    voice->stopLeft = stopFadeFrames_;
  }
}

void StreamMixer::SetVolume(VoiceId id, float volume) {
  const std::lock_guard lock(mutex_);
  if (Voice* voice = Find(id)) voice->volume = CheckedVolume(volume);
}

void StreamMixer::SetPaused(VoiceId id, bool paused) {
  const std::lock_guard lock(mutex_);
  Voice* voice = Find(id);
  if (voice == nullptr || voice->stopLeft >= 0 || (voice->pauseLeft >= 0) == paused) return;
  if (paused) {
    voice->pauseLeft = stopFadeFrames_;
  } else {
    voice->pauseLeft = -1;
    voice->fadeInDone = 0;
  }
}

bool StreamMixer::IsSounding(VoiceId id) {
  ForgetEnded();
  const std::lock_guard lock(mutex_);
  return Find(id) != nullptr;
}

std::size_t StreamMixer::SoundingVoices() {
  ForgetEnded();
  const std::lock_guard lock(mutex_);
  return voices_.size();
}

void StreamMixer::Clear() {
  // The old voices are destroyed with this vector, after the inner scope has unlocked, so freeing
  // buffers doesn't hold up Mix.
  std::vector<Voice> ended;
  {
    const std::lock_guard lock(mutex_);
    ended.swap(voices_);
  }
}

void StreamMixer::ForgetEnded() {
  std::vector<std::shared_ptr<const AudioBuffer>> released;  // let go of after the lock
  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    // This leaves the voice with a null buffer, which Mix would dereference, so the erase has to
    // follow under the same lock.
    if (voice.ended) released.push_back(std::move(voice.buffer));
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.ended; });
}

// Call with the mutex held, and drop the pointer before unlocking: a later Start may reallocate
// the vector.
StreamMixer::Voice* StreamMixer::Find(VoiceId id) {
  for (Voice& voice : voices_) {
    if (voice.id == id && !voice.ended) return &voice;
  }
  return nullptr;
}

void StreamMixer::Mix(std::int16_t* out, int frames) {
  constexpr int kBlock = 256;
  float mix[kBlock];
  const std::lock_guard lock(mutex_);
  for (int done = 0; done < frames; done += kBlock) {
    const int count = std::min(kBlock, frames - done);
    std::fill_n(mix, count, 0.0f);
    for (Voice& voice : voices_) MixVoice(voice, mix, count);
    std::transform(mix, mix + count, out + done, ToInt16);
  }
}

void StreamMixer::MixVoice(Voice& voice, float* mix, int frames) const {
  const AudioBuffer& buffer = *voice.buffer;
  const std::size_t count = buffer.samples.size();
  for (int frame = 0; frame < frames && !voice.ended; ++frame) {
    // A held voice returns before index and phase move, so it resumes at the very sample where it
    // stopped.
    if (voice.pauseLeft == 0) {
      voice.ended = voice.stopLeft >= 0;  // stopped during the pause's fade: it is over now
      return;
    }
    if (voice.stopLeft == 0 || (!voice.loop && voice.played >= voice.length)) {
      voice.ended = true;
      return;
    }
    float gain = voice.volume;
    if (voice.fadeInDone < startFadeFrames_) {
      gain *= static_cast<float>(voice.fadeInDone) / static_cast<float>(startFadeFrames_);
      ++voice.fadeInDone;
    }
    // The count drops after use, so a fade runs from full gain down to 1/stopFadeFrames_, and the
    // zero is met by the checks above on the next frame.
    if (voice.pauseLeft > 0) gain *= static_cast<float>(voice.pauseLeft--) / static_cast<float>(stopFadeFrames_);
    if (voice.stopLeft > 0) gain *= static_cast<float>(voice.stopLeft--) / static_cast<float>(stopFadeFrames_);
    float sample = buffer.At(voice.index);
    // At 24000 Hz on a 48000 Hz device, phase alternates between 0 and 24000, so every second
    // frame is the midpoint of two samples.
    if (voice.phase != 0) {
      const float next = buffer.At(voice.index + 1 == count ? 0 : voice.index + 1);
      sample += (next - sample) * static_cast<float>(voice.phase) / static_cast<float>(deviceRate_);
    }
    mix[frame] += sample * gain;
    ++voice.played;
    voice.phase += buffer.sampleRate;
    // Loops because a buffer faster than the device can pass several samples per frame: 96000 Hz
    // on 44100 Hz takes phase from 0 to 96000, which moves index by 2 and leaves 7800.
    while (voice.phase >= deviceRate_) {
      voice.phase -= deviceRate_;
      if (++voice.index == count) voice.index = 0;
    }
  }
}

}  // namespace platform
