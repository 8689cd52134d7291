/*
 * Matches the running device against the profile and writes the outcome into the process-wide
 * AdConstants. ApplyDeviceSettings parses the text into _adsSettings and calls CheckDevice, which
 * runs the list of the running platform; TestThresholds passes each crossed threshold to
 * SetAdsControl, which sets the low-end and limited flags and copies the matching blocks. If both
 * flags are still clear, the every-device block is applied, and the report is written last. Model
 * and low-memory settings are separate entry points that use the blocks in _adsSettings, so the
 * profile has to be loaded before them.
 */
#include "device/device_settings_manager.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "ads/ad_constants.hpp"
#include "core/services/platform_service_locators.hpp"
#include "device/device_settings_json.hpp"
#include "engine/json/json.hpp"
#include "engine/log/log.hpp"

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Works byte by byte; the lambda takes unsigned char because std::tolower is undefined for
// negative values, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

/// The low-end and limited blocks copy every switch; the every-device block leaves the adaptive
/// banner as it is.
void CopyBlock(const AdsControl& block, bool withAdaptiveBanner) {
  // Plain overwrites, with no merging: whichever block is copied last decides all the values
  // assigned here.
  AdConstants::showBannerAd = block.banner;
  if (withAdaptiveBanner) AdConstants::showAdaptiveBannerAd = block.adaptiveBanner;
  AdConstants::showNativeBannerAd = block.native;
  AdConstants::showStaticAd = block.staticAd;
  AdConstants::showInterstitialAd = block.interstitialAd;
  AdConstants::showRewardedAd = block.RewardedAd;
  AdConstants::showRewardedInterstitialAd = block.RewardedInterstitialAd;
  AdConstants::showMediationAppOpen = block.MediationAppOpenAd;
  AdConstants::adDelay = block.AdDelay;
}

/// A level of 0.2f is 20 %: a float's 0.2 is a hair above 0.20, which must not lift it clear of a
/// threshold of 20.
bool BatteryPercentAtMost(float level, int thresholdPercent) {
  // 0.2f is about 0.200000003, so times 100 it gives about 20.0000003, which a bare comparison
  // with 20 would reject. The slack raises the limit to 20.0001, while 0.21f, about 21, stays
  // above it.
  constexpr double kFloatSlack = 1e-4;
  return static_cast<double>(level) * 100.0 <= thresholdPercent + kFloatSlack;
}

// Fallback for ApplyDeviceModelSettings when its list cannot be read. Letter case does not matter
// here, since entries are lowered before comparing.
const std::vector<std::string>& DefaultLowEndModels() {
  static const std::vector<std::string> models{"Vivo 2007", "OPPO CPH1853"};
  return models;
}

}  // namespace

void DeviceSettingsManager::ApplyDeviceSettings() {
  // If parsing fails below, _adsSettings is left holding the template, but nothing is matched or
  // applied from it.
  _adsSettings = adsSettingsTemplate;
  // The template is turned into text and read back, so it passes the same checks as a written
  // profile. The text stays in the field, so a later run reads it instead of the template.
  if (deviceSettingsJson.empty()) deviceSettingsJson = DeviceSettingsToJson(adsSettingsTemplate);
  std::optional<DeviceSettings> read = ParseDeviceSettings(deviceSettingsJson, "the device profile");
  if (!read) return;  // the launch values stay, and there is nothing to report
  _adsSettings = std::move(*read);
  CheckDevice();
}

void DeviceSettingsManager::CheckDevice() {
  const platform::DeviceFacts& facts = Korb::DeviceFactSources::Get();
  // The platform named in the profile gives way to the one actually running, which alone picks the
  // list to match.
  _adsSettings.platform = runningPlatform;
  currentAndroidDevice.reset();
  currentIosDevice.reset();
  if (runningPlatform == DeviceType::Ios) {
    CheckIos(facts);
  } else {
    CheckAndroid(facts);
  }
  // Tests the process-wide flags, not this run's matches: a flag set earlier, for example by
  // ApplyDeviceModelSettings, also keeps the every-device block out.
  if (!AdConstants::isLowEndDevice && !AdConstants::limitAds) ApplyAllAdsSettings();
  ShowReadOnlyProperties();
}

// Goes through the list twice: first the entries whose version name occurs in the system
// description, then the any-version ones if no threshold was crossed. Crossing a threshold counts
// even if its reaction has both switches off. With several matches, currentAndroidDevice ends as
// the last one.
void DeviceSettingsManager::CheckAndroid(const platform::DeviceFacts& facts) {
  const std::string description = facts.SystemDescription();
  bool fired = false;
  for (const AndroidDevice& entry : _adsSettings.androidSettings) {
    const std::string name = GetAndroidOSName(entry.os);
    // The empty name of an any-version entry has to be refused explicitly, because searching for
    // an empty string succeeds in every description.
    if (name.empty() || description.find(name) == std::string::npos) continue;
    engine::Log::Info("========== {} Detected =============", name);
    currentAndroidDevice = entry;
    // TestThresholds stands left of the || so that it runs for every matching entry; the other way
    // round, one hit would short-circuit the rest.
    fired = TestThresholds(entry.deviceHardware, name, false, facts) || fired;
  }
  // A device matched by its version whose thresholds it clears still meets the any-version entries.
  if (fired) return;
  for (const AndroidDevice& entry : _adsSettings.androidSettings) {
    if (entry.os != AndroidOS::Any) continue;
    currentAndroidDevice = entry;
    TestThresholds(entry.deviceHardware, std::string(NameOf(AndroidOS::Any)), false, facts);
  }
}

