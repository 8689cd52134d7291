/*
 * Feeds made-up device facts and a JSON profile to the settings manager and checks the ad state
 * that results. The manager reads the profile, matches the system text against the entries of the
 * running platform, compares memory, graphics memory and battery with their thresholds, and then
 * copies one block of ad settings into AdConstants. That state is static and outlives a test, so
 * the fixture resets it before and after each one. Facts, platform and profile have to be set
 * before the apply call, and the log capture has to exist by then to see its lines.
 */
#include "device/device_settings_manager.hpp"

#include <gtest/gtest.h>

#include <string>

#include "ads/ad_constants.hpp"
#include "core/services/platform_service_locators.hpp"
#include "device/device_feature.hpp"
#include "device/device_settings_json.hpp"
#include "device/fixed_device_facts.hpp"
#include "engine/data/text_file.hpp"
#include "support/log_capture.hpp"

namespace {

using device_test::FixedDeviceFacts;
using testing_support::LogCapture;

// Android 10 phones are weak at 2 GB, 256 MB of graphics memory or a battery at 20 %; Android 11
// ones only at 8 GB (never matched here); any version at 3 GB or a battery at 5 %.
constexpr const char* kProfile = R"({
  "platform": "Android",
  "androidSettings": [
    {"os": "Android_10", "threshold_BatteryLevel": 20,
     "deviceHardware": {"threshold_SystemMemory": 2048, "onLowMemorySettings": {"lowEndDevice": true},
                        "threshold_GraphicsMemory": 256, "onlowGraphicsMemorySettings": {"lowEndDevice": true},
                        "threshold_BatteryLevel": 99, "onLowBatterySettings": {"limitAds": true}}},
    {"os": "Android_11",
     "deviceHardware": {"threshold_SystemMemory": 8192, "onLowMemorySettings": {"lowEndDevice": true}}},
    {"os": 0, "threshold_BatteryLevel": 5,
     "deviceHardware": {"threshold_SystemMemory": 3072, "onLowMemorySettings": {"limitAds": true},
                        "threshold_GraphicsMemory": 0}}
  ],
  "iosSettings": [
    {"os": "IOS_15", "deviceHardware": {"threshold_SystemMemory": 2048, "onLowMemorySettings": {"lowEndDevice": true},
                                        "threshold_GraphicsMemory": 0}, "threshold_BatteryLevel": 0}
  ],
  "allDevicesSettings": {"AdDelay": 30, "banner": true, "adaptiveBanner": false, "native": true, "staticAd": true,
                         "interstitialAd": true, "RewardedAd": true, "RewardedInterstitialAd": true,
                         "MediationAppOpenAd": true},
  "lowEndDeviceSettings": {"AdDelay": 60, "banner": true, "interstitialAd": true, "RewardedAd": true},
  "limitadsettings": {"AdDelay": 90, "banner": false, "interstitialAd": true, "RewardedAd": false},
  "lowMemorySettings": {"AdDelay": 45, "banner": true}
})";

// Puts the fixed facts in the place of the real device and gives the manager kProfile. Tests go on
// changing facts_ after it has been provided, and the manager sees the new values when it applies
// the settings.
class DeviceProfileTest : public testing::Test {
 protected:
  DeviceProfileTest() {
    AdConstants::ResetForLaunch();
    registration_.Provide(facts_);
    manager_.deviceSettingsJson = kProfile;
  }
  // Without this the flags and the delay of the last test would still be set for whatever runs
  // next in the same process.
  ~DeviceProfileTest() override { AdConstants::ResetForLaunch(); }

  FixedDeviceFacts facts_;
  DeviceSettingsManager manager_;

 private:
  // Declared after facts_, so it is destroyed first and the registration ends while the facts it
  // was given still exist.
  Korb::DeviceFactsRegistration registration_;
};

