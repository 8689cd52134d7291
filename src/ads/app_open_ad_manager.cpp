/*
 * Holds at most one app-open ad and moves on through the service's callbacks: a failed load tries
 * the next unit, and a closed or failed show starts a new load. held_ and loadTime_ tell whether
 * there is an ad and how old it is, and tierIndex_ picks the unit for the next load. Show is
 * called in one place, at the end of the checks in ShowAdIfAvailable.
 */
#include "ads/app_open_ad_manager.hpp"

#include <memory>

#include "ads/ad_analytics.hpp"
#include "ads/ad_controller.hpp"
#include "core/services/platform_service_locators.hpp"
#include "core/settings/constant_s.hpp"
#include "engine/clock/clock.hpp"
#include "engine/log/log.hpp"

namespace {

std::unique_ptr<AppOpenAdManager>& Made() {
  static std::unique_ptr<AppOpenAdManager> manager;
  return manager;
}

}  // namespace

AppOpenAdManager& AppOpenAdManager::Instance() {
  // The constructor is private, so std::make_unique could not call it.
  if (!Made()) Made().reset(new AppOpenAdManager());
  return *Made();
}

void AppOpenAdManager::ResetForLaunch() {
  // The tier, the load time and the first-open mark live in the object and go with it; only the
  // statics need setting back by hand. The units are configuration and stay.
  Made().reset();
  showAppOpenOnStart = true;
  ConfigOpenApp = true;
  ResumeFromAds = false;
}

AppOpenAdManager::AppOpenAdManager() : subscription_(Korb::AppOpenAdServices::Get().AddListener(*this)) {}

const std::string& AppOpenAdManager::UnitOf(int tier) const {
  if (tier == 2) return units[1];
  if (tier == 3) return units[2];
  return units[0];
}

bool AppOpenAdManager::IsAdAvailable() const {
  if (!held_ || !Korb::AppOpenAdServices::Get().HasAd()) return false;
  // An ad loaded at 10:00 is still good at 13:59 and expired at 14:00, when the difference is
  // exactly 4.0.
  return (engine::Clock::UtcNow() - loadTime_).TotalHours() < kExpiryHours;
}

void AppOpenAdManager::LoadAOA() {
  const std::string& unit = UnitOf(tierIndex_);
  if (unit.empty()) {
    engine::Log::Info("[AppOpenAds] No ad unit is configured for tier {}: no app-open ad", tierIndex_);
    return;
  }
  Korb::AppOpenAdServices::Get().Load(unit);
}

void AppOpenAdManager::OnAppOpenAdLoadFailed(const platform::ServiceError& error) {
  engine::Log::Info("Failed to load AOA tier {} - id: {}. Reason: {}", tierIndex_, UnitOf(tierIndex_), error.message);
  // Tiers count from 1. A failure at tier 3 makes this 4, which loads nothing and goes back to 1,
  // so a round without an ad ends instead of looping.
  ++tierIndex_;
  if (tierIndex_ < 4) {
    LoadAOA();
    return;
  }
  tierIndex_ = 1;
}

void AppOpenAdManager::OnAppOpenAdLoaded() {
  held_ = true;
  tierIndex_ = 1;
  loadTime_ = engine::Clock::UtcNow();
  // The mark is set even when the call showed nothing, as on a first installation, so later loads
  // in the run do not ask again.
  if (!showFirstOpen_ && ConfigOpenApp) {
    ShowAdIfAvailable();
    showFirstOpen_ = true;
  }
}

void AppOpenAdManager::ShowAdIfAvailable() {
  const bool available = IsAdAvailable();
  engine::Log::Info("[AppOpenAds] IsAdAvailable: {}, isShowingAd: {}", available, isShowingAd_);
  if (!available) {
    if (held_) DropAd();  // held four hours or more (or gone): a fresh one instead
    LoadAOA();
    return;
  }
  // held_ stays set while an ad is on screen, so availability alone would not prevent a second
  // Show.
  if (isShowingAd_) return;
  if (Constant_s::IsAppFirstInstall()) {
    // The very first launch after installation shows none.
    Constant_s::SetIsAppFirstInstall(false);
    // The install no longer counts as the first from here on, so the start flag must go down too,
    // or a later ad could show in this same run.
    showAppOpenOnStart = false;
    return;
  }
  if (!showAppOpenOnStart) return;
  engine::Log::Warning("[AppOpenAds] Showing the app-open ad");
  ads::AdAnalytics::Get().AdAnalysis(AdController::NameOf(AdController::AdType::OPEN_AD));
  Korb::AppOpenAdServices::Get().Show();
}

void AppOpenAdManager::DropAd() {
  held_ = false;
  Korb::AppOpenAdServices::Get().DiscardAd();
}

void AppOpenAdManager::OnAppOpenAdClosed() {
  isShowingAd_ = false;
  held_ = false;
  LoadAOA();
}

void AppOpenAdManager::OnAppOpenAdShowFailed(const platform::ServiceError& error) {
  engine::Log::Info("Failed to present the ad (reason: {})", error.message);
  isShowingAd_ = false;
  DropAd();
  LoadAOA();
}

void AppOpenAdManager::OnAppOpenAdPaid(const platform::AppOpenPaidEvent& paid) {
  // A payment reported when no ad is held or showing, such as one arriving after the close, is
  // logged but not sent to the analytics.
  if (held_ || isShowingAd_) ads::AdAnalytics::Get().PaidAppOpenAnalytics("OPEN_AD", paid);
  engine::Log::Info("Received paid event. (currency: {}, value: {}", paid.currencyCode, paid.valueMicros);
}
