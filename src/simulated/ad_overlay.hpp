#pragma once
// Where the simulated ad and consent services draw: one canvas over every scene's canvas, on a
// persistent object "SimulatedAds" (sort order kSortOrder), as a phone SDK's own views lie over the
// game. Each panel (the banner strip, an interstitial, a rewarded video, an app-open ad, the audio
// ad's strip, the consent form) is built the first time its service shows it and then kept, hidden
// between shows, so a run that shows no ad builds none.
//
// Buttons of the panels listen with the overlay as their owner; the services behind them guard
// their own lifetime (a click after a service went reaches nothing).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/scene_runtime.hpp"
#include "platform/safe_area.hpp"

namespace simulated {

class AdOverlay final : public engine::Component {
 public:
  static constexpr int kSortOrder = 1000;
  static constexpr const char* kName = "SimulatedAds";

  /// A new persistent canvas "SimulatedAds" in `world`, carrying the overlay.
  static AdOverlay& Create(engine::SceneRuntime& world);

  /// A new panel under the canvas, made by `build` and named `name`; one of that name made before
  /// (by a service that has gone) goes.
  engine::SceneObject& NewPanel(const std::string& name,
                                const std::function<std::shared_ptr<engine::SceneObject>()>& build);
  /// Canvas units per output pixel for the window as it is now (a banner's height comes in pixels).
  [[nodiscard]] float UnitsPerPixel() const;
  /// The backend's safe area now, in output pixels.
  [[nodiscard]] static platform::SafeAreaInsets SafeArea();
};

}  // namespace simulated