// One device and the ad state it should end with. An empty optional is a fact the device cannot
// tell. The battery is a fraction from 0 to 1 while the profile's thresholds are in percent, so
// 0.2 meets a threshold of 20.
struct DeviceCase {
  const char* what;
  // Chooses between the profile's Android and iOS lists; the desktop case goes through the Android
  // one too.
  DeviceType platform;
  const char* system;
  std::optional<int> memoryMb;
  std::optional<int> graphicsMb;
  std::optional<float> battery;
  bool lowEnd;
  bool limited;
  // Tells which block was applied, as each has its own delay in kProfile: 30 for every device, 60
  // for low-end, 90 for limited.
  int adDelay;
};

class DeviceMatching : public DeviceProfileTest, public testing::WithParamInterface<DeviceCase> {};

// The facts are set first, because applying the settings is what reads them. Having no warnings
// matters as well: kProfile must be read in full, or a skipped entry could give the expected state
// by accident.
TEST_P(DeviceMatching, SetsTheAdStateTheDeviceEarns) {
  const DeviceCase& c = GetParam();
  facts_.system = c.system;
  facts_.memoryMb = c.memoryMb;
  facts_.graphicsMb = c.graphicsMb;
  facts_.battery = c.battery;
  manager_.runningPlatform = c.platform;
  LogCapture log;

  manager_.ApplyDeviceSettings();

  EXPECT_EQ(AdConstants::isLowEndDevice, c.lowEnd);
  EXPECT_EQ(AdConstants::limitAds, c.limited);
  EXPECT_EQ(AdConstants::adDelay, c.adDelay);
  // The every-device block is applied only to a device that is neither.
  EXPECT_EQ(log.Contains("applied all settings"), !c.lowEnd && !c.limited);
  EXPECT_TRUE(manager_.showProperity);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

// The entry for the device's own version goes first, and the any-version one decides only when
// that crossed no threshold. With 2048 MB Android 10 is low-end by its own entry and not limited,
// although 2048 is also under the 3072 of the any-version entry. With 3000 MB it is clear of 2048,
// so the any-version entry limits its ads and the delay is 90. With 3500 MB it is clear of both
// and gets 30; the 8192 of Android 11 would have caught it. Android counts a value equal to the
// threshold as low, iOS does not: 2048 passes there and 2047 is low.
INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceMatching,
    testing::Values(DeviceCase{"memory exactly at the threshold is low", DeviceType::Android, "Android OS 10 / API-29",
                               2048, 4096, 0.9f, true, false, 60},
                    DeviceCase{"a battery at exactly 20 % is low", DeviceType::Android, "Android OS 10", 4096, 4096,
                               0.2f, false, true, 90},
                    DeviceCase{"low on memory and battery: the limited block wins", DeviceType::Android,
                               "Android OS 10", 1024, 4096, 0.1f, true, true, 90},
                    DeviceCase{"graphics memory at the threshold is low", DeviceType::Android, "Android OS 10", 4096,
                               256, 0.9f, true, false, 60},
                    DeviceCase{"matched by version but clear of it: the any-version entry decides", DeviceType::Android,
                               "Android OS 10", 3000, 4096, 0.9f, false, true, 90},
                    DeviceCase{"Android 11's entry does not match Android 10", DeviceType::Android, "Android OS 10",
                               3500, 4096, 0.9f, false, false, 30},
                    DeviceCase{"a desktop without a battery is a strong device", DeviceType::Android,
                               "Debian GNU/Linux 12 (bookworm); Linux 6.1.0 x86_64", 16000, std::nullopt, std::nullopt,
                               false, false, 30},
                    DeviceCase{"facts it cannot tell cross no threshold", DeviceType::Android, "Android OS 10",
                               std::nullopt, std::nullopt, std::nullopt, false, false, 30},
                    DeviceCase{"iOS is low only strictly below", DeviceType::Ios, "iPadOS 15.4", 2048, 4096, 0.5f,
                               false, false, 30},
                    DeviceCase{"iOS below its threshold", DeviceType::Ios, "iPadOS 15.4", 2047, 4096, 0.5f, true, false,
                               60}),
    [](const testing::TestParamInfo<DeviceCase>& param) { return "case" + std::to_string(param.index); });

