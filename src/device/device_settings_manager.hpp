#pragma once
// The device profile: once per launch, inside the mediation wrapper's start-up and before the
// service starts, it matches the running device (its system, memory, graphics memory and battery,
// from the platform's device facts) against the profile text, sets the process-wide ad state of
// AdConstants and writes the settings report to the log. It sits on the wrapper's object, which
// runs it (ads::DeviceProfileStep).
//
// Matching, for the Android list (what the game ships for, and what a desktop stands in for): each
// entry whose version name ("Android OS 10") the system description contains is the current
// device, and each of its thresholds the device is at or below fires that threshold's reaction
// (low-end, limited ads, or both). When no reaction fired, the entries for any version are tried the
// same way. A reaction applies the low-end block, then the limited-ads block (so a device that is
// both ends with the limited one); a device that is neither gets the every-device block. Once set,
// low-end and limited stay set for the launch; the next launch judges the device afresh.
//
// A fact the device cannot tell (memory, battery) crosses no threshold: a desktop without a battery
// is not a phone with a flat one.

#include <optional>
#include <string>
#include <vector>

#include "ads/device_profile_step.hpp"
#include "device/device_settings.hpp"
#include "engine/core/component.hpp"

namespace platform {
class DeviceFacts;
}

class DeviceSettingsManager final : public engine::Component, public ads::DeviceProfileStep {
 public:
  /// The record used when the text is empty (the scene's template).
  DeviceSettings adsSettingsTemplate;
  /// The profile text (scene configuration: content/device_profile.json).
  std::string deviceSettingsJson;
  /// The platform whose list is matched; a desktop matches the Android list.
  DeviceType runningPlatform = DeviceType::Android;

  // What the last run matched and applied, for inspection and tests.
  DeviceSettings _adsSettings;
  std::optional<AndroidDevice> currentAndroidDevice;
  std::optional<IOSDevice> currentIosDevice;
  std::vector<std::string> lowendDevices;
  bool lowEndDeviceSettings = false;
  bool LimitAdsDeviceSettings = false;
  bool LowMemoryAdsSettings = false;
  bool ShowBanner = false;
  bool ShowNativeBanner = false;
  bool ShowStatic = false;
  bool ShowInterstitial = false;
  bool ShowRewarded = false;
  bool ShowRewardedInterstitial = false;
  bool showAppOpenAd = false;
  /// The settings report has been written.
  bool showProperity = false;

  /// The whole start-up: read the text (or the template), match the device, report.
  void ApplyDeviceSettings() override;
  /// Matches the device against _adsSettings and applies what it finds, then reports.
  void CheckDevice();
  /// Applies one threshold's reaction.
  void SetAdsControl(const DeviceLowMemorySettings& reaction);
  /// A list of low-end models ({"Devices": [...]}): a device whose model contains one is low-end.
  void ApplyDeviceModelSettings(const std::string& json);
  /// Applies the low-memory block, when the profile has one.
  void ApplyLowMemorySettings();
  /// Loads `text` into _adsSettings without its every-device block and without matching.
  void GetJsonText(const std::string& text);
  /// The text form of `settings` without its every-device block (logged too).
  [[nodiscard]] static std::string SaveJson(const DeviceSettings& settings);

  /// The twelve lines of the report, as logged.
  [[nodiscard]] static std::string ReportText(bool lowMemoryAds);

 private:
  /// The three threshold tests of one entry; true when any fired.
  bool TestThresholds(const DeviceHardwareSettings& hardware, const std::string& name, bool strictlyBelow,
                      const platform::DeviceFacts& facts);
  void CheckAndroid(const platform::DeviceFacts& facts);
  void CheckIos(const platform::DeviceFacts& facts);
  void ApplyAllAdsSettings();
  void ShowReadOnlyProperties();
};
