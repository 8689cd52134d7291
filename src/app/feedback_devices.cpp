/*
 * Chooses the sound and vibration devices for a run and installs them for the game to use. A
 * headless run gets an audio device driven by the backend's clock and a vibration record on file;
 * a window run uses the backend's own audio and a real rumble device when one opens. Both paths
 * end in Install.
 */
#include "app/feedback_devices.hpp"

#include "engine/data/data_folder.hpp"
#include "engine/log/log.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/headless/recorded_haptics.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_haptics.hpp"

namespace app {

std::unique_ptr<FeedbackDevices> FeedbackDevices::ForHeadless(platform::HeadlessBackend& backend, bool record) {
  std::unique_ptr<FeedbackDevices> devices(new FeedbackDevices());
  // Sound and vibrations share this clock, so their times line up. It holds the backend by
  // reference, so the backend must outlive the devices.
  auto clock = [&backend] { return backend.RealSeconds(); };
  devices->headlessAudio_ = std::make_unique<platform::HeadlessAudio>(clock);
  if (record) devices->headlessAudio_->Record();
  devices->haptics_ = std::make_unique<platform::RecordedHaptics>(engine::DataFolder::File(kHapticsRecordName), clock);
  devices->Install(*devices->headlessAudio_);
  return devices;
}

std::unique_ptr<FeedbackDevices> FeedbackDevices::ForWindow(platform::SdlBackend& backend) {
  std::unique_ptr<FeedbackDevices> devices(new FeedbackDevices());
  std::string why;
  if (auto rumble = platform::SdlHaptics::OpenFirst(why)) {
    devices->haptics_ = std::move(rumble);
  } else {
    engine::Log::Info("[lumora] Vibrations are recorded in {} ({})", kHapticsRecordName, why);
    devices->haptics_ = std::make_unique<platform::RecordedHaptics>(engine::DataFolder::File(kHapticsRecordName),
                                                                    [&backend] { return backend.RealSeconds(); });
  }
  devices->Install(backend.Audio());
  return devices;
}

FeedbackDevices::~FeedbackDevices() = default;

// Call it only after haptics_ is set, since it is dereferenced here.
void FeedbackDevices::Install(platform::AudioOutput& audio) {
  audioInstalled_ = engine::AudioDevice::Install(audio);
  hapticsInstalled_.Provide(*haptics_);
}

bool FeedbackDevices::WriteRecording(const std::filesystem::path& path, std::string& error) {
  // A window run has no headless audio, so it ends here too.
  if (!headlessAudio_ || !headlessAudio_->IsRecording()) {
    error = "nothing was recorded";
    return false;
  }
  return headlessAudio_->WriteWav(path, error);
}

}  // namespace app
