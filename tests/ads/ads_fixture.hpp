#pragma once
// The ad managers of a run (the wrapper, the facade with the rewarded-video seam, the audio-ad
// manager, the app-open launcher) over ad services the test plays, on a frozen device clock that
// moves only with the frames the test runs.

#include <cmath>
#include <cstdint>
#include <string>

#include "ads/ad_constants.hpp"
#include "ads/ad_controller.hpp"
#include "ads/ads_config.hpp"
#include "ads/ads_launch.hpp"
#include "ads/fake_ad_services.hpp"
#include "ads/my_add_manager.hpp"
#include "core/services/platform_service_locators.hpp"
#include "engine/clock/clock.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_preferences.hpp"

namespace ads_test {

class AdsFixture : public testing_support::EngineFixture {
 protected:
  AdsFixture() {
    mediationRegistration_.Provide(mediation_);
    audioRegistration_.Provide(audio_);
    appOpenRegistration_.Provide(appOpen_);
    consentRegistration_.Provide(consent_);
    analyticsRegistration_.Provide(analytics_);
    networkRegistration_.Provide(network_);
    engine::Clock::Freeze(engine::DateTime(2027, 1, 4, 9, 30, 0, engine::DateTimeKind::Local));
    ads::BeginLaunch();
  }
  ~AdsFixture() override { engine::Clock::UseSystemTime(); }
  // Before the test's own members go: an answer may still come as the managers end.
  void TearDown() override { engine_->Shutdown(); }

  /// The managers made (as the start-up scene makes them) and the mediation started.
  void StartAds(const ads::AdsConfig& config = {}) {
    ads::StartManagersNow(config);
    RunFrames(1);
    mediation_.Initialized();
  }
  /// `seconds` pass, a frame at a time, the device's clock moving with them.
  void Pass(double seconds) {
    const auto frames = static_cast<int>(std::lround(seconds * 60.0));
    // The clock moves by exactly `seconds` in all, spread over the frames.
    const std::int64_t ticks = std::llround(seconds * 1e7);
    for (int i = 0; i < frames; ++i) {
      const std::int64_t step = ticks * (i + 1) / frames - ticks * i / frames;
      engine::Clock::Advance(engine::TimeSpan::FromTicks(step));
      RunFrames(1);
    }
  }
  static AdController& Wrapper() { return *AdController::Existing(); }
  static Korb::MyAddManager& Facade() { return *Korb::MyAddManager::Instance(); }

  testing_support::TempPreferences prefs_;
  FakeAdMediation mediation_;
  FakeAudioAds audio_;
  FakeAppOpenAds appOpen_;
  FakeConsent consent_;
  RecordingAnalytics analytics_;
  platform::SimulatedNetwork network_;

 private:
  Korb::AdMediationRegistration mediationRegistration_;
  Korb::AudioAdsRegistration audioRegistration_;
  Korb::AppOpenAdsRegistration appOpenRegistration_;
  Korb::ConsentRegistration consentRegistration_;
  Korb::AnalyticsRegistration analyticsRegistration_;
  Korb::ReachabilityRegistration networkRegistration_;
};

}  // namespace ads_test
