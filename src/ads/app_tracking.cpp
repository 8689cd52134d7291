/*
 * Runs the first scene's chain: start the ads SDK, update the consent information, load the form,
 * show it, then go to the next scene. Each step is started from the callback of the one before,
 * and a step that fails or is not needed jumps to switchToPluginScene, so the game goes on without
 * an answer. The callbacks hold a handle to the flow and stop if it is gone, since a service may
 * answer after the object was destroyed.
 */
#include "ads/app_tracking.hpp"

#include "ads/player_consent.hpp"
#include "core/services/platform_service_locators.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"

namespace ads {

// Saved at once, so the mark does not depend on a later save that a killed app would miss.
void AppTrackingConstants::setAppTracking(bool shown) {
  engine::Preferences::SetInt(kKey, shown ? 1 : 0);
  engine::Preferences::Save();
}

// A key that was not written yet reads as 0, which counts as not shown.
bool AppTrackingConstants::hasShownAppTracking() { return engine::Preferences::GetInt(kKey, 0) == 1; }

void AppTracking::InitializeMobileAds() {
  // isInitialized is shared by the whole process, so a second flow in the same run skips both the
  // SDK start and the consent step.
  if (isInitialized) {
    switchToPluginScene();
    return;
  }
  platform::MobileAdsSetup setup;
  setup.testDeviceIds = TEST_DEVICE_IDS;
  engine::Log::Info("Mobile ads initializing.");
  engine::Handle<AppTracking> self = this;
  Korb::AppOpenAdServices::Get().Initialize(
      setup, [self](const std::optional<std::vector<platform::AdapterStatus>>& adapters) {
        AppTracking* flow = self.Get();
        if (flow == nullptr) return;
        // Here an empty optional means failure, while in the consent callbacks below an empty
        // error means success. isInitialized stays false, so a later flow would start the SDK
        // again.
        if (!adapters) {
          engine::Log::Error("Mobile ads initialization failed.");
          flow->switchToPluginScene();
          return;
        }
        for (const platform::AdapterStatus& adapter : *adapters) {
          engine::Log::Info("Adapter {} is {}", adapter.name, adapter.ready ? "ready" : "not ready");
        }
        engine::Log::Info("Mobile ads initialization complete.");
        isInitialized = true;
        flow->showConsent();
      });
}

void AppTracking::showConsent() {
  // The mark is set only after a form was shown without an error. A run that failed earlier in the
  // chain therefore asks again next time.
  if (!shouldShowAppTracking || AppTrackingConstants::hasShownAppTracking()) {
    switchToPluginScene();
    return;
  }
  UpdateConsentInformation();
}

void AppTracking::UpdateConsentInformation() {
  engine::Log::Info("Updating consent information.");
  platform::ConsentRequest request;
  request.debugGeography = debugGeography;
  request.testDeviceIds = TEST_DEVICE_IDS;
  request.tagForUnderAgeOfConsent = tagForUnderAgeOfConsent;
  engine::Handle<AppTracking> self = this;
  Korb::ConsentServices::Get().RequestInfoUpdate(request, [self](const std::optional<platform::ServiceError>& error) {
    AppTracking* flow = self.Get();
    if (flow == nullptr) return;
    if (error) {
      engine::Log::Error("Failed to update consent information with error: {}", error->message);
      flow->switchToPluginScene();
      return;
    }
    engine::Log::Info("Consent information updated to {}. You may load the consent form.",
                      platform::ConsentStatusName(Korb::ConsentServices::Get().Status()));
    flow->LoadConsentForm();
  });
}

void AppTracking::LoadConsentForm() {
  // Asked only after the information update has succeeded, as availability follows from that
  // answer.
  if (!Korb::ConsentServices::Get().IsFormAvailable()) {
    // Where consent is not required there is no form to load.
    engine::Log::Info("No consent form is needed here.");
    switchToPluginScene();
    return;
  }
  engine::Log::Info("Loading consent form.");
  engine::Handle<AppTracking> self = this;
  Korb::ConsentServices::Get().LoadForm([self](const std::optional<platform::ServiceError>& error) {
    AppTracking* flow = self.Get();
    if (flow == nullptr) return;
    if (error) {
      engine::Log::Error("Failed to load consent form with error: {}", error->message);
      flow->switchToPluginScene();
      return;
    }
    engine::Log::Info("Consent form is loaded and is ready to show.");
    flow->ShowConsentForm();
  });
}

void AppTracking::ShowConsentForm() {
  engine::Handle<AppTracking> self = this;
  Korb::ConsentServices::Get().ShowForm([self](const std::optional<platform::ServiceError>& error) {
    AppTracking* flow = self.Get();
    if (flow == nullptr) return;
    // Both outcomes move on to the next scene; they differ only in whether the mark is kept.
    if (error) {
      engine::Log::Error("Failed to show consent form with error: {}", error->message);
    } else {
      // The player's own answer reaches the services as the scene changes, not "granted".
      AppTrackingConstants::setAppTracking(true);
    }
    flow->switchToPluginScene();
  });
}

void AppTracking::ResetConsentInformation() {
  Korb::ConsentServices::Get().Reset();
  engine::Log::Info("Consent information has been reset.");
}

void AppTracking::switchToPluginScene() {
  // Many paths end here, and this guard lets one flow apply the consent and load the next scene
  // only once.
  if (switched_) return;
  switched_ = true;
  // The consent is applied before the scene loads, because the mediation wrapper made after this
  // scene reads it while it is being built. This also holds on the failure paths, where whatever
  // the service has kept decides.
  PlayerConsent::SetChildDirected(tagForUnderAgeOfConsent);
  PlayerConsent::ApplyFromService();
  engine::Engine* running = engine::Engine::Current();
  if (running == nullptr) return;
  // The next scene is found by its place in the build order: from index 0 this loads 1, so moving
  // this scene in that order changes where the flow leads.
  const int next = running->Runtime().ActiveScene().BuildIndex() + 1;
  running->Scenes().LoadScene(next);
}

}  // namespace ads
