/*
 * Keeps the switches, their on and off images and the stored settings in step. Opening the popup
 * reads the present state and runs it through the same handlers as a player's change; each handler
 * compares old and new before it clicks, so opening is silent. A tap goes the other way: Flip
 * moves the slider, whose callback, installed by ShowCurrentState, calls the handler that stores
 * the value.
 */
#include "game/settings/settings_popup.hpp"

#include "board/color_blind_aid.hpp"
#include "core/services/feedback_services.hpp"
#include "core/settings/constant_s.hpp"
#include "core/sound/button_sound.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/open_url.hpp"
#include "ui/screens/screen_navigation.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Mosskey {
namespace {

using SoundType = SoundManager::SoundType;

// Null while no manager exists; callers then fall back on the stored flags, or play nothing.
SoundManager* Sounds() { return SoundManager::Exists() ? SoundManager::Instance() : nullptr; }

}  // namespace

void SettingsPopup::OnShowing(const EventPayload* /*inData*/) { ShowCurrentState(); }

void SettingsPopup::ShowCurrentState() {
  SoundManager* sounds = Sounds();
  const struct {
    ToggleSlider* toggle;
    bool isOn;
    void (SettingsPopup::*changed)(bool);
  } switches[] = {
      {musicToggle.Get(), sounds != nullptr ? sounds->IsMusicOn() : Constant_s::IsMusic(),
       &SettingsPopup::OnMusicValueChanged},
      {soundToggle.Get(), sounds != nullptr ? sounds->IsSoundEffectsOn() : Constant_s::IsSound(),
       &SettingsPopup::OnSoundEffectsValueChanged},
      {vibrationToggle.Get(), Constant_s::IsVibration(), &SettingsPopup::OnVibrationValueChanged},
      {colorBlindToggle.Get(), Korb::Pintara::ColorBlindAid::IsOn(), &SettingsPopup::OnColorBlindValueChanged},
  };
  // The callbacks hold a handle instead of a bare pointer, so a switch that changes after the
  // popup is gone finds null and does nothing.
  engine::Handle<SettingsPopup> self = this;
  for (const auto& entry : switches) {
    (this->*entry.changed)(entry.isOn);  // no change: it shows the images and brings the flags in line
    if (entry.toggle == nullptr) continue;
    // Cleared first, so that setting the slider below does not reach a callback left from an
    // earlier opening.
    entry.toggle->OnValueChanged = nullptr;
    // A switch opened for the first time takes its state from defaultIsOn when it starts.
    entry.toggle->defaultIsOn = entry.isOn;
    entry.toggle->SetToggle(entry.isOn, false);
    entry.toggle->OnValueChanged = [self, changed = entry.changed](bool isOn) {
      if (SettingsPopup* popup = self.Get()) (popup->*changed)(isOn);
    };
  }
}

void SettingsPopup::OnMusicValueChanged(bool isOn) {
  SoundManager* sounds = Sounds();
  // Read before anything is set, or old and new would match and no click would play. The manager's
  // switch outranks the flag: with the manager on and the flag off, a call with true corrects the
  // flag and stays silent.
  const bool changed = sounds != nullptr ? sounds->IsMusicOn() != isOn : Constant_s::IsMusic() != isOn;
  if (sounds != nullptr) sounds->SetSoundTypeOnOff(SoundType::Music, isOn);
  if (Constant_s::IsMusic() != isOn) Constant_s::SetIsMusic(isOn);
  ShowImages(isOn, MusicOn, MusicOff);
  if (changed) PlayClick();
}

void SettingsPopup::OnSoundEffectsValueChanged(bool isOn) {
  SoundManager* sounds = Sounds();
  const bool changed = sounds != nullptr ? sounds->IsSoundEffectsOn() != isOn : Constant_s::IsSound() != isOn;
  if (sounds != nullptr) sounds->SetSoundTypeOnOff(SoundType::SoundEffect, isOn);
  if (Constant_s::IsSound() != isOn) Constant_s::SetIsSound(isOn);
  ShowImages(isOn, SoundOn, SoundOff);
  if (changed) PlayClick();  // after the switch: heard when the effects have just come on
}

void SettingsPopup::OnVibrationValueChanged(bool isOn) {
  // Comes before the early return: on opening the value is unchanged, yet the images still need
  // setting.
  ShowImages(isOn, VibrationOn, VibrationOff);
  if (Constant_s::IsVibration() == isOn) return;
  // Stored before the tap below, since the vibration player consults this flag.
  Constant_s::SetIsVibration(isOn);
  PlayClick();
  if (isOn) HapticsPlayers::Get().Vibrate();
}

void SettingsPopup::OnColorBlindValueChanged(bool isOn) {
  ShowImages(isOn, ColorBlindOn, ColorBlindOff);
  if (Korb::Pintara::ColorBlindAid::IsOn() == isOn) return;
  Korb::Pintara::ColorBlindAid::SetOn(isOn);
  PlayClick();
}

void SettingsPopup::OpenShapes() {
  Hide(false);
  Korb::ScreenNavigations::Get().Show(Korb::ScreenIds::kShapes);
}

void SettingsPopup::Music() { Flip(musicToggle.Get()); }
void SettingsPopup::Sound() { Flip(soundToggle.Get()); }
void SettingsPopup::Haptics() { Flip(vibrationToggle.Get()); }
void SettingsPopup::ColorBlind() { Flip(colorBlindToggle.Get()); }

void SettingsPopup::Flip(ToggleSlider* toggle) {
  if (toggle != nullptr) toggle->Toggle();
}

// Each image is checked on its own, so a row may have both, one or neither.
void SettingsPopup::ShowImages(bool isOn, const engine::Handle<engine::SceneObject>& on,
                               const engine::Handle<engine::SceneObject>& off) {
  if (engine::SceneObject* image = on.Get()) image->SetActive(isOn);
  if (engine::SceneObject* image = off.Get()) image->SetActive(!isOn);
}

void SettingsPopup::OnClick_Privacy() const { engine::OpenUrl(privacy_policyUrl); }

void SettingsPopup::PlayClick() {
  if (SoundManager* sounds = Sounds()) sounds->Play(ButtonSound::kClick);
}

}  // namespace Korb::Mosskey