// Unlike the Android list, this is a single pass in list order: any-version entries are tested
// where they stand, even after a versioned entry has fired.
void DeviceSettingsManager::CheckIos(const platform::DeviceFacts& facts) {
  const std::string description = Lower(facts.SystemDescription());
  for (const IOSDevice& entry : _adsSettings.iosSettings) {
    const bool any = entry.os == IOSOS::Any;
    const std::string name = any ? std::string(NameOf(IOSOS::Any)) : GetIOSOSName(entry.os, description);
    if (!any && description.find(Lower(name)) == std::string::npos) continue;
    engine::Log::Info("========== {} Detected =============", name);
    engine::Log::Info("========== {} Detected 2 =============", name);
    currentIosDevice = entry;
    TestThresholds(entry.deviceHardware, name, true, facts);
  }
}

bool DeviceSettingsManager::TestThresholds(const DeviceHardwareSettings& hardware, const std::string& name,
                                           bool strictlyBelow, const platform::DeviceFacts& facts) {
  // Settles the exact-match case for both memory tests: 2048 megabytes against a threshold of 2048
  // is low for Android and not for iOS. The battery test below does not use it.
  const auto low = [strictlyBelow](int value, int threshold) {
    return strictlyBelow ? value < threshold : value <= threshold;
  };
  // The three tests are independent, so one entry can fire several reactions, and their flags add
  // up through SetAdsControl.
  bool fired = false;
  if (const std::optional<int> memory = facts.SystemMemoryMegabytes();
      memory && low(*memory, hardware.threshold_SystemMemory)) {
    engine::Log::Info("========== {} Has low Ram than threshold =============", name);
    SetAdsControl(hardware.onLowMemorySettings);
    fired = true;
  }
  if (const std::optional<int> graphics = facts.GraphicsMemoryMegabytes();
      graphics && low(*graphics, hardware.threshold_GraphicsMemory)) {
    engine::Log::Info("========== {} Has low Graphics than threshold =============", name);
    SetAdsControl(hardware.onlowGraphicsMemorySettings);
    fired = true;
  }
  if (const std::optional<float> battery = facts.BatteryLevel();
      battery && BatteryPercentAtMost(*battery, hardware.threshold_BatteryLevel)) {
    engine::Log::Info("========== {} Has low Battery than threshold =============", name);
    SetAdsControl(hardware.onLowBatterySettings);
    fired = true;
  }
  return fired;
}

// Only ever raises the flags, then acts on the flags rather than on `reaction`. A limited-ads
// reaction on a device already marked low-end therefore copies the low-end block again before the
// limited one.
void DeviceSettingsManager::SetAdsControl(const DeviceLowMemorySettings& reaction) {
  if (reaction.lowEndDevice) AdConstants::isLowEndDevice = true;
  if (reaction.limitAds) AdConstants::limitAds = true;
  if (AdConstants::isLowEndDevice) {
    engine::Log::Info("========== Applying Low End Settings =============");
    if (_adsSettings.lowEndDeviceSettings) {
      CopyBlock(*_adsSettings.lowEndDeviceSettings, true);
    } else {
      // The flag stays set even without a block, so CheckDevice will not fall back to the
      // every-device block.
      engine::Log::Warning("[DeviceSettings] The profile has no low-end block: the ad settings stay");
    }
  }
  // Has to come after the low-end copy so that the limited block wins: with delays of 60 in the
  // low-end block and 90 in the limited one, a device that is both ends at 90.
  if (AdConstants::limitAds) {
    engine::Log::Info("========== Applying limit Ads Settings =============");
    if (_adsSettings.limitadsettings) {
      CopyBlock(*_adsSettings.limitadsettings, true);
    } else {
      engine::Log::Warning("[DeviceSettings] The profile has no limited-ads block: the ad settings stay");
    }
  }
}

void DeviceSettingsManager::ApplyAllAdsSettings() {
  if (!_adsSettings.allDevicesSettings) {
    engine::Log::Warning("[DeviceSettings] The profile has no every-device block: the launch's ad settings stay");
    return;
  }
  engine::Log::Info("applying all settings");
  CopyBlock(*_adsSettings.allDevicesSettings, false);
  engine::Log::Info("applied all settings");
}

