#pragma once
// The device profile's text form (content/device_profile.json):
//
//   {"platform": "Android",
//    "androidSettings": [{"os": "Android_10", "threshold_BatteryLevel": 20,
//                         "deviceHardware": {"threshold_SystemMemory": 2048,
//                                            "onLowMemorySettings": {"lowEndDevice": true, "limitAds": false},
//                                            "threshold_GraphicsMemory": 512, "onlowGraphicsMemorySettings": {...},
//                                            "onLowBatterySettings": {...}}}],
//    "iosSettings": [...],
//    "allDevicesSettings": {"AdDelay": 30, "banner": true, ...}, "lowEndDeviceSettings": {...},
//    "limitadsettings": {...}, "lowMemorySettings": {...}}
//
// Enumerations are written by name ("Android_10") or by number (9). A key that is missing takes the
// record's default; an entry's battery threshold is its own "threshold_BatteryLevel" (20 when
// missing), never the one inside its hardware block.
//
// A broken piece costs only itself: an entry with an unknown version name or a value of the wrong
// type is skipped, a block with one is left out (and so never applied), an unknown platform keeps
// Android; each is one warning line naming what was skipped and why. Text that is not a JSON object
// cannot be read at all.

#include <optional>
#include <string>
#include <string_view>

#include "device/device_settings.hpp"

/// The settings in `text`, or nothing (with one warning) when it is not a JSON object. `source`
/// names the text in warnings.
[[nodiscard]] std::optional<DeviceSettings> ParseDeviceSettings(std::string_view text, std::string_view source);

/// The text form of `settings`, enumerations by name. `withAllDevices` false leaves out
/// "allDevicesSettings" (the manager's authoring form).
[[nodiscard]] std::string DeviceSettingsToJson(const DeviceSettings& settings, bool withAllDevices = true);
