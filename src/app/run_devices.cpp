/*
 * Each factory fills an empty RunDevices for one kind of run: it attaches a sound output, keeps
 * the resulting installation as a member, and prepares the share and vibration devices that are
 * later moved out to the service host. Only the headless path creates headlessAudio_, and
 * WriteRecording depends on it. The clock callbacks hold the backend by reference, so the backend
 * must outlive whatever calls them.
 */
#include "app/run_devices.hpp"

#include "app/command_line.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/log/log.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/headless/recorded_haptics.hpp"
#include "platform/headless/recorded_share.hpp"
#include "platform/sdl/clipboard_share.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_haptics.hpp"

namespace app {

std::unique_ptr<RunDevices> RunDevices::ForHeadless(platform::HeadlessBackend& backend, bool recordAudio) {
  // The constructor is private, so make_unique cannot reach it.
  std::unique_ptr<RunDevices> devices(new RunDevices());
  auto clock = [&backend] { return backend.RealSeconds(); };
  devices->headlessAudio_ = std::make_unique<platform::HeadlessAudio>(clock);
  // Recording is switched on before the output is attached, so no sound can play ahead of it.
  if (recordAudio) devices->headlessAudio_->Record();
  // audioInstalled_ is declared after headlessAudio_ and so is destroyed first, while the output
  // it refers to still exists.
  devices->audioInstalled_ = engine::AudioDevice::Attach(*devices->headlessAudio_);
  devices->forServices_.share =
      std::make_unique<platform::RecordedShare>(engine::DataFolder::File(kSharesRecordName), clock);
  devices->forServices_.haptics =
      std::make_unique<platform::RecordedHaptics>(engine::DataFolder::File(kHapticsRecordName), clock);
  return devices;
}

std::unique_ptr<RunDevices> RunDevices::ForWindow(platform::SdlBackend& backend) {
  std::unique_ptr<RunDevices> devices(new RunDevices());
  devices->audioInstalled_ = engine::AudioDevice::Attach(backend.Audio());
  devices->forServices_.share = std::make_unique<platform::ClipboardShare>();
  std::string why;
  if (auto rumble = platform::SdlHaptics::OpenFirst(why)) {
    devices->forServices_.haptics = std::move(rumble);
  } else {
    engine::Log::Info("[lumora] Vibrations are recorded in {} ({})", kHapticsRecordName, why);
    devices->forServices_.haptics = std::make_unique<platform::RecordedHaptics>(
        engine::DataFolder::File(kHapticsRecordName), [&backend] { return backend.RealSeconds(); });
  }
  return devices;
}

RunDevices::~RunDevices() = default;

bool RunDevices::WriteRecording(const std::filesystem::path& path, std::string& error) {
  // The pointer is null in a windowed run; a headless run made without recordAudio stops at the
  // second test.
  if (!headlessAudio_ || !headlessAudio_->IsRecording()) {
    error = "nothing was recorded";
    return false;
  }
  return headlessAudio_->WriteWav(path, error);
}

}  // namespace app
