#pragma once
// App-open ads: loads one through the three configured ad units in turn (a unit that fails hands on
// to the next at once; after the third the attempt ends, and the next one starts again at the
// first), keeps it for less than four hours (universal time, so a moved clock ages it) and shows it
// under the launch rules:
//
// - the first ad that loads in a run asks to show at once, so every launch but the very first after
//   installation shows the first ad that loads ("IsAppFirstInstall" becomes 0 instead, on the first);
// - a return from the background never shows one (the launcher's first resume of a run only clears
//   the start flag, later ones only reload a missing or expired ad);
// - an ad that closes or fails to show is dropped and the next one loads.
//
// A plain object, made on first use of Instance(); it listens to the app-open service from then on.

#include <array>
#include <optional>
#include <string>

#include "engine/clock/date_time.hpp"
#include "platform/services/app_open_ads.hpp"

class AppOpenAdManager final : public platform::AppOpenAdListener {
 public:
  static constexpr double kExpiryHours = 4.0;

  /// The manager, made (with tier 1) when there is none.
  [[nodiscard]] static AppOpenAdManager& Instance();
  /// Drops the instance (a new run; tests).
  static void ResetForLaunch();

  /// The three ad units, tier 1 first (configuration).
  static inline std::array<std::string, 3> units;
  /// An ad may still be shown for this launch.
  static inline bool showAppOpenOnStart = true;
  /// Show the first loaded ad.
  static inline bool ConfigOpenApp = true;
  static inline bool ResumeFromAds = false;

  void LoadAd() { LoadAOA(); }
  void LoadAOA();
  void ShowAdIfAvailable();

  [[nodiscard]] bool IsAdAvailable() const;
  [[nodiscard]] bool IsShowingAd() const { return isShowingAd_; }
  [[nodiscard]] int TierIndex() const { return tierIndex_; }
  [[nodiscard]] bool ShowFirstOpen() const { return showFirstOpen_; }

  void OnAppOpenAdLoaded() override;
  void OnAppOpenAdLoadFailed(const platform::ServiceError& error) override;
  void OnAppOpenAdOpened() override { isShowingAd_ = true; }
  void OnAppOpenAdClosed() override;
  void OnAppOpenAdShowFailed(const platform::ServiceError& error) override;
  void OnAppOpenAdPaid(const platform::AppOpenPaidEvent& paid) override;

 private:
  AppOpenAdManager();
  void DropAd();
  [[nodiscard]] const std::string& UnitOf(int tier) const;

  platform::ListenerSubscription subscription_;
  bool held_ = false;
  engine::DateTime loadTime_;
  bool isShowingAd_ = false;
  bool showFirstOpen_ = false;
  int tierIndex_ = 1;
};
