/*
 * Turns sound ids into live audio sources and keeps track of them in two lists, one for single
 * plays and one for loops. Awake settles the two switches, from the save file where there is one,
 * before Start asks for the looping sounds, since Play drops a sound whose type is off. Update
 * clears away single plays that have ended, while loops stay listed until they are stopped. The
 * lists hold handles rather than pointers, so a source destroyed elsewhere reads as null and is
 * passed over.
 */
#include "core/sound/sound_manager.hpp"

#include <algorithm>
#include <utility>

#include "core/save/save_manager.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"

namespace Korb {

void SoundManager::Awake() {
  // Only the registered manager plays the game's sounds and keeps their switches in the save file; a
  // second one starts with a new install's switches and is heard only when called by name.
  if (SetInstance()) {
    soundPlayer_.Provide(*this);
    RegisterWithSaveManager();
  } else {
    LoadSave(engine::json::Node());
  }
  playingAudioSources_.clear();
  loopingAudioSources_.clear();
}

void SoundManager::RegisterWithSaveManager() {
  SaveManager* saves = SaveManager::Exists() ? SaveManager::Instance() : nullptr;
  if (saves == nullptr) {
    LoadSave(engine::json::Node());  // no save file in this scene: a new install's switches
    return;
  }
  saves->Register(*this);
  // Set only on this path, so that OnDestroy takes back a registration that was really made; a
  // second manager, or one without a save file, has none.
  registeredForSaving_ = true;
  // The inner call fetches this manager's section from the save manager; the outer one reads the
  // switches from it.
  LoadSave(saves->LoadSave(*this));
}

void SoundManager::Start() {
  for (const SoundInfo& info : soundInfos) {
    if (info.playAndLoopOnStart) Play(info.id, true, 0.0f);
  }
}

void SoundManager::Update() {
  // A source that has ended takes its whole child object with it; one that is already gone only
  // loses its entry.
  std::erase_if(playingAudioSources_, [](const PlayingSound& playing) {
    engine::AudioSource* source = playing.audioSource.Get();
    if (source != nullptr && source->IsPlaying()) return false;
    if (source != nullptr) engine::Destroy(&source->Object());
    return true;
  });
}

void SoundManager::OnApplicationPause(bool paused) {
  // Play reads this too, for loops started while the app is away.
  appPaused_ = paused;
  if (paused) {
    for (const PlayingSound& playing : playingAudioSources_) {
      if (engine::AudioSource* source = playing.audioSource.Get()) {
        source->Stop();
        engine::Destroy(&source->Object());
      }
    }
    playingAudioSources_.clear();
  }
  for (const PlayingSound& playing : loopingAudioSources_) {
    engine::AudioSource* source = playing.audioSource.Get();
    if (source == nullptr) continue;
    if (paused) {
      source->Pause();
    } else {
      source->UnPause();
    }
  }
}

void SoundManager::OnDestroy() {
  soundPlayer_.Withdraw();
  // The switches as they are now stay in the file even when the save manager writes after this.
  if (registeredForSaving_ && SaveManager::Exists()) SaveManager::Instance()->Unregister(*this);
  registeredForSaving_ = false;
}

// The pointer leads into soundInfos and holds only until that vector changes, so a playback stores
// its own copy of the info.
const SoundManager::SoundInfo* SoundManager::Find(std::string_view id) const {
  for (const SoundInfo& info : soundInfos) {
    if (info.id == id) return &info;
  }
  return nullptr;
}

bool SoundManager::IsOn(SoundType type) const { return type == SoundType::Music ? isMusicOn_ : isSoundEffectsOn_; }

void SoundManager::Play(std::string_view id) { Play(id, false, 0.0f); }

void SoundManager::Play(std::string_view id, bool loop, float playDelay) {
  const SoundInfo* info = Find(id);
  if (info == nullptr) {
    engine::Log::Error("[SoundManager] There is no Sound Info with the given id: {}", id);
    return;
  }
  // A switched-off type is an ordinary case, not an error, so nothing is logged.
  if (!IsOn(info->type)) return;
  // The object is built outside the scene so that the source has its clip, loop flag and volume
  // before AddChild brings it to life. The reference to the source stays good after the move,
  // because the object itself does not move, only its ownership.
  std::shared_ptr<engine::SceneObject> unborn = engine::SceneObject::Make("sound_" + info->id);
  auto& source = unborn->AddComponent<engine::AudioSource>();
  source.SetClip(info->audioClip);
  source.SetLoop(loop);
  source.SetVolume(info->clipVolume);
  Object().AddChild(std::move(unborn));  // alive from here: the manager's object is
  if (playDelay > 0.0f) {
    source.PlayDelayed(playDelay);
  } else if (!source.IsPlaying()) {
    // Reached only if the source is not sounding already, so one that began on joining the scene
    // is not started twice.
    source.Play();
  }
  if (loop && appPaused_) source.Pause();  // started from the background: heard once the app is back
  (loop ? loopingAudioSources_ : playingAudioSources_).push_back(PlayingSound{*info, &source});
}

template <typename Match>
void SoundManager::StopWhere(Match matches) {
  for (std::vector<PlayingSound>* list : {&playingAudioSources_, &loopingAudioSources_}) {
    // Matching uses the info copied at Play, so a playback can still be stopped after its entry in
    // soundInfos has been changed or removed.
    std::erase_if(*list, [&](const PlayingSound& playing) {
      if (!matches(playing.soundInfo)) return false;
      if (engine::AudioSource* source = playing.audioSource.Get()) {
        source->Stop();
        engine::Destroy(&source->Object());
      }
      return true;
    });
  }
}

void SoundManager::Stop(std::string_view id) {
  StopWhere([id](const SoundInfo& info) { return info.id == id; });
}

void SoundManager::Stop(SoundType type) {
  StopWhere([type](const SoundInfo& info) { return info.type == type; });
}

void SoundManager::PlayAllSounds() {
  for (const SoundInfo& info : soundInfos) {
    if (info.playAndLoopOnStart) Play(info.id, true, 0.0f);
  }
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn) {
  bool& isTypeOn = type == SoundType::Music ? isMusicOn_ : isSoundEffectsOn_;
  if (isTypeOn == isOn) return;
  // The switch has to change before the loop below, because Play checks it: the other way round,
  // switching the music on would start nothing.
  isTypeOn = isOn;
  if (!isOn) {
    Stop(type);
    return;
  }
  for (const SoundInfo& info : soundInfos) {
    if (info.type == type && info.playAndLoopOnStart) Play(info.id, true, 0.0f);
  }
}

SaveData SoundManager::Save() const {
  SaveData section = SaveData::object();
  // LoadSave reads these same two names; a name changed on one side only would make the switch
  // read as off.
  section["is_music_on"] = isMusicOn_;
  section["is_sound_effects_on"] = isSoundEffectsOn_;
  return section;
}

// Only sets the switches; it starts and stops no sound. SetSoundTypeOnOff is the way to change
// them while sounds play.
bool SoundManager::LoadSave(const engine::json::Node& section) {
  if (!section.IsNull() && !section.IsObject()) {
    engine::Log::Warning("[SoundManager] The saved section \"{}\" is not an object; music and sound effects are on",
                         kSaveId);
  }
  if (!section.IsObject()) {
    isMusicOn_ = true;
    isSoundEffectsOn_ = true;
    return false;
  }
  // Off is the default inside a section, though on is the default without one:
  // {"is_music_on":true} alone gives music on and effects off.
  isMusicOn_ = section["is_music_on"].AsBool(false);
  isSoundEffectsOn_ = section["is_sound_effects_on"].AsBool(false);
  return true;
}

}  // namespace Korb
