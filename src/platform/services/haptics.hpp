#pragma once
// The device's vibration: SDL's haptic rumble where the machine has a rumble device, otherwise a
// record of every vibration in the data folder (the headless backend, most desktops), so a test or a
// reviewer can see what a phone would have felt. Main thread only.

#include <string>

namespace platform {

/// The short feedback patterns the game plays.
enum class HapticPreset { LightImpact, MediumImpact, HeavyImpact };

/// What a preset is on a rumble motor: a strength (0..1, before the player's level) and a length.
struct HapticPulse {
  float strength = 0.0f;
  int milliseconds = 0;
};

[[nodiscard]] inline HapticPulse PulseOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::LightImpact:
      return {0.35f, 20};
    case HapticPreset::MediumImpact:
      return {0.6f, 30};
    case HapticPreset::HeavyImpact:
      return {1.0f, 45};
  }
  return {};
}

[[nodiscard]] inline const char* PresetName(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::LightImpact:
      return "light_impact";
    case HapticPreset::MediumImpact:
      return "medium_impact";
    case HapticPreset::HeavyImpact:
      return "heavy_impact";
  }
  return "unknown";
}

class HapticPlayer {
 public:
  virtual ~HapticPlayer() = default;
  /// "sdl/<device name>", "record/<file>", "none".
  [[nodiscard]] virtual std::string Name() const = 0;
  /// Scales every pulse: 0 is still, 1 is the presets as they are. Clamped to 0..1.
  virtual void SetLevel(float level) = 0;
  virtual void Play(HapticPreset preset) = 0;
};

/// Feels nothing: where no haptic player is installed.
class NoHaptics final : public HapticPlayer {
 public:
  [[nodiscard]] std::string Name() const override { return "none"; }
  void SetLevel(float /*level*/) override {}
  void Play(HapticPreset /*preset*/) override {}
};

}  // namespace platform
