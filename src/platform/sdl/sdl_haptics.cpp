/*
 * Opens the first device that can rumble and plays each preset on it as a single pulse scaled by
 * the level. The object owns the device and one start of SDL's haptic subsystem, and gives both
 * back when destroyed.
 */
#include "platform/sdl/sdl_haptics.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/log/log.hpp"

namespace platform {

std::unique_ptr<SdlHaptics> SdlHaptics::OpenFirst(std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    why = fmt::format("SDL's haptics do not start: {}", SDL_GetError());
    return nullptr;
  }
  const int count = SDL_NumHaptics();
  for (int index = 0; index < count; ++index) {
    SDL_Haptic* device = SDL_HapticOpen(index);
    if (device == nullptr) continue;
    // Rumble must be initialised before SDL_HapticRumblePlay can work, so a device that fails this
    // is closed and the next one tried.
    if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
      const char* name = SDL_HapticName(index);
      return std::unique_ptr<SdlHaptics>(new SdlHaptics(device, name != nullptr ? name : "haptic device"));
    }
    SDL_HapticClose(device);
  }
  why = count == 0 ? "no haptic device" : fmt::format("none of the {} haptic devices can rumble", count);
  // Balances the start above, as no object exists whose destructor would do it.
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  return nullptr;
}

SdlHaptics::SdlHaptics(SDL_Haptic* device, std::string deviceName)
    : device_(device), deviceName_(std::move(deviceName)) {}

SdlHaptics::~SdlHaptics() {
  SDL_HapticClose(device_);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

// NaN needs its own case: clamp would return it unchanged, and Play's test for zero would not stop
// it.
void SdlHaptics::SetLevel(float level) { level_ = std::isnan(level) ? 0.0f : std::clamp(level, 0.0f, 1.0f); }

void SdlHaptics::Play(HapticPreset preset) {
  const HapticPulse pulse = PulseOf(preset);
  const float strength = pulse.strength * level_;
  if (strength <= 0.0f) return;
  // The rumble is tried on every call; warned_ only silences later log lines.
  if (SDL_HapticRumblePlay(device_, strength, static_cast<Uint32>(pulse.milliseconds)) != 0 && !warned_) {
    warned_ = true;  // once: a finger lifts many times a minute
    base::Log::Warning("[Haptics] {} did not rumble: {}", deviceName_, SDL_GetError());
  }
}

}  // namespace platform
