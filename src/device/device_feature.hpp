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

/// The developer preference that puts the frame-rate label on screen (1: on).
inline constexpr const char* kShowFpsKey = "DevShowFps";

/// The frame-rate label for this run whatever the preference says (the program's --show-fps).
void ShowFrameRate(bool show);
/// Whether the label shows: ShowFrameRate(true) or the preference.
[[nodiscard]] bool FrameRateShown();

/// The memory guard and the free-memory check on the scene's managers, and the frame-rate label
/// (Canvas/FpsLabel) when it is switched on.
void Install(Korb::SceneParts& parts);

}  // namespace device
