#pragma once
// Builds every simulated outside service from the run's settings and installs each as the game's
// service (its locator's) for as long as the host lives: the ad mediation, the app-open ads, the
// audio ads and the consent form (drawn on one overlay over every scene, recorded in ads.jsonl),
// analytics, remote configuration, cloud messaging, local notifications, in-app review, the device's
// facts and the simulated network — and beside them what the platform itself provides for the run
// (the backend's share sheet and its vibration). The desktop program, the web build and the end-to-end harness make one
// host after the engine and let it go before the engine, so a service is wired once.
//
// A test swaps one service for its own (a recording one) with Replace, and puts the simulated one
// back with Restore; the others stay as they are.
//
// The services answer on the host's ServiceClock, a persistent scene object of the engine's world.
//
// Adding a service: a member built in the constructor, its registration in Installed and its case
// in Own().

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/services/platform_service_locators.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "platform/services/network_reachability.hpp"
#include "simulated/ad_overlay.hpp"
#include "simulated/ads_record.hpp"
#include "simulated/service_clock.hpp"
#include "simulated/service_settings.hpp"
#include "simulated/simulated_ad_mediation.hpp"
#include "simulated/simulated_analytics.hpp"
#include "simulated/simulated_app_open_ads.hpp"
#include "simulated/simulated_audio_ads.hpp"
#include "simulated/simulated_cloud_messaging.hpp"
#include "simulated/simulated_consent.hpp"
#include "simulated/simulated_device_facts.hpp"
#include "simulated/simulated_in_app_review.hpp"
#include "simulated/simulated_local_notifications.hpp"
#include "simulated/simulated_remote_config.hpp"

namespace simulated {

struct ServiceHostPaths {
  /// Where the records go (the data folder).
  std::filesystem::path dataFolder;
  /// The game's content folder: the remote configuration's server values are its remote_config.json.
  std::filesystem::path contentFolder;
  /// In front of the system files the machine's facts are read from ("/"; a folder in a test).
  std::filesystem::path machineRoot = "/";
};

/// What the platform provides for the run; either may be null (the game then has none).
struct PlatformDevices {
  std::unique_ptr<platform::ShareSheet> share;
  std::unique_ptr<platform::HapticPlayer> haptics;
};

class ServiceHost {
 public:
  ServiceHost(engine::Engine& engine, ServiceSettings settings, ServiceHostPaths paths, PlatformDevices devices = {});
  ~ServiceHost();
  ServiceHost(const ServiceHost&) = delete;
  ServiceHost& operator=(const ServiceHost&) = delete;

  /// The settings of "simulated_services.json" in the data folder with `overrides` on top, and
  /// the records in the data folder (made when missing).
  [[nodiscard]] static std::unique_ptr<ServiceHost> ForDataFolder(engine::Engine& engine,
                                                                  const std::filesystem::path& contentFolder,
                                                                  PlatformDevices devices = {},
                                                                  const std::vector<std::string>& overrides = {});

  [[nodiscard]] const ServiceSettings& Settings() const { return settings_; }
  /// Null once the engine has destroyed it.
  [[nodiscard]] ServiceClock* Clock() const { return clock_.Get(); }

  /// Null once the engine has destroyed it.
  [[nodiscard]] AdOverlay* Overlay() const { return overlay_.Get(); }
  [[nodiscard]] const std::filesystem::path& AdsRecordFile() const { return adsRecord_->File(); }

  [[nodiscard]] platform::SimulatedNetwork& Network() { return network_; }
  [[nodiscard]] SimulatedAdMediation& AdMediation() { return *mediation_; }
  [[nodiscard]] SimulatedAppOpenAds& AppOpenAds() { return *appOpen_; }
  [[nodiscard]] SimulatedAudioAds& AudioAds() { return *audio_; }
  [[nodiscard]] SimulatedConsent& Consent() { return *consent_; }
  [[nodiscard]] SimulatedAnalytics& Analytics() { return *analytics_; }
  [[nodiscard]] SimulatedRemoteConfig& RemoteConfig() { return *remoteConfig_; }
  [[nodiscard]] SimulatedCloudMessaging& Messaging() { return *messaging_; }
  [[nodiscard]] SimulatedLocalNotifications& Notifications() { return *notifications_; }
  [[nodiscard]] SimulatedInAppReview& Review() { return *review_; }
  [[nodiscard]] SimulatedDeviceFacts& Device() { return *device_; }
  [[nodiscard]] platform::ShareSheet& Share() { return Own<platform::ShareSheet>(); }
  [[nodiscard]] platform::HapticPlayer& Haptics() { return Own<platform::HapticPlayer>(); }

