#pragma once
// The first scene's step: start the ads SDK, then, on the first launch, the consent flow (the
// consent service's information update, its form loaded and shown), then the next scene in the
// build order (the start-up scene). Every path ends in exactly one scene change, consent or not: a
// failed start, update, load or display is logged and the start-up scene loads all the same, and
// the flow is tried again at the next launch. Whatever happened, the player's consent is decided
// from the service's answer (PlayerConsent) before the scene changes, for the ad mediation and
// analytics alike.
//
// "AppTracking" (preference, 0): 1 once the form was shown and dismissed without an error; from then
// on the form is not shown again, and the answer the service kept applies.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "platform/services/consent.hpp"

namespace ads {

class AppTrackingConstants {
 public:
  static constexpr const char* kKey = "AppTracking";
  /// Stores the flag (1 or 0) and saves the preferences at once.
  static void setAppTracking(bool shown);
  [[nodiscard]] static bool hasShownAppTracking();
};

class AppTracking final : public engine::Component {
 public:
  // Scene settings (configuration values).
  bool shouldShowAppTracking = true;
  platform::DebugGeography debugGeography = platform::DebugGeography::Disabled;
  bool tagForUnderAgeOfConsent = false;
  std::vector<std::string> TEST_DEVICE_IDS;

  /// The ads SDK reported its start in this run.
  static inline bool isInitialized = false;

  void InitializeMobileAds();
  void showConsent();
  void UpdateConsentInformation();
  void LoadConsentForm();
  void ShowConsentForm();
  void ResetConsentInformation();
  /// Loads the scene after the active one in the build order, once.
  void switchToPluginScene();

  [[nodiscard]] bool Switched() const { return switched_; }

 protected:
  void Awake() override { InitializeMobileAds(); }

 private:
  bool switched_ = false;
};

}  // namespace ads
