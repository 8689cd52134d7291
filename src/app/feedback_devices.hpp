#pragma once
// Where a run's sound and vibration go, installed for the engine's audio sources and the game's
// haptics for as long as this lives (make it before the engine, let it go after):
// - headless: the voices on the backend's virtual clock, mixed into a recording when asked (the
//   program's --audio-out), and every vibration appended to "haptics.jsonl" in the data folder;
// - in a window: the backend's SDL mixer (its device opens after the first frame), and the first
//   rumble device, or the same record where the machine has none.

#include <filesystem>
#include <memory>
#include <string>

#include "app/command_line.hpp"
#include "core/haptics/haptic_devices.hpp"
#include "engine/audio/audio_device.hpp"
#include "platform/haptics.hpp"
#include "platform/headless/headless_audio.hpp"

namespace platform {
class HeadlessBackend;
class SdlBackend;
}  // namespace platform

namespace app {

class FeedbackDevices {
 public:
  static std::unique_ptr<FeedbackDevices> ForHeadless(platform::HeadlessBackend& backend, bool record);
  static std::unique_ptr<FeedbackDevices> ForWindow(platform::SdlBackend& backend);
  ~FeedbackDevices();
  FeedbackDevices(const FeedbackDevices&) = delete;
  FeedbackDevices& operator=(const FeedbackDevices&) = delete;

  /// The headless output, or null in a window.
  [[nodiscard]] platform::HeadlessAudio* HeadlessOutput() const { return headlessAudio_.get(); }
  [[nodiscard]] platform::HapticPlayer& Haptics() const { return *haptics_; }

  /// Writes what the headless run played as a WAV file. False, with one line in `error`, when it
  /// cannot be written or nothing was recorded.
  bool WriteRecording(const std::filesystem::path& path, std::string& error);

 private:
  FeedbackDevices() = default;
  void Install(platform::AudioOutput& audio);

  std::unique_ptr<platform::HeadlessAudio> headlessAudio_;
  std::unique_ptr<platform::HapticPlayer> haptics_;
  engine::AudioDevice::Installation audioInstalled_;
  Korb::HapticDeviceRegistration hapticsInstalled_;
};

}  // namespace app
