#pragma once
// The preference flags several parts of the game share, each read and written under its fixed key
// with its fixed default. Flags are stored as the integers 1 and 0; any other integer reads as true.
// Each set is in the preferences store when it returns.
//
//   if (Constant_s::IsSound()) ...;   Constant_s::SetIsSound(false);

#include <string_view>

class Constant_s {
 public:
  static constexpr std::string_view kInterstitialAdDelay = "InterstitialAdDelay";
  static constexpr std::string_view kIsSound = "IsSound";
  static constexpr std::string_view kIsMusic = "IsMusic";
  static constexpr std::string_view kIsVibration = "IsVibration";
  static constexpr std::string_view kIsAppFirstInstall = "IsAppFirstInstall";
  static constexpr std::string_view kIsFirstInstall = "IsFirstInstall";
  static constexpr std::string_view kNewGameFlow = "NewGameFlow";
  static constexpr std::string_view kShowAudioAds = "ShowAudioAds";
  static constexpr std::string_view kIsDebugMode = "isDebugMode";

  /// Seconds between interstitials (remote configuration sets it); 40 when never set.
  [[nodiscard]] static int InterstitialAdDelay();
  static void SetInterstitialAdDelay(int seconds);

  // The flags, with their defaults when never set.
  [[nodiscard]] static bool IsSound();  // true
  static void SetIsSound(bool on);
  [[nodiscard]] static bool IsMusic();  // true
  static void SetIsMusic(bool on);
  [[nodiscard]] static bool IsVibration();  // true
  static void SetIsVibration(bool on);
  [[nodiscard]] static bool IsAppFirstInstall();  // true
  static void SetIsAppFirstInstall(bool value);
  [[nodiscard]] static bool IsFirstInstall();  // false
  static void SetIsFirstInstall(bool value);
  [[nodiscard]] static bool NewGameFlow();  // false
  static void SetNewGameFlow(bool on);
  [[nodiscard]] static bool ShowAudioAds();  // false
  static void SetShowAudioAds(bool on);
  [[nodiscard]] static bool isDebugMode();  // true
  static void SetIsDebugMode(bool on);

 private:
  [[nodiscard]] static bool Flag(std::string_view key, bool defaultValue);
  static void SetFlag(std::string_view key, bool value);
};
