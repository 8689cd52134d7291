#pragma once
// The settings popup ("settings"): switches for the music, the sound effects, vibration and the
// colour-blind aid, the way to the dot shapes, and a link to the privacy policy.
//
// - Each time it opens, the switches show how things are now (the sound manager's two switches,
//   the "IsVibration" flag), set without animation and without counting as a change.
// - A change of the music or sound switch goes to the sound manager at once (music stops or starts
//   from its beginning; the save file keeps it) and is mirrored in the "IsMusic" / "IsSound" flags,
//   so what reads the flags (the audio-ad choice) sees whether the player hears the game. The
//   vibration switch is the "IsVibration" flag, which the vibration player consults.
// - A change plays the click (heard when the effects are on after it) and, for vibration switched
//   on, one tap, so the player feels what they chose.
// - The colour-blind aid switch is its preference (off until the player turns it on); the board
//   draws with it from the next level it lays out.
// - The On and Off images of a switch show its state from the moment the popup opens.
// - Music(), Sound(), Haptics() and ColorBlind() flip a switch, for a button or a key.
// - OpenShapes() closes the popup and shows the shapes screen, where the shapes are chosen and
//   unlocked.

#include <string>

#include "engine/core/handle.hpp"
#include "ui/popups/popup.hpp"
#include "ui/widgets/toggle_slider.hpp"

namespace Korb::Mosskey {

class SettingsPopup : public Korb::Popup {
 public:
  engine::Handle<ToggleSlider> musicToggle;
  engine::Handle<ToggleSlider> soundToggle;
  engine::Handle<ToggleSlider> vibrationToggle;
  engine::Handle<ToggleSlider> colorBlindToggle;
  /// Shown while a switch is on, and while it is off (a row's icon, crossed out); each optional.
  engine::Handle<engine::SceneObject> MusicOn, MusicOff, SoundOn, SoundOff, VibrationOn, VibrationOff, ColorBlindOn,
      ColorBlindOff;
  /// Where the privacy-policy button leads (scene configuration).
  std::string privacy_policyUrl;

  void Music();
  void Sound();
  void Haptics();
  void ColorBlind();
  void OpenShapes();
  /// Opens privacy_policyUrl with the link opener.
  void OnClick_Privacy() const;

  void OnMusicValueChanged(bool isOn);
  void OnSoundEffectsValueChanged(bool isOn);
  void OnVibrationValueChanged(bool isOn);
  void OnColorBlindValueChanged(bool isOn);

 protected:
  void OnShowing(const EventPayload* inData) override;

 private:
  /// Sets the switches to the state of things, not as the player's change, and listens to them.
  void ShowCurrentState();
  static void Flip(ToggleSlider* toggle);
  static void ShowImages(bool isOn, const engine::Handle<engine::SceneObject>& on,
                         const engine::Handle<engine::SceneObject>& off);
  static void PlayClick();
};

}  // namespace Korb::Mosskey