TEST_F(DeviceProfileTest, ReportsTheSettingsInTwelveLines) {
  facts_.system = "Android OS 10";
  facts_.memoryMb = 1024;
  facts_.battery = 0.9f;
  LogCapture log;
  manager_.ApplyDeviceSettings();

  EXPECT_TRUE(log.Contains("========== Android OS 10 Detected ============="));
  EXPECT_TRUE(log.Contains("========== Android OS 10 Has low Ram than threshold ============="));
  EXPECT_TRUE(log.Contains("========== Applying Low End Settings ============="));
  // The twelve lines are compared as one text, so their order and wording are fixed. The low-end
  // block of kProfile names only the banner, interstitial and rewarded switches; the four printed
  // switches it leaves out are reported as False.
  EXPECT_TRUE(
      log.Contains("<================ Current Ads Settings ================>\n"
                   "Is Low End: True\nIs Limit Ads: False\nIs Low Memory Ads: False\nShow Banner Ads: True\n"
                   "show Native Banner Ad: False\nShow Static Ad: False\nShow Interstitial Ad: True\n"
                   "Show Rewarded Ad: True\nShow Rewarded Interstitial Ad: False\nShow App Open Ad: False\n"
                   "<================ End ================>"));
  // The low-end block copies the adaptive banner too; the every-device block leaves it alone.
  EXPECT_FALSE(AdConstants::showAdaptiveBannerAd);
}

// The text breaks off after its first member. With a readable profile 512 MB would make this a
// low-end device, so the clear flag shows that no matching took place. The delay of 30 would not
// show it alone, since the every-device block has the same value. showProperity stays false
// because no settings were applied.
TEST_F(DeviceProfileTest, AnUnreadableProfileKeepsTheLaunchValuesAndReportsNothing) {
  facts_.system = "Android OS 10";
  facts_.memoryMb = 512;
  manager_.deviceSettingsJson = "{\"platform\": \"Android\", ";
  LogCapture log;
  manager_.ApplyDeviceSettings();

  EXPECT_EQ(AdConstants::adDelay, 30);
  EXPECT_TRUE(AdConstants::showRewardedAd);
  EXPECT_FALSE(AdConstants::isLowEndDevice);
  EXPECT_FALSE(manager_.showProperity);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

// The five warnings are one for the platform, three for the entries and one for the limited block;
// the blocks that are simply absent add none. The number in a message is the entry's position in
// the text, not among those kept. An unknown platform does not stop the Android list from being
// used: 1024 MB is under the 2048 of the one good entry, and the low-end block's delay of 75
// follows.
TEST_F(DeviceProfileTest, ABrokenEntryOrBlockCostsOnlyItselfWithOneLineEach) {
  facts_.system = "Android OS 10";
  facts_.memoryMb = 1024;
  facts_.battery = 0.9f;
  // An unknown version, a threshold as text, a reaction's flag as a number, an unknown platform, and
  // a block with a mistyped switch; the good Android 10 entry and the low-end block still apply.
  manager_.deviceSettingsJson = R"({
    "platform": "Windows",
    "androidSettings": [
      {"os": "Android_13", "deviceHardware": {"threshold_SystemMemory": 9999}},
      {"os": "Any", "deviceHardware": {"threshold_SystemMemory": "lots"}},
      {"os": "Android_9_0", "deviceHardware": {"onLowMemorySettings": {"limitAds": 1}}},
      {"os": "Android_10", "deviceHardware": {"threshold_SystemMemory": 2048,
                                              "onLowMemorySettings": {"lowEndDevice": true}}}
    ],
    "lowEndDeviceSettings": {"AdDelay": 75, "RewardedAd": true},
    "limitadsettings": {"AdDelay": 90, "banner": "yes"}
  })";
  LogCapture log;
  manager_.ApplyDeviceSettings();

  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "androidSettings[0] skipped: \"os\" names no known value"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "androidSettings[1] skipped"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "androidSettings[2] skipped"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"limitadsettings\" left out"));
  ASSERT_EQ(manager_._adsSettings.androidSettings.size(), 1u);
  EXPECT_TRUE(AdConstants::isLowEndDevice);
  EXPECT_EQ(AdConstants::adDelay, 75);
  EXPECT_TRUE(manager_.showProperity);
}

