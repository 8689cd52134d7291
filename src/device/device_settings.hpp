#pragma once
// The device profile's records: per system version the hardware thresholds under which a device
// counts as weak and what a weak device is (low-end, ad-limited or both), and the four blocks of ad
// switches (every device, low-end, ad-limited, low memory). Filled from content/device_profile.json
// (device_settings_json.hpp); a block the text lacks is absent and never applied.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class DeviceType : std::uint8_t { Android = 0, Ios = 1 };

enum class AndroidOS : std::uint8_t {
  Any = 0,
  Android_5_0 = 1,
  Android_5_1 = 2,
  Android_6_0 = 3,
  Android_7_0 = 4,
  Android_7_1 = 5,
  Android_8_0 = 6,
  Android_8_1 = 7,
  Android_9_0 = 8,
  Android_10 = 9,
  Android_11 = 10,
  Android_12 = 11,
};

enum class IOSOS : std::uint8_t { Any = 0, IOS_11 = 1, IOS_12 = 2, IOS_13 = 3, IOS_14 = 4, IOS_15 = 5, IOS_16 = 6 };

/// What the device becomes when a threshold is crossed.
struct DeviceLowMemorySettings {
  bool lowEndDevice = false;
  bool limitAds = false;
};

struct DeviceHardwareSettings {
  /// Megabytes of system memory at or below which the device is low on memory.
  int threshold_SystemMemory = 2048;
  DeviceLowMemorySettings onLowMemorySettings;
  /// Megabytes of graphics memory at or below which the device is low on graphics memory.
  int threshold_GraphicsMemory = 512;
  DeviceLowMemorySettings onlowGraphicsMemorySettings;
  /// Percent at or below which the battery is low.
  int threshold_BatteryLevel = 0;
  DeviceLowMemorySettings onLowBatterySettings;
};

struct AndroidDevice {
  AndroidOS os = AndroidOS::Any;
  DeviceHardwareSettings deviceHardware;
};

struct IOSDevice {
  IOSOS os = IOSOS::Any;
  DeviceHardwareSettings deviceHardware;
};

/// One block of ad switches.
struct AdsControl {
  int AdDelay = 0;
  int firstAppOpenSession = 0;
  bool showAppOpenAfterEveryAd = false;
  bool banner = false;
  bool adaptiveBanner = false;
  bool native = false;
  bool staticAd = false;
  bool interstitialAd = false;
  bool RewardedAd = false;
  bool RewardedInterstitialAd = false;
  bool MediationAppOpenAd = false;
  bool AdsSdkAppOpenAd = false;

  friend bool operator==(const AdsControl&, const AdsControl&) = default;
};

struct DeviceSettings {
  DeviceType platform = DeviceType::Android;
  std::vector<AndroidDevice> androidSettings;
  std::vector<IOSDevice> iosSettings;
  std::optional<AdsControl> allDevicesSettings;
  std::optional<AdsControl> lowEndDeviceSettings;
  std::optional<AdsControl> limitadsettings;
  std::optional<AdsControl> lowMemorySettings;
};

/// "Android_10", "IOS_15", "Any", "Ios"; the enumerations' names as the text spells them.
[[nodiscard]] std::string_view NameOf(AndroidOS os);
[[nodiscard]] std::string_view NameOf(IOSOS os);
[[nodiscard]] std::string_view NameOf(DeviceType type);
[[nodiscard]] std::optional<AndroidOS> AndroidOSNamed(std::string_view name);
[[nodiscard]] std::optional<IOSOS> IOSOSNamed(std::string_view name);
[[nodiscard]] std::optional<DeviceType> DeviceTypeNamed(std::string_view name);
[[nodiscard]] std::optional<AndroidOS> AndroidOSNumbered(int number);
[[nodiscard]] std::optional<IOSOS> IOSOSNumbered(int number);
[[nodiscard]] std::optional<DeviceType> DeviceTypeNumbered(int number);

/// What the system description holds on a device of that version ("Android OS 10"); empty for Any.
[[nodiscard]] std::string GetAndroidOSName(AndroidOS os);
/// "IOS 15", or "iPadOS 15" when `systemDescription` says iPadOS (in any case); empty for Any.
[[nodiscard]] std::string GetIOSOSName(IOSOS os, std::string_view systemDescription);
