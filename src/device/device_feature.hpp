#pragma once
// The device feature: the device profile on the mediation wrapper's object (AddToAdController, for
// the start-up scene's managers), and in the game scene the resource guards (the memory guard, the
// free-memory check) and the frame-rate label (Install).

#include <filesystem>

namespace engine {
class SceneObject;
}
namespace Korb {
struct SceneParts;
}

namespace device {

inline constexpr const char* kDeviceProfileName = "device_profile.json";

/// Puts the device profile, configured from `contentFolder`'s device_profile.json, on the wrapper's
/// object. A missing or unreadable file is one warning; the launch's ad settings then stay.
void AddToAdController(engine::SceneObject& wrapperObject, const std::filesystem::path& contentFolder);

void Install(Korb::SceneParts& parts);

}  // namespace device
