/*
 * Implements the launch reset of the shared ad flags and the counters and prompts kept in the
 * preferences. The flags live in memory and return to their defaults in ResetForLaunch, while the
 * launch count and the two menu switches are stored and are left alone by it.
 */
#include "ads/ad_constants.hpp"

#include "ads/ad_controller.hpp"
#include "core/services/platform_service_locators.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"

void AdConstants::ResetForLaunch() {
  adDelay = 30;
  AdDelayReward = 1;
  firstAppOpenSession = 2;
  showBannerAd = showRewardedAd = true;
  showNativeBannerAd = showStaticAd = showInterstitialAd = showRewardedInterstitialAd = true;
  showMediationAppOpen = showAdaptiveBannerAd = showAdsSdkAppOpen = true;
  isLowEndDevice = limitAds = false;
  sawRewarded = resumeFromAds = false;
  currentState = States::OnGameOver;
}

bool AdConstants::isInternetReachable() { return Korb::Reachability::Get().IsInternetReachable(); }

void AdConstants::CountGameSession() {
  engine::Preferences::SetInt(kGameSession, engine::Preferences::GetInt(kGameSession, 0) + 1);
}

int AdConstants::getGameSession() { return engine::Preferences::GetInt(kGameSession, 0); }

bool AdConstants::CanShowFirstAppOpen() {
  // With a divisor of 2, launches 2, 4 and 6 pass, and so does a count of 0. The divisor is tested
  // first because a remainder by zero is undefined.
  return firstAppOpenSession > 0 && getGameSession() % firstAppOpenSession == 0;
}

// A key that was never stored reads as 1, so the prompt is on offer until userHasRatedApp stores
// 0.
bool AdConstants::shouldDisplayRateMenu() { return engine::Preferences::GetInt(kRateKey, 1) == 1; }

void AdConstants::userHasRatedApp() {
  engine::Preferences::SetInt(kRateKey, 0);
  engine::Preferences::Save();
  // Existing() rather than Instance(): a run without a wrapper has no banner to hide, and that is
  // no error.
  if (AdController* wrapper = AdController::Existing()) wrapper->HideBanner();
}

bool AdConstants::shouldDisplayCPMenu() { return engine::Preferences::GetInt(kCrossPromotionMenu, 1) == 1; }

void AdConstants::DebugGreen(std::string_view message) { engine::Log::Info("<color=green>{}</color>", message); }

std::string AdConstants::Colorize(std::string_view text, std::string_view color, bool bold) {
  std::string out = "<color=" + std::string(color) + ">";
  if (bold) out += "<b>";
  out += text;
  if (bold) out += "</b>";
  return out + "</color>";
}
