/*
 * Puts typed getters and setters over the engine's preferences store. The boolean pairs go through
 * Flag and SetFlag, which hold the conversion between bool and integer, while the ad delay uses
 * the store directly. Nothing is cached here, so each getter asks the store again.
 */
#include "core/settings/constant_s.hpp"

#include "engine/prefs/preferences.hpp"

// The default takes the same integer form as a stored value, so one test serves both: a stored 2
// or -1 reads true, 0 reads false.
bool Constant_s::Flag(std::string_view key, bool defaultValue) {
  return engine::Preferences::GetInt(key, defaultValue ? 1 : 0) != 0;
}

void Constant_s::SetFlag(std::string_view key, bool value) { engine::Preferences::SetInt(key, value ? 1 : 0); }

int Constant_s::InterstitialAdDelay() { return engine::Preferences::GetInt(kInterstitialAdDelay, 40); }
void Constant_s::SetInterstitialAdDelay(int seconds) { engine::Preferences::SetInt(kInterstitialAdDelay, seconds); }

bool Constant_s::IsSound() { return Flag(kIsSound, true); }
void Constant_s::SetIsSound(bool on) { SetFlag(kIsSound, on); }
bool Constant_s::IsMusic() { return Flag(kIsMusic, true); }
void Constant_s::SetIsMusic(bool on) { SetFlag(kIsMusic, on); }
bool Constant_s::IsVibration() { return Flag(kIsVibration, true); }
void Constant_s::SetIsVibration(bool on) { SetFlag(kIsVibration, on); }
// Separate key from IsFirstInstall, with the opposite default; setting one leaves the other
// unchanged.
bool Constant_s::IsAppFirstInstall() { return Flag(kIsAppFirstInstall, true); }
void Constant_s::SetIsAppFirstInstall(bool value) { SetFlag(kIsAppFirstInstall, value); }
bool Constant_s::IsFirstInstall() { return Flag(kIsFirstInstall, false); }
void Constant_s::SetIsFirstInstall(bool value) { SetFlag(kIsFirstInstall, value); }
bool Constant_s::NewGameFlow() { return Flag(kNewGameFlow, false); }
void Constant_s::SetNewGameFlow(bool on) { SetFlag(kNewGameFlow, on); }
bool Constant_s::ShowAudioAds() { return Flag(kShowAudioAds, false); }
void Constant_s::SetShowAudioAds(bool on) { SetFlag(kShowAudioAds, on); }
bool Constant_s::isDebugMode() { return Flag(kIsDebugMode, true); }
void Constant_s::SetIsDebugMode(bool on) { SetFlag(kIsDebugMode, on); }
