#pragma once
// The process-wide ad state, reset at each launch: the lengths of the pacing timers, the per-format
// switches the device profile sets, and the flags that pass between the mediation wrapper and the
// app-open launcher; and the launch, rating and cross-promotion counters kept in the preferences.
// A static holder, never instantiated.
//
// Preference keys: "GameSession" (launches, 0), "RATE_KEY" (1 while the rating prompt may still be
// offered), "CP_Menu" (1 while the cross-promotion menu may be offered).

#include <cstdint>
#include <string>
#include <string_view>

class AdConstants {
 public:
  enum class States : std::uint8_t { OnGameOver };

  static constexpr std::string_view kGameSession = "GameSession";
  static constexpr std::string_view kRateKey = "RATE_KEY";
  static constexpr std::string_view kCrossPromotionMenu = "CP_Menu";

  /// Seconds between interstitials (the device profile may change it).
  static inline int adDelay = 30;
  /// Seconds after a rewarded video closed before the next may show.
  static inline int AdDelayReward = 1;
  /// App-open ads on every this many launches (CanShowFirstAppOpen; nothing shows by it).
  static inline int firstAppOpenSession = 2;
  static inline bool showBannerAd = true;
  static inline bool showRewardedAd = true;
  // Read only by the device profile's settings report; no ad decision reads them.
  static inline bool showNativeBannerAd = true;
  static inline bool showStaticAd = true;
  static inline bool showInterstitialAd = true;
  static inline bool showRewardedInterstitialAd = true;
  static inline bool showMediationAppOpen = true;
  static inline bool showAdaptiveBannerAd = true;
  static inline bool showAdsSdkAppOpen = true;
  static inline bool isLowEndDevice = false;
  static inline bool limitAds = false;
  /// The shown rewarded video reported its reward (the wrapper keeps one record per show).
  static inline bool sawRewarded = false;
  /// An interstitial or rewarded video is up: coming back from it is no return from the background.
  static inline bool resumeFromAds = false;
  static inline States currentState = States::OnGameOver;

  /// Every field back to its launch value (a new run; tests).
  static void ResetForLaunch();

  /// Whether the device reports the internet reachable (carrier data or a local network).
  [[nodiscard]] static bool isInternetReachable();
  [[nodiscard]] static bool GetInternetStatus() { return isInternetReachable(); }

  /// One more launch in "GameSession".
  static void CountGameSession();
  [[nodiscard]] static int getGameSession();
  /// "GameSession" is a multiple of firstAppOpenSession.
  [[nodiscard]] static bool CanShowFirstAppOpen();

  [[nodiscard]] static bool shouldDisplayRateMenu();
  /// The player rated: no more rating prompts (stored at once), and the banner goes.
  static void userHasRatedApp();
  [[nodiscard]] static bool shouldDisplayCPMenu();

  /// An info line in green.
  static void DebugGreen(std::string_view message);
  /// `text` wrapped in colour (and bold) tags, for log lines.
  [[nodiscard]] static std::string Colorize(std::string_view text, std::string_view color, bool bold);
};
