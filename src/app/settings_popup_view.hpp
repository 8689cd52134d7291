#pragma once
// The settings popup of the game scene, built under the canvas (after the screens, so it draws over
// them): a dim over the whole window that keeps taps from the screen behind, and a panel with the
// music, sound and vibration switches, the privacy-policy link and a close button.
//
//   Canvas/Popup_settings/Panel/{Close, Music/Switch, Sound/Switch, Vibration/Switch, Privacy}

#include "ui/popups/popup_manager.hpp"

namespace engine {
class SceneObject;
}

namespace app {

/// Where the privacy-policy link leads.
inline constexpr const char* kPrivacyPolicyUrl = "https://lumora.example/privacy";

/// Builds the popup, hidden, and returns its entry for the scene's popup manager.
[[nodiscard]] Korb::PopupManager::PopupInfo BuildSettingsPopup(engine::SceneObject& canvas);

/// A round gear button ("Settings") under `parent` that opens the popup through the popup opener;
/// the caller places it.
engine::SceneObject* AddSettingsGear(engine::SceneObject& parent);

}  // namespace app
