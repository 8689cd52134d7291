#pragma once
// Where the robot finds the simulated ads and the consent form: the overlay the simulated services
// draw on, over every scene ("SimulatedAds").

namespace robot::ads {

inline constexpr const char* kConsentForm = "SimulatedAds/Consent";
inline constexpr const char* kConsentButton = "SimulatedAds/Consent/Panel/Consent";
inline constexpr const char* kManageButton = "SimulatedAds/Consent/Panel/Manage";
inline constexpr const char* kRefuseButton = "SimulatedAds/Consent/Panel/Refuse";
inline constexpr const char* kConsentOptions = "SimulatedAds/ConsentOptions";
inline constexpr const char* kConfirmOptions = "SimulatedAds/ConsentOptions/Panel/Confirm";
inline constexpr const char* kInterstitial = "SimulatedAds/Interstitial";
inline constexpr const char* kInterstitialClose = "SimulatedAds/Interstitial/Panel/Close";
inline constexpr const char* kRewarded = "SimulatedAds/Rewarded";
inline constexpr const char* kRewardedClose = "SimulatedAds/Rewarded/Panel/Close";
inline constexpr const char* kRewardedSkip = "SimulatedAds/Rewarded/Panel/Skip";
inline constexpr const char* kAppOpen = "SimulatedAds/AppOpen";
inline constexpr const char* kAppOpenClose = "SimulatedAds/AppOpen/Panel/Close";
inline constexpr const char* kBanner = "SimulatedAds/Banner";
inline constexpr const char* kAudioAd = "SimulatedAds/AudioAd";

/// Frames a player looks at a form or an ad's close button before the tap.
inline constexpr int kReadingFrames = 20;

}  // namespace robot::ads
