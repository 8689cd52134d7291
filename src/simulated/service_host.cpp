/*
 * Wires the simulated services into the game and takes them out again. The constructor makes the
 * clock and the overlay in the engine's world, builds each service on top of them, and registers
 * the services with the game's locators only when all of them exist. The destructor runs the other
 * way: the game loses its services first, then the services go, then the two scene objects they
 * worked on. ForDataFolder is the way in for a normal run: it reads the settings, lays the
 * overrides on top and hands both to the constructor.
 */
#include "simulated/service_host.hpp"

#include <utility>

#include "core/services/platform_service_locators.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/log/log.hpp"
#include "platform/device/linux_device_facts.hpp"

namespace simulated {
namespace {

bool InternetReachable() { return Korb::Reachability::Get().IsInternetReachable(); }

}  // namespace

ServiceHost::ServiceHost(engine::Engine& engine, ServiceSettings settings, ServiceHostPaths paths,
                         PlatformDevices devices)
    : settings_(std::move(settings)),
      clock_(&ServiceClock::Create(engine.Runtime())),
      overlay_(&AdOverlay::Create(engine.Runtime())),
      devices_(std::move(devices)) {
  // Set before the registration below, so the game never reads this network in any but the
  // configured state.
  network_.SetInternetReachable(settings_.internetReachable);
  const std::filesystem::path& data = paths.dataFolder;
  // Built before the mediation, app-open, audio and consent services, since each of them is handed
  // a reference to it.
  adsRecord_ = std::make_unique<AdsRecord>(data / kAdsRecordName);
  mediation_ = std::make_unique<SimulatedAdMediation>(settings_.ads, clock_, *adsRecord_, overlay_, InternetReachable);
  appOpen_ = std::make_unique<SimulatedAppOpenAds>(settings_.ads, clock_, *adsRecord_, overlay_, InternetReachable);
  audio_ = std::make_unique<SimulatedAudioAds>(settings_.ads, clock_, *adsRecord_, overlay_, InternetReachable);
  consent_ = std::make_unique<SimulatedConsent>(settings_.consent, data / kConsentStateName, clock_, *adsRecord_,
                                                overlay_, InternetReachable);
  analytics_ = std::make_unique<SimulatedAnalytics>(data / kAnalyticsRecordName, settings_.analytics, clock_);
  // The services ask the game's reachability, so a test that swaps the network is heard too.
  remoteConfig_ = std::make_unique<SimulatedRemoteConfig>(paths.contentFolder / "remote_config.json",
                                                          settings_.remoteConfig, clock_, InternetReachable);
  messaging_ = std::make_unique<SimulatedCloudMessaging>(settings_.messaging, clock_);
  notifications_ = std::make_unique<SimulatedLocalNotifications>(
      data / kNotificationsRecordName, data / kPendingNotificationsName, settings_.notifications, clock_);
  review_ = std::make_unique<SimulatedInAppReview>(data / kReviewsRecordName, settings_.review, clock_,
                                                   InternetReachable, overlay_);
  device_ = std::make_unique<SimulatedDeviceFacts>(std::make_unique<platform::LinuxDeviceFacts>(paths.machineRoot),
                                                   settings_.device, clock_);

  // Runs in the tuple's order, reachability first. Register takes the interface from each
  // registration's type and Own dereferences the matching pointer, so every service must be built
  // by now.
  std::apply([this](auto&... registration) { (Register(registration), ...); }, installed_);
  engine::Log::Info(
      "[SimulatedServices] Installed: ad mediation, app-open ads, audio ads, consent, analytics, remote "
      "config, cloud messaging, notifications and review recorded in {}; the internet is {}; shares go to {}, "
      "vibrations to {}",
      data.string(), settings_.internetReachable ? "reachable" : "not reachable", Share().Name(), Haptics().Name());
}

// Withdrawing comes first so that no locator still points at a service while it is destroyed. The
// services must go before the clock and the overlay, which this body destroys at its end.
ServiceHost::~ServiceHost() {
  std::apply([](auto&... registration) { (registration.Withdraw(), ...); }, installed_);
  mediation_.reset();
  appOpen_.reset();
  audio_.reset();
  consent_.reset();
  // Only after the four services that were handed a reference to it.
  adsRecord_.reset();
  analytics_.reset();
  remoteConfig_.reset();
  messaging_.reset();
  notifications_.reset();
  review_.reset();
  device_.reset();
  devices_ = {};
  // The handle is null when the engine has already destroyed the clock. The whole object goes,
  // because ServiceClock::Create made it just to carry the clock.
  if (ServiceClock* clock = clock_.Get()) engine::Destroy(&clock->Object());
  if (AdOverlay* overlay = overlay_.Get()) engine::Destroy(&overlay->Object());
}

// The folder is ensured before the settings are read and the records opened in it. Overrides are
// applied after the file, so they win over it.
std::unique_ptr<ServiceHost> ServiceHost::ForDataFolder(engine::Engine& engine,
                                                        const std::filesystem::path& contentFolder,
                                                        PlatformDevices devices,
                                                        const std::vector<std::string>& overrides) {
  engine::DataFolder::Ensure();
  ServiceSettings settings = ServiceSettings::Load(engine::DataFolder::File(kServiceSettingsName));
  settings.ApplyOverrides(overrides);
  return std::make_unique<ServiceHost>(engine, std::move(settings),
                                       ServiceHostPaths{engine::DataFolder::Path(), contentFolder, "/"},
                                       std::move(devices));
}

}  // namespace simulated
