#pragma once
// Plays the game's sound effects and its looping music by id, with the player's two switches
// (music, sound effects) kept in the save file under "sound_manager":
//   {"is_music_on":true,"is_sound_effects_on":false}
//
// Every playback gets an audio source of its own on a new child object "sound_<id>", destroyed
// when the sound ends (checked every frame) or is stopped. A second Play of an id plays a second
// copy. The sounds marked playAndLoopOnStart (the music) start looping at the first frame, when
// their type is switched on, and from PlayAllSounds (after an audio ad). A sound of a type that is
// switched off does not start, and switching a type off stops what of it plays.
//
// While the app is in the background the looping sounds (the music) hold where they are and go on
// from there when it comes back; effects still sounding when it leaves are stopped, since they
// belong to a moment that has passed.
//
// It is the game's ISoundPlayer, so the board's "tile-placed" and "level-completed" play through it.

#include <string>
#include <string_view>
#include <vector>

#include "core/save/saveable.hpp"
#include "core/services/feedback_services.hpp"
#include "core/singletons/singleton_component.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/handle.hpp"
#include "engine/json/json.hpp"

namespace Korb {

class SoundManager : public SingletonComponent<SoundManager>, public ISaveable, public ISoundPlayer {
 public:
  enum class SoundType { SoundEffect = 0, Music = 1 };

  struct SoundInfo {
    std::string id;
    engine::AudioClip audioClip;
    SoundType type = SoundType::SoundEffect;
    bool playAndLoopOnStart = false;
    float clipVolume = 1.0f;
  };

  struct PlayingSound {
    SoundInfo soundInfo;
    engine::Handle<engine::AudioSource> audioSource;
  };

  static constexpr const char* kSaveId = "sound_manager";

  /// Scene configuration, looked up by id (the first match wins).
  std::vector<SoundInfo> soundInfos;

  /// Plays the sound once, now.
  void Play(std::string_view id) override;
  /// Plays it, looping or once, after `playDelay` seconds (0: now). An unknown id is an error line.
  void Play(std::string_view id, bool loop, float playDelay);
  /// Stops every playback of the id, or of the type, looping or not.
  void Stop(std::string_view id);
  void Stop(SoundType type);
  /// Starts, looping, every sound marked playAndLoopOnStart whose type is on (a second copy of one
  /// that already loops).
  void PlayAllSounds();
  /// The player's switch. A new value starts (on) or stops (off) that type's sounds; the same
  /// value does nothing.
  void SetSoundTypeOnOff(SoundType type, bool isOn);

  [[nodiscard]] bool IsMusicOn() const { return isMusicOn_; }
  [[nodiscard]] bool IsSoundEffectsOn() const { return isSoundEffectsOn_; }

  [[nodiscard]] std::string SaveId() const override { return kSaveId; }
  [[nodiscard]] SaveData Save() const override;
  /// Reads the switches back from the save file's section (a missing member reads as off). Without
  /// a section (a new install) both are on; false then. A section that is not an object is treated
  /// as none, with a warning.
  bool LoadSave(const engine::json::Node& section);

  /// The playbacks in progress, once and looping, oldest first.
  [[nodiscard]] const std::vector<PlayingSound>& PlayingAudioSources() const { return playingAudioSources_; }
  [[nodiscard]] const std::vector<PlayingSound>& LoopingAudioSources() const { return loopingAudioSources_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  // The update watches the playing sounds end; with none playing it needs no frames.
  [[nodiscard]] bool KeepsFramesComing() const override { return !playingAudioSources_.empty(); }
  void OnDestroy() override;

 private:
  /// Registers the "sound_manager" section with the save manager and loads it back; the one place
  /// the save file reaches this manager. Without a save manager in the scene every run starts with a
  /// new install's switches.
  void RegisterWithSaveManager();
  [[nodiscard]] const SoundInfo* Find(std::string_view id) const;
  [[nodiscard]] bool IsOn(SoundType type) const;
  /// Stops and removes the playbacks `matches` picks, in both lists.
  template <typename Match>
  void StopWhere(Match matches);

  std::vector<PlayingSound> playingAudioSources_;
  std::vector<PlayingSound> loopingAudioSources_;
  bool isMusicOn_ = true;
  bool isSoundEffectsOn_ = true;
  bool registeredForSaving_ = false;
  bool appPaused_ = false;
  SoundPlayerRegistration soundPlayer_;
};

}  // namespace Korb
