/*
 * Drives one voice, known by its id and the serial of the installation it was started on. Play and
 * PlayDelayed first call Stop, which clears any pending delay, voice and pause, and then reach
 * StartVoice at once or through a routine. Later calls look the output up by serial, so they do
 * nothing to a voice whose output was withdrawn.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"

namespace engine {

void AudioSource::SetVolume(float volume) {
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (platform::AudioOutput* output = AudioDevice::Find(outputSerial_)) output->SetVolume(voice_, volume_);
}

void AudioSource::Play() {
  Stop();
  StartVoice();
}

void AudioSource::PlayDelayed(float seconds) {
  Stop();
  // Written as a negation so that NaN also starts at once.
  if (!(seconds > 0.0f)) {
    StartVoice();
    return;
  }
  if (!clip_) {
    Log::Warning("[AudioSource] {} has no clip to play", Name());
    return;
  }
  delay_ = StartRoutine(WaitThenStart(seconds));
}

Routine AudioSource::WaitThenStart(float seconds) {
  co_await WaitForSecondsRealtime{seconds};
  // Dropped before the voice starts: the wait is over, and IsPlaying now depends on the voice
  // alone.
  delay_ = {};
  StartVoice();
}

void AudioSource::StartVoice() {
  if (!clip_) {
    Log::Warning("[AudioSource] {} has no clip to play", Name());
    return;
  }
  // Checked here because a delayed start arrives long after the call to PlayDelayed.
  if (!IsActiveAndEnabled()) {
    Log::Warning("[AudioSource] {} is not active and plays nothing", Name());
    return;
  }
  platform::AudioOutput& output = AudioDevice::Output();
  voice_ = output.Play(clip_.Buffer(), volume_, loop_);
  outputSerial_ = AudioDevice::OutputSerial();
}

void AudioSource::Stop() {
  if (delay_.Valid()) {
    StopRoutine(delay_);
    delay_ = {};
  }
  // The voice is stopped on the output that started it, even if a newer one is current.
  if (platform::AudioOutput* output = AudioDevice::Find(outputSerial_)) output->Stop(voice_);
  voice_ = platform::kNoVoice;
  outputSerial_ = 0;
  paused_ = false;
}

void AudioSource::Pause() { SetPaused(true); }

void AudioSource::UnPause() { SetPaused(false); }

void AudioSource::SetPaused(bool paused) {
  // During a delay there is no voice yet, so a pause then has no effect.
  if (paused_ == paused || voice_ == platform::kNoVoice) return;
  platform::AudioOutput* output = AudioDevice::Find(outputSerial_);
  if (output == nullptr) return;
  output->SetPaused(voice_, paused);
  paused_ = paused;
}

bool AudioSource::IsPlaying() const {
  if (delay_.Valid() && IsRoutineRunning(delay_)) return true;
  if (voice_ == platform::kNoVoice) return false;
  platform::AudioOutput* output = AudioDevice::Find(outputSerial_);
  return output != nullptr && output->IsPlaying(voice_);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
