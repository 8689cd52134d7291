#pragma once
// The settings popup of the game scene, built under the canvas (after the screens, so it draws over
// them): a dim over the whole window that keeps taps from the screen behind, and a panel with the
// music, sound and vibration switches, the privacy-policy link and a close button.
//
//   Canvas/Popup_settings/Panel/{Close, Music/Switch, Sound/Switch, Vibration/Switch, Privacy}

namespace Korb {
struct SceneParts;
}

namespace Korb::Mosskey {

/// Where the privacy-policy link leads.
inline constexpr const char* kPrivacyPolicyUrl = "https://lumora.example/privacy";

/// Builds the popup, hidden, and lists it with the scene's popup manager. The home screen's gear
/// opens it.
void BuildSettingsPopup(Korb::SceneParts& parts);

}  // namespace Korb::Mosskey