void DeviceSettingsManager::ApplyDeviceModelSettings(const std::string& json) {
  const engine::json::Node root = engine::json::Node::Parse(json);
  lowendDevices.clear();
  if (root.IsObject() && root["Devices"].IsArray()) {
    for (const engine::json::Node& model : root["Devices"]) {
      // Empty names are dropped because an empty string is found in any model and would mark every
      // device low-end. A valid but empty list stays empty; the default list is not used then.
      if (model.IsString() && !model.AsString().empty()) lowendDevices.push_back(model.AsString());
    }
  } else {
    engine::Log::Warning("[DeviceSettings] The low-end model list cannot be read: the default list is used");
    lowendDevices = DefaultLowEndModels();
  }
  const platform::DeviceFacts& facts = Korb::DeviceFactSources::Get();
  const std::string model = facts.Model();
  engine::Log::Info("========== Current Device: {}{} =============", model, json);
  // On iOS the names are looked for in the system description, elsewhere in the model; both sides
  // are lowered, so case is ignored.
  const std::string compared = Lower(runningPlatform == DeviceType::Ios ? facts.SystemDescription() : model);
  for (const std::string& entry : lowendDevices) {
    if (compared.find(Lower(entry)) == std::string::npos) continue;
    engine::Log::Info("========== {} Falls in low End Devices =============", model);
    SetAdsControl({.lowEndDevice = true, .limitAds = false});
    // One match is enough, since another would only copy the same blocks again.
    return;
  }
}

// Overwrites the current switches without touching the low-end or limited flags; without the
// block, even LowMemoryAdsSettings stays as it was.
void DeviceSettingsManager::ApplyLowMemorySettings() {
  if (!_adsSettings.lowMemorySettings) return;
  engine::Log::Info("========== Applying Low Memory Ads Settings =============");
  LowMemoryAdsSettings = true;
  CopyBlock(*_adsSettings.lowMemorySettings, true);
}

void DeviceSettingsManager::GetJsonText(const std::string& text) {
  std::optional<DeviceSettings> read = ParseDeviceSettings(text, "the device profile");
  // Text that cannot be read leaves the settings loaded before in place.
  if (!read) return;
  read->allDevicesSettings.reset();
  _adsSettings = std::move(*read);
  // Guards the access to the first entry, as the list may be empty, either in the text or because
  // its entries were skipped.
  const std::string_view first =
      _adsSettings.androidSettings.empty() ? std::string_view("none") : NameOf(_adsSettings.androidSettings[0].os);
  engine::Log::Info("Device settings are: {}", first);
}

std::string DeviceSettingsManager::SaveJson(const DeviceSettings& settings) {
  std::string text = DeviceSettingsToJson(settings, false);
  engine::Log::Info("Json String: {}\n ============= Json Ends here ==============", text);
  return text;
}

// Reads AdConstants directly, so it shows the state at the moment of the call; only the low-memory
// flag belongs to the object and must be passed in. The arguments must keep the order of the
// placeholders.
std::string DeviceSettingsManager::ReportText(bool lowMemoryAds) {
  return fmt::format(
      "<================ Current Ads Settings ================>\n"
      "Is Low End: {}\nIs Limit Ads: {}\nIs Low Memory Ads: {}\nShow Banner Ads: {}\nshow Native Banner Ad: {}\n"
      "Show Static Ad: {}\nShow Interstitial Ad: {}\nShow Rewarded Ad: {}\nShow Rewarded Interstitial Ad: {}\n"
      "Show App Open Ad: {}\n<================ End ================>",
      TrueFalse(AdConstants::isLowEndDevice), TrueFalse(AdConstants::limitAds), TrueFalse(lowMemoryAds),
      TrueFalse(AdConstants::showBannerAd), TrueFalse(AdConstants::showNativeBannerAd),
      TrueFalse(AdConstants::showStaticAd), TrueFalse(AdConstants::showInterstitialAd),
      TrueFalse(AdConstants::showRewardedAd), TrueFalse(AdConstants::showRewardedInterstitialAd),
      TrueFalse(AdConstants::showMediationAppOpen));
}

// Takes copies of AdConstants for inspection. Changing these fields does not affect the ads, and
// later changes to AdConstants show up here only when this runs again.
void DeviceSettingsManager::ShowReadOnlyProperties() {
  lowEndDeviceSettings = AdConstants::isLowEndDevice;
  LimitAdsDeviceSettings = AdConstants::limitAds;
  ShowBanner = AdConstants::showBannerAd;
  ShowNativeBanner = AdConstants::showNativeBannerAd;
  ShowStatic = AdConstants::showStaticAd;
  ShowInterstitial = AdConstants::showInterstitialAd;
  ShowRewarded = AdConstants::showRewardedAd;
  ShowRewardedInterstitial = AdConstants::showRewardedInterstitialAd;
  showAppOpenAd = AdConstants::showMediationAppOpen;
  showProperity = true;
  engine::Log::Info("{}", ReportText(LowMemoryAdsSettings));
  // The interval is what the player notices; say it beside the switches.
  engine::Log::Info("[DeviceSettings] Seconds between interstitials: {}", AdConstants::adDelay);
}
