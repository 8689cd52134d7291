#pragma once
// The haptic player of a machine with a rumble device (a phone's vibrator through SDL, a gamepad):
// each preset is one rumble of its strength times the player's level, for its length.

#include <memory>
#include <string>

#include "platform/services/haptics.hpp"

struct _SDL_Haptic;

namespace platform {

class SdlHaptics final : public HapticPlayer {
 public:
  /// The first haptic device that can rumble, or null (no device, or SDL's haptics will not start);
  /// `why` then says why, for the log.
  static std::unique_ptr<SdlHaptics> OpenFirst(std::string& why);
  ~SdlHaptics() override;
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  [[nodiscard]] std::string Name() const override { return "sdl/" + deviceName_; }
  void SetLevel(float level) override;
  void Play(HapticPreset preset) override;

 private:
  SdlHaptics(_SDL_Haptic* device, std::string deviceName);

  _SDL_Haptic* device_;
  std::string deviceName_;
  float level_ = 1.0f;
  bool warned_ = false;
};

}  // namespace platform
