#pragma once
// App-open ads: one full-screen ad shown while the app starts or comes back, from the phone's
// ads SDK (not the mediation service). The first scene initialises the SDK (with its test devices)
// before the consent step; the game then loads an ad from an ad unit (falling back through its units
// on failure), keeps it for a few hours and shows it when the rules allow. Callbacks come through an
// AppOpenAdListener on the main thread, in a later frame than the call: loaded or failed (with the
// SDK's message), opened, closed, failed to show, and the paid event with its value.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ad_types.hpp"
#include "platform/services/listener_list.hpp"
#include "platform/services/service_error.hpp"

namespace platform {

/// What one app-open impression earned.
struct AppOpenPaidEvent {
  /// In millionths of the currency unit.
  std::int64_t valueMicros = 0;
  /// ISO 4217 ("USD").
  std::string currencyCode;
  RevenuePrecision precision = RevenuePrecision::Unknown;
  /// The mediation adapter that served the ad (from the ad's response information).
  std::string network;
  /// The ad source instance of the adapter that loaded it.
  std::string adSourceInstance;
};

/// How the ads SDK is started: its callbacks on the main thread, the app paused while a full-screen
/// ad shows, and the devices that get test ads (configuration values).
struct MobileAdsSetup {
  std::vector<std::string> testDeviceIds;
  bool eventsOnMainThread = true;
  bool pauseAppWhileAdShows = true;
};

/// One network adapter of the ads SDK, as its initialisation reports it.
struct AdapterStatus {
  std::string name;
  bool ready = false;
  std::string description;
};

/// The answer to Initialize: every adapter's state, or nothing when the SDK reported no status.
using MobileAdsInitCompletion = std::function<void(const std::optional<std::vector<AdapterStatus>>& adapters)>;

class AppOpenAdListener {
 public:
  virtual ~AppOpenAdListener() = default;
  virtual void OnAppOpenAdLoaded() {}
  virtual void OnAppOpenAdLoadFailed(const ServiceError& /*error*/) {}
  virtual void OnAppOpenAdOpened() {}
  virtual void OnAppOpenAdClosed() {}
  virtual void OnAppOpenAdShowFailed(const ServiceError& /*error*/) {}
  virtual void OnAppOpenAdPaid(const AppOpenPaidEvent& /*paid*/) {}
};

class AppOpenAds {
 public:
  virtual ~AppOpenAds() = default;
  [[nodiscard]] virtual std::string Name() const = 0;
  [[nodiscard]] virtual ListenerSubscription AddListener(AppOpenAdListener& listener) = 0;

  /// Starts the ads SDK once per run; `done` reports its adapters.
  virtual void Initialize(const MobileAdsSetup& setup, MobileAdsInitCompletion done) = 0;
  /// Loads one ad from `adUnitId`; a loaded ad it replaces is dropped. A load while one is in
  /// flight is ignored.
  virtual void Load(const std::string& adUnitId) = 0;
  [[nodiscard]] virtual bool IsLoading() const = 0;
  /// An ad is held (loaded, not yet shown or dropped).
  [[nodiscard]] virtual bool HasAd() const = 0;
  /// When the held ad finished loading, in seconds since 1970-01-01 UTC on the game's clock (so a
  /// moved clock ages it); nothing while no ad is held.
  [[nodiscard]] virtual std::optional<double> AdLoadedAtUnixSeconds() const = 0;
  [[nodiscard]] virtual bool IsShowing() const = 0;
  /// Shows the held ad; without one: OnAppOpenAdShowFailed. The ad is used up when it closes.
  virtual void Show() = 0;
  /// Drops the held ad without showing it.
  virtual void DiscardAd() = 0;
};

/// Where no ads SDK is installed: it reports no status (inside the call: the first scene waits for
/// it to go on), nothing loads, so nothing ever shows, and nothing calls back.
class NoAppOpenAds final : public AppOpenAds {
 public:
  [[nodiscard]] std::string Name() const override { return "none"; }
  [[nodiscard]] ListenerSubscription AddListener(AppOpenAdListener& /*listener*/) override { return {}; }
  void Initialize(const MobileAdsSetup& /*setup*/, MobileAdsInitCompletion done) override {
    if (done) done(std::nullopt);
  }
  void Load(const std::string& /*adUnitId*/) override {}
  [[nodiscard]] bool IsLoading() const override { return false; }
  [[nodiscard]] bool HasAd() const override { return false; }
  [[nodiscard]] std::optional<double> AdLoadedAtUnixSeconds() const override { return std::nullopt; }
  [[nodiscard]] bool IsShowing() const override { return false; }
  void Show() override {}
  void DiscardAd() override {}
};

}  // namespace platform
