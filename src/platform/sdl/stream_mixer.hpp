#pragma once
// The voices the SDL output mixes itself, into the mixer's music stream, because the mixer cannot
// play their buffers as they are: those at another rate than the device's (the music, made at
// 24 kHz; in a browser whose device runs at 44.1 kHz, every clip). A voice reads its buffer's
// 16-bit samples where they are and brings them to the device's rate as it plays (linear
// interpolation, the last sample leading into the first, as the headless output does), so no
// converted copy of a clip is ever made: the 30-second music would be 11.5 MB at 48 kHz in float
// stereo.
//
// A voice fades in over AudioOutput::kStartFadeSeconds when it starts and when it resumes, and out
// over kStopFadeSeconds when stopped (then it ends) or paused (then it holds where the fade ended,
// and goes on from there). A volume takes effect at once.
//
// The main thread starts and steers the voices; the audio thread calls Mix. A mutex keeps them
// apart for the few microseconds either needs. Buffers are released on the main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio_output.hpp"

namespace platform {

class StreamMixer {
 public:
  /// Mixes for a device running at `deviceRate` frames a second (mono).
  explicit StreamMixer(int deviceRate);

  /// Starts `buffer` (not empty, a positive rate) as voice `id`; `paused` holds it at its start.
  void Start(VoiceId id, std::shared_ptr<const AudioBuffer> buffer, float volume, bool loop, bool paused = false);
  /// Fades the voice out; it ends when the fade has run (at once when it is held by a pause).
  void Stop(VoiceId id);
  void SetVolume(VoiceId id, float volume);
  /// Nothing for an unknown voice or one already in that state.
  void SetPaused(VoiceId id, bool paused);
  /// Until a one-shot has played out or a stopped voice has faded; false for an unknown id.
  [[nodiscard]] bool IsSounding(VoiceId id);
  /// Voices still sounding, fading and paused ones included.
  [[nodiscard]] std::size_t SoundingVoices();
  /// Ends every voice at once.
  void Clear();

  /// The audio thread: the next `frames` samples of the voices together, written over `out`.
  void Mix(std::int16_t* out, int frames);

 private:
  struct Voice {
    VoiceId id = kNoVoice;
    std::shared_ptr<const AudioBuffer> buffer;
    bool loop = false;
    float volume = 1.0f;
    std::int64_t length = 0;  // device frames of a one-shot
    std::int64_t played = 0;  // device frames of it played so far
    std::size_t index = 0;    // the buffer sample it is at
    int phase = 0;            // and how far past it, in 1/deviceRate of a buffer sample
    int fadeInDone = 0;       // frames of the current fade-in applied
    int pauseLeft = -1;       // frames of the pause's fade to come; -1 while not paused
    int stopLeft = -1;        // frames of the stop's fade to come; -1 while not stopped
    bool ended = false;
  };

  /// Writes the voice's next `frames` samples, added into `mix`.
  void MixVoice(Voice& voice, float* mix, int frames) const;
  /// Drops the voices that have ended (on the main thread, which releases their buffers). Locked.
  void ForgetEnded();
  Voice* Find(VoiceId id);

  const int deviceRate_;
  const int startFadeFrames_;
  const int stopFadeFrames_;
  std::mutex mutex_;
  std::vector<Voice> voices_;
};

}  // namespace platform
