#pragma once
// A component that plays one clip through the installed audio output (see audio_device.hpp): once
// or looping, at a volume, now or after a delay. One source plays one voice at a time: Play while it
// plays starts the clip again from its beginning. A source stops when it is disabled or destroyed,
// so a voice never outlives its object.

#include <cstdint>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "platform/audio_output.hpp"

namespace engine {

class AudioSource : public Component {
 public:
  [[nodiscard]] const AudioClip& Clip() const { return clip_; }
  void SetClip(AudioClip clip) { clip_ = std::move(clip); }
  /// Takes effect at the next Play.
  [[nodiscard]] bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  /// 0..1; a voice that plays takes the new volume at once.
  [[nodiscard]] float Volume() const { return volume_; }
  void SetVolume(float volume);

  /// Plays the clip from its first sample. A source without a clip, or whose object is inactive,
  /// plays nothing (with a warning).
  void Play();
  /// Plays it after `seconds` of real time (the audio clock does not stop with the time scale); the
  /// source reads as playing meanwhile. A delay of 0 or less plays now.
  void PlayDelayed(float seconds);
  void Stop();
  /// Holds the voice where it is (it still reads as playing), and lets it go on from there. Play
  /// and Stop end a pause; a source without a voice has nothing to pause.
  void Pause();
  void UnPause();
  [[nodiscard]] bool IsPaused() const { return paused_; }
  /// Playing, or waiting out its delay, or paused; false once the clip has ended, after Stop, and
  /// when the output it played on was withdrawn.
  [[nodiscard]] bool IsPlaying() const;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StartVoice();
  Routine WaitThenStart(float seconds);
  void SetPaused(bool paused);

  AudioClip clip_;
  bool loop_ = false;
  bool paused_ = false;
  float volume_ = 1.0f;
  platform::VoiceId voice_ = platform::kNoVoice;
  std::uint64_t outputSerial_ = 0;  // the installation the voice plays on
  RoutineHandle delay_;
};

}  // namespace engine