// The delay shows which block was applied last: 30, then 60, then 45. The model matches although
// its case differs and it has more text after the listed name. The low-memory block then replaces
// the low-end delay.
TEST_F(DeviceProfileTest, TheModelListAndTheLowMemoryBlock) {
  manager_.ApplyDeviceSettings();  // a strong device (no facts): the every-device block
  ASSERT_EQ(AdConstants::adDelay, 30);
  facts_.model = "oppo cph1853 (global)";
  manager_.ApplyDeviceModelSettings(R"({"Devices": ["Vivo 2007", "OPPO CPH1853"]})");
  EXPECT_TRUE(AdConstants::isLowEndDevice);
  EXPECT_EQ(AdConstants::adDelay, 60);

  manager_.ApplyLowMemorySettings();
  EXPECT_TRUE(manager_.LowMemoryAdsSettings);
  EXPECT_EQ(AdConstants::adDelay, 45);
}

// Comparing the two texts shows that nothing changes after the first reading, but a value lost in
// that reading would be missing from both. The fields are therefore checked one by one as well,
// among them the numeric "os": 0, which reads as Any, and a switch left out of its block, which
// reads as false.
TEST_F(DeviceProfileTest, TheTextFormReadsBackAsItWasWritten) {
  const std::optional<DeviceSettings> first = ParseDeviceSettings(kProfile, "test");
  ASSERT_TRUE(first);
  const std::optional<DeviceSettings> again = ParseDeviceSettings(DeviceSettingsToJson(*first), "again");
  ASSERT_TRUE(again);
  EXPECT_EQ(DeviceSettingsToJson(*again), DeviceSettingsToJson(*first));
  ASSERT_EQ(again->androidSettings.size(), 3u);
  EXPECT_EQ(again->androidSettings[0].deviceHardware.threshold_BatteryLevel, 20);  // the entry's, not 99
  EXPECT_EQ(again->androidSettings[1].deviceHardware.threshold_BatteryLevel, 20);  // the default once read
  EXPECT_EQ(again->androidSettings[2].os, AndroidOS::Any);
  EXPECT_FALSE(again->lowMemorySettings->adaptiveBanner);
}

// Reads the real profile from the content folder, so an edit to that file can fail this test. Only
// the outcome is fixed, not the file's numbers: a weak device must wait longer than 30, however
// much longer.
TEST_F(DeviceProfileTest, TheShippedProfileReadsCleanAndTellsWeakFromStrong) {
  std::string text;
  ASSERT_TRUE(engine::ReadTextFile(std::filesystem::path(LUMORA_CONTENT_DIR) / device::kDeviceProfileName, text));
  manager_.deviceSettingsJson = text;
  LogCapture log;
  facts_.system = "Debian GNU/Linux 12 (bookworm)";
  facts_.memoryMb = 8000;
  manager_.ApplyDeviceSettings();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  EXPECT_FALSE(AdConstants::isLowEndDevice || AdConstants::limitAds);

  // The first half has already applied its settings; starting again from the launch values means
  // that the flags below come from the weak device alone.
  AdConstants::ResetForLaunch();
  facts_.system = "Android OS 10";
  facts_.memoryMb = 1024;
  facts_.battery = 0.1f;
  manager_.ApplyDeviceSettings();
  EXPECT_TRUE(AdConstants::isLowEndDevice);
  EXPECT_TRUE(AdConstants::limitAds);
  EXPECT_GT(AdConstants::adDelay, 30);
}

}  // namespace
