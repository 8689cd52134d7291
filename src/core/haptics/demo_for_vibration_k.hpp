#pragma once
// Plays the game's haptic feedback: the light tap when a finger lifts from the board, when a level
// is solved, and when a casual level is won. It is the game's IHaptics once started.
//
// When it starts it stores 1 under the preference "Haptics" (so a vibration turned off there by an
// older version comes back) and sets the haptic player's level to 1. A tap plays when "Haptics"
// reads 1 and the player's vibration switch ("IsVibration", the settings popup's) is on.

#include "core/services/feedback_services.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

class DemoForVibration_K : public engine::Component, public Korb::IHaptics {
 public:
  static constexpr const char* kHapticsKey = "Haptics";

  /// The last one started, or null.
  [[nodiscard]] static DemoForVibration_K* Instance();

  void Vibrate() override;
  void VibrateSuccess() override;
  void VibrateWin();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void PlayLightImpact();

  Korb::HapticsRegistration registration_;
};
