#pragma once
// The audio output of the window and browser backends. The mixer runs in 16-bit mono, the format
// of the game's clips, so a buffer at the device's rate plays on an SDL_mixer channel straight from
// the clip's own samples; a buffer at another rate (the music, made at 24 kHz; every clip on a
// device at 44.1 kHz) is mixed by a StreamMixer into the mixer's music stream, converted to the
// device's rate as it plays. No voice makes a copy of its clip.
//
// The device is opened late, once the first frame is on the screen (opening it costs tens of
// milliseconds on a desktop and some 70 on a phone's browser), and may not open at all (no sound
// card, a browser that refuses). Until it is open the voices are kept on the clock by a
// HeadlessAudio, so IsPlaying answers the same either way; the ones still playing when the device
// opens start on it from their beginning. On a channel the start and stop fades run per sample in
// an SDL_mixer effect on the audio thread, which shares nothing else with the main thread.

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_output.hpp"
#include "platform/headless/headless_audio.hpp"
#include "platform/sdl/stream_mixer.hpp"

struct Mix_Chunk;

namespace platform {

struct SdlAudioOptions {
  int frequency = 48000;
  int chunkFrames = 1024;  // frames per mix: about 21 ms at 48 kHz
  /// Take the device's own rate instead of having SDL convert to it (the browser's context decides).
  bool allowFrequencyChange = false;
};

class SdlAudio final : public AudioOutput {
 public:
  explicit SdlAudio(HeadlessAudio::Clock clock);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  /// Opens the device and moves the voices still playing onto it. False, with the reason in `error`,
  /// when SDL's audio or the mixer will not start; the voices then stay on the clock.
  bool Open(const SdlAudioOptions& options, std::string& error);
  /// Halts every channel and closes the device; the voices end.
  void Close();
  [[nodiscard]] bool IsOpen() const { return open_; }
  /// The mixer's rate, 0 while closed.
  [[nodiscard]] int DeviceFrequency() const { return frequency_; }
  /// Voices sounding on the device now, on channels and streamed (fading ones included); 0 while closed.
  [[nodiscard]] int SoundingChannels() const;

  [[nodiscard]] std::string Name() const override;
  VoiceId Play(std::shared_ptr<const AudioBuffer> buffer, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  [[nodiscard]] bool IsPlaying(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  /// The mixer pauses a channel at once (the app is leaving the screen); a streamed voice fades out
  /// first. Either resumes with a fade-in.
  void SetPaused(VoiceId voice, bool paused) override;

  /// One channel's fades, shared with the mixer's effect on the audio thread.
  struct ChannelFade {
    std::atomic<int> startFrames{0};  // length of the fade-in
    std::atomic<int> startDone{0};    // frames of it already applied
    std::atomic<int> stopFrames{0};   // length of the fade-out, 0 while playing on
    std::atomic<int> stopLeft{0};     // frames of it still to come
  };

 private:
  struct Chunk;
  struct Voice {
    std::shared_ptr<const AudioBuffer> buffer;
    float volume = 1.0f;
    bool loop = false;
    bool paused = false;
    VoiceId silent = kNoVoice;  // the voice on the clock while the device is closed
    int channel = -1;           // the mixer channel while it is open
    bool streamed = false;      // or in the stream while it is open
    std::shared_ptr<Chunk> chunk;
  };
  struct Fading {
    int channel = -1;
    std::shared_ptr<Chunk> chunk;  // kept until the fade-out has run on the channel
  };

  /// Starts the voice in the stream, or on a free channel; false when none can be had.
  bool StartOnDevice(VoiceId id, Voice& voice);
  int FreeChannel();

  HeadlessAudio silent_;
  std::map<VoiceId, Voice> voices_;
  std::vector<VoiceId> channelOwners_;
  std::vector<std::unique_ptr<ChannelFade>> fades_;
  std::vector<Fading> fading_;
  std::unique_ptr<StreamMixer> stream_;  // while the device is open
  VoiceId nextId_ = 1;
  std::string driver_;
  int frequency_ = 0;
  int chunkFrames_ = 0;
  bool open_ = false;
};

}  // namespace platform
