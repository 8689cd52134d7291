#pragma once
// How the ads come alive in a run: the first scene (the logo under the consent step, which hands on
// to the next scene in the build order), and the process-wide managers the start-up scene spreads
// over its seconds, in this order: the mediation wrapper ("AdController"), the facade with the
// rewarded-video seam ("MyAddManager"), the audio-ad manager ("AudioAdManager") and the app-open
// launcher ("AppOpenAdLauncher"). Each keeps itself across scene loads.

#include <functional>
#include <vector>

#include "ads/ads_config.hpp"
#include "engine/core/template.hpp"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace ads {

/// Every process-wide piece of ad state back to a launch's; once per run, before the first scene.
void BeginLaunch();
/// What the composition puts on the wrapper's object beside the wrapper (the device profile, the
/// in-app review), before the object comes alive, so the wrapper finds them at its start-up.
using WrapperParts = std::function<void(engine::SceneObject& wrapperObject)>;

[[nodiscard]] std::vector<engine::Template> ManagerTemplates(const AdsConfig& config, WrapperParts wrapperParts = {});
void BuildFirstScene(engine::Scene& scene, const AdsConfig& config);
/// For runs that start at the game scene (end-to-end tests that are not about the start): the
/// consent the service kept decides, as the first scene would have, before the managers are made.
void ApplyKeptConsent(const AdsConfig& config);
/// That, and the ads' managers made at once (the ads' own tests, which run no analytics).
void StartManagersNow(const AdsConfig& config, const WrapperParts& wrapperParts = {});

}  // namespace ads