  /// Makes `service` the game's `Interface` in place of the simulated one, until Restore or until
  /// the host goes. `service` must outlive that.
  template <typename Interface>
  void Replace(Interface& service) {
    std::get<Korb::RegistrationOf<Interface>>(installed_).Provide(service);
  }
  /// Puts the simulated `Interface` back.
  template <typename Interface>
  void Restore() {
    std::get<Korb::RegistrationOf<Interface>>(installed_).Provide(Own<Interface>());
  }

 private:
  template <typename Interface>
  Interface& Own();
  template <typename Interface, typename Null>
  void Register(Korb::ServiceRegistration<Interface, Null>& registration) {
    registration.Provide(Own<Interface>());
  }

  ServiceSettings settings_;
  engine::Handle<ServiceClock> clock_;
  engine::Handle<AdOverlay> overlay_;
  platform::SimulatedNetwork network_;
  std::unique_ptr<AdsRecord> adsRecord_;
  std::unique_ptr<SimulatedAdMediation> mediation_;
  std::unique_ptr<SimulatedAppOpenAds> appOpen_;
  std::unique_ptr<SimulatedAudioAds> audio_;
  std::unique_ptr<SimulatedConsent> consent_;
  std::unique_ptr<SimulatedAnalytics> analytics_;
  std::unique_ptr<SimulatedRemoteConfig> remoteConfig_;
  std::unique_ptr<SimulatedCloudMessaging> messaging_;
  std::unique_ptr<SimulatedLocalNotifications> notifications_;
  std::unique_ptr<SimulatedInAppReview> review_;
  std::unique_ptr<SimulatedDeviceFacts> device_;
  PlatformDevices devices_;
  platform::NoShareSheet noShare_;
  platform::NoHaptics noHaptics_;
  // Last, so the game's services are withdrawn before anything they point at goes.
  using Installed =
      std::tuple<Korb::RegistrationOf<platform::NetworkReachability>, Korb::AdMediationRegistration,
                 Korb::AppOpenAdsRegistration, Korb::AudioAdsRegistration, Korb::ConsentRegistration,
                 Korb::AnalyticsRegistration, Korb::RemoteConfigRegistration, Korb::CloudMessagingRegistration,
                 Korb::LocalNotificationsRegistration, Korb::InAppReviewRegistration, Korb::DeviceFactsRegistration,
                 Korb::RegistrationOf<platform::ShareSheet>, Korb::RegistrationOf<platform::HapticPlayer>>;
  Installed installed_;
};

template <typename Interface>
Interface& ServiceHost::Own() {
  if constexpr (std::is_same_v<Interface, platform::NetworkReachability>) {
    return network_;
  } else if constexpr (std::is_same_v<Interface, platform::AdMediation>) {
    return *mediation_;
  } else if constexpr (std::is_same_v<Interface, platform::AppOpenAds>) {
    return *appOpen_;
  } else if constexpr (std::is_same_v<Interface, platform::AudioAds>) {
    return *audio_;
  } else if constexpr (std::is_same_v<Interface, platform::ConsentService>) {
    return *consent_;
  } else if constexpr (std::is_same_v<Interface, platform::Analytics>) {
    return *analytics_;
  } else if constexpr (std::is_same_v<Interface, platform::RemoteConfig>) {
    return *remoteConfig_;
  } else if constexpr (std::is_same_v<Interface, platform::CloudMessaging>) {
    return *messaging_;
  } else if constexpr (std::is_same_v<Interface, platform::LocalNotifications>) {
    return *notifications_;
  } else if constexpr (std::is_same_v<Interface, platform::InAppReview>) {
    return *review_;
  } else if constexpr (std::is_same_v<Interface, platform::ShareSheet>) {
    return devices_.share ? *devices_.share : static_cast<platform::ShareSheet&>(noShare_);
  } else if constexpr (std::is_same_v<Interface, platform::HapticPlayer>) {
    return devices_.haptics ? *devices_.haptics : static_cast<platform::HapticPlayer&>(noHaptics_);
  } else {
    static_assert(std::is_same_v<Interface, platform::DeviceFacts>, "the host builds no such service");
    return *device_;
  }
}

}  // namespace simulated
