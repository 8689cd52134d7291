#pragma once
// What the backend of a run gives the game, made before the engine and let go after it:
// - the sound output: headless, the voices on the backend's virtual clock, mixed into a recording
//   when asked (the program's --audio-out); in a window, the backend's SDL mixer (its device opens
//   after the first frame);
// - for the service host, the share sheet and the vibration: headless, every share appended to
//   "shares.jsonl" and every vibration to "haptics.jsonl" in the data folder; in a window, the text
//   on the clipboard (the game says so on screen) and the first rumble device, or the same record
//   where the machine has none.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_device.hpp"
#include "platform/headless/headless_audio.hpp"
#include "simulated/service_host.hpp"

namespace platform {
class HeadlessBackend;
class SdlBackend;
}  // namespace platform

namespace app {

inline constexpr const char* kSharesRecordName = "shares.jsonl";

class RunDevices {
 public:
  static std::unique_ptr<RunDevices> ForHeadless(platform::HeadlessBackend& backend, bool recordAudio);
  static std::unique_ptr<RunDevices> ForWindow(platform::SdlBackend& backend);
  ~RunDevices();
  RunDevices(const RunDevices&) = delete;
  RunDevices& operator=(const RunDevices&) = delete;

  /// The share sheet and the vibration, for the service host; the first call has them, later ones
  /// none.
  [[nodiscard]] simulated::PlatformDevices TakeForServices() { return std::move(forServices_); }
  /// The headless output, or null in a window.
  [[nodiscard]] platform::HeadlessAudio* HeadlessOutput() const { return headlessAudio_.get(); }

  /// Writes what the headless run played as a WAV file. False, with one line in `error`, when it
  /// cannot be written or nothing was recorded.
  bool WriteRecording(const std::filesystem::path& path, std::string& error);

 private:
  RunDevices() = default;

  std::unique_ptr<platform::HeadlessAudio> headlessAudio_;
  engine::AudioDevice::Installation audioInstalled_;
  simulated::PlatformDevices forServices_;
};

}  // namespace app
