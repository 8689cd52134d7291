#include "device/device_feature.hpp"

#include <string>

#include "device/device_settings_manager.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/data/text_file.hpp"
#include "engine/log/log.hpp"
#include "ui/screens/scene_parts.hpp"

namespace device {

void AddToAdController(engine::SceneObject& wrapperObject, const std::filesystem::path& contentFolder) {
  auto& profile = wrapperObject.AddComponent<DeviceSettingsManager>();
  const std::filesystem::path file = contentFolder / kDeviceProfileName;
  std::string text;
  if (!engine::ReadTextFile(file, text)) {
    engine::Log::Warning("[DeviceSettings] {} cannot be read: the launch's ad settings stay", file.string());
    return;
  }
  if (text.empty()) engine::Log::Warning("[DeviceSettings] {} is empty: the built-in profile applies", file.string());
  profile.deviceSettingsJson = std::move(text);
}

void Install(Korb::SceneParts& /*parts*/) {}

}  // namespace device
