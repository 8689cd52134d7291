/*
 * Converts device settings from JSON text to records and back. ParseDeviceSettings checks the
 * root, then hands the two device lists to ReadDevices and the four ad blocks to ReadBlock, which
 * go down through small readers that return a Problem text instead of logging. A failure travels
 * up to the level that owns the piece, where it is logged once and the entry or block is dropped.
 * DeviceSettingsToJson goes the other way, and its key spellings must match the ones the readers
 * look up.
 */
#include "device/device_settings_json.hpp"

#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/json/json.hpp"
#include "engine/log/log.hpp"

namespace {

using engine::json::Node;
using Json = Node::Json;

/// What is wrong with a piece of the text; empty when it reads.
using Problem = std::string;

// Stands in for a missing battery threshold of an entry; the record's own initial value is 0, so
// ReadHardware has to set this one explicitly.
constexpr int kDefaultBatteryThreshold = 20;

// Writes to `out` only on success, so a missing key leaves the default the caller's record already
// holds and counts as no problem.
Problem ReadInt(const Node& parent, std::string_view key, int& out) {
  const Node value = parent[key];
  if (value.IsNull()) return {};
  if (!value.IsInteger()) return fmt::format("\"{}\" is not a whole number", key);
  // The number is taken as 64 bits and checked before narrowing: with a 32-bit int, 3000000000 is
  // reported as out of range instead of wrapping to a negative threshold.
  const std::int64_t number = value.AsLong();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    return fmt::format("\"{}\" is out of range", key);
  }
  out = static_cast<int>(number);
  return {};
}

// Same contract as ReadInt: a missing key keeps the value in `out`, and a value of another type is
// a problem, not a conversion.
Problem ReadBool(const Node& parent, std::string_view key, bool& out) {
  const Node value = parent[key];
  if (value.IsNull()) return {};
  if (!value.IsBool()) return fmt::format("\"{}\" is not true or false", key);
  out = value.AsBool();
  return {};
}

/// An enumeration written by name or by number.
template <typename Enum, typename ByName, typename ByNumber>
Problem ReadEnum(const Node& parent, std::string_view key, Enum& out, ByName byName, ByNumber byNumber) {
  const Node value = parent[key];
  if (value.IsNull()) return {};
  // Read into a temporary first, so `out` keeps its earlier value on every failing path;
  // ParseDeviceSettings relies on this to stay on Android.
  std::optional<Enum> read;
  if (value.IsString()) {
    read = byName(value.AsString());
    if (!read) return fmt::format("\"{}\" names no known value ('{}')", key, value.AsString());
  } else if (value.IsInteger()) {
    read = byNumber(value.AsInt(-1));
    if (!read) return fmt::format("\"{}\" numbers no known value ({})", key, value.AsLong());
  } else {
    return fmt::format("\"{}\" is neither a name nor a number", key);
  }
  out = *read;
  return {};
}

// Puts its own key in front of a nested problem, so a warning reads like: onLowMemorySettings:
// "limitAds" is not true or false. On failure `out` may be half filled, for instance with
// lowEndDevice set already, so the caller has to discard the record.
Problem ReadReaction(const Node& parent, std::string_view key, DeviceLowMemorySettings& out) {
  const Node value = parent[key];
  if (value.IsNull()) return {};
  if (!value.IsObject()) return fmt::format("\"{}\" is not an object", key);
  if (Problem p = ReadBool(value, "lowEndDevice", out.lowEndDevice); !p.empty()) return fmt::format("{}: {}", key, p);
  if (Problem p = ReadBool(value, "limitAds", out.limitAds); !p.empty()) return fmt::format("{}: {}", key, p);
  return {};
}

// Fills the hardware thresholds of one list entry. An entry without the hardware block is valid
// and keeps the record's defaults, 2048 and 512 megabytes, with reactions that switch nothing on.
Problem ReadHardware(const Node& entry, DeviceHardwareSettings& out) {
  const Node hardware = entry["deviceHardware"];
  if (!hardware.IsNull()) {
    if (!hardware.IsObject()) return "\"deviceHardware\" is not an object";
    // The braced list runs all five reads, left to right, before the loop looks at the first
    // result. The problem returned is therefore the first in this order, though later fields may
    // have been written too.
    for (Problem p : {ReadInt(hardware, "threshold_SystemMemory", out.threshold_SystemMemory),
                      ReadReaction(hardware, "onLowMemorySettings", out.onLowMemorySettings),
                      ReadInt(hardware, "threshold_GraphicsMemory", out.threshold_GraphicsMemory),
                      ReadReaction(hardware, "onlowGraphicsMemorySettings", out.onlowGraphicsMemorySettings),
                      ReadReaction(hardware, "onLowBatterySettings", out.onLowBatterySettings)}) {
      if (!p.empty()) return p;
    }
  }
  // The entry's own battery threshold counts; the hardware block's is ignored.
  out.threshold_BatteryLevel = kDefaultBatteryThreshold;
  // Reads from `entry`, not `hardware`; a missing key leaves the 20 set just above.
  return ReadInt(entry, "threshold_BatteryLevel", out.threshold_BatteryLevel);
}

// Builds one platform's list, keeping the text's order, which matters because the manager applies
// matching entries in sequence. A missing list gives an empty one silently; a value that is not a
// list gives an empty one with a warning.
template <typename Device, typename ByName, typename ByNumber>
std::vector<Device> ReadDevices(const Node& root, std::string_view key, std::string_view source, ByName byName,
                                ByNumber byNumber) {
  std::vector<Device> devices;
  const Node list = root[key];
  if (list.IsNull()) return devices;
  if (!list.IsArray()) {
    engine::Log::Warning("[DeviceSettings] {}: \"{}\" is not a list: no entries read", source, key);
    return devices;
  }
  std::size_t index = 0;
  for (const Node& entry : list) {
    Device device;
    Problem problem;
    if (!entry.IsObject()) {
      problem = "it is not an object";
    } else if (problem = ReadEnum(entry, "os", device.os, byName, byNumber); problem.empty()) {
      // Reached only when the version was read; otherwise `problem` still holds ReadEnum's message
      // and the entry is skipped below.
      problem = ReadHardware(entry, device.deviceHardware);
    }
    if (problem.empty()) {
      devices.push_back(device);
    } else {
      engine::Log::Warning("[DeviceSettings] {}: {}[{}] skipped: {}", source, key, index, problem);
    }
    // Counts skipped entries too, so the index in a warning is the position in the text: if entry
    // 0 is broken, the next one is still called 1.
    ++index;
  }
  return devices;
}

// Returns nothing both for a missing block, silently, and for a broken one, with a warning. One
// bad field drops the whole block, so no half-read set of switches can be applied.
std::optional<AdsControl> ReadBlock(const Node& root, std::string_view key, std::string_view source) {
  const Node block = root[key];
  if (block.IsNull()) return std::nullopt;
  AdsControl out;
  Problem problem;
  if (!block.IsObject()) {
    problem = "it is not an object";
  } else {
    for (const Problem& p :
         {ReadInt(block, "AdDelay", out.AdDelay), ReadInt(block, "firstAppOpenSession", out.firstAppOpenSession),
          ReadBool(block, "showAppOpenAfterEveryAd", out.showAppOpenAfterEveryAd),
          ReadBool(block, "banner", out.banner), ReadBool(block, "adaptiveBanner", out.adaptiveBanner),
          ReadBool(block, "native", out.native), ReadBool(block, "staticAd", out.staticAd),
          ReadBool(block, "interstitialAd", out.interstitialAd), ReadBool(block, "RewardedAd", out.RewardedAd),
          ReadBool(block, "RewardedInterstitialAd", out.RewardedInterstitialAd),
          ReadBool(block, "MediationAppOpenAd", out.MediationAppOpenAd),
          ReadBool(block, "AdsSdkAppOpenAd", out.AdsSdkAppOpenAd)}) {
      if (!p.empty()) {
        problem = p;
        break;
      }
    }
    // Zero is accepted as a delay; the check runs only if every field was read, so an earlier
    // problem keeps its message.
    if (problem.empty() && out.AdDelay < 0) problem = "\"AdDelay\" is negative";
  }
  if (!problem.empty()) {
    engine::Log::Warning("[DeviceSettings] {}: \"{}\" left out: {}", source, key, problem);
    return std::nullopt;
  }
  return out;
}

Json ReactionJson(const DeviceLowMemorySettings& reaction) {
  return Json{{"lowEndDevice", reaction.lowEndDevice}, {"limitAds", reaction.limitAds}};
}

// Leaves out the battery threshold on purpose: DevicesJson writes it on the entry, the only place
// ReadHardware looks for it.
Json HardwareJson(const DeviceHardwareSettings& hardware) {
  return Json{{"threshold_SystemMemory", hardware.threshold_SystemMemory},
              {"onLowMemorySettings", ReactionJson(hardware.onLowMemorySettings)},
              {"threshold_GraphicsMemory", hardware.threshold_GraphicsMemory},
              {"onlowGraphicsMemorySettings", ReactionJson(hardware.onlowGraphicsMemorySettings)},
              {"onLowBatterySettings", ReactionJson(hardware.onLowBatterySettings)}};
}

// Uses the same twelve keys as ReadBlock. A key spelled differently here would read back as
// missing and quietly fall to its default.
Json BlockJson(const AdsControl& block) {
  return Json{{"AdDelay", block.AdDelay},
              {"firstAppOpenSession", block.firstAppOpenSession},
              {"showAppOpenAfterEveryAd", block.showAppOpenAfterEveryAd},
              {"banner", block.banner},
              {"adaptiveBanner", block.adaptiveBanner},
              {"native", block.native},
              {"staticAd", block.staticAd},
              {"interstitialAd", block.interstitialAd},
              {"RewardedAd", block.RewardedAd},
              {"RewardedInterstitialAd", block.RewardedInterstitialAd},
              {"MediationAppOpenAd", block.MediationAppOpenAd},
              {"AdsSdkAppOpenAd", block.AdsSdkAppOpenAd}};
}

template <typename Device>
Json DevicesJson(const std::vector<Device>& devices) {
  Json list = Json::array();
  for (const Device& device : devices) {
    // The version goes out as the name NameOf gives, the form ReadEnum takes through its by-name
    // lookup.
    list.push_back(Json{{"os", std::string(NameOf(device.os))},
                        {"deviceHardware", HardwareJson(device.deviceHardware)},
                        {"threshold_BatteryLevel", device.deviceHardware.threshold_BatteryLevel}});
  }
  return list;
}

}  // namespace

std::optional<DeviceSettings> ParseDeviceSettings(std::string_view text, std::string_view source) {
  std::string error;
  const Node root = Node::Parse(text, &error);
  if (!root.IsObject()) {
    // An empty `error` here means the text parsed but its root is something else, such as a list.
    engine::Log::Warning("[DeviceSettings] {} cannot be read ({}): no device settings applied", source,
                         error.empty() ? "not a JSON object" : error);
    return std::nullopt;
  }
  DeviceSettings settings;
  if (Problem p = ReadEnum(root, "platform", settings.platform, DeviceTypeNamed, DeviceTypeNumbered); !p.empty()) {
    engine::Log::Warning("[DeviceSettings] {}: {}: the platform stays Android", source, p);
  }
  settings.androidSettings =
      ReadDevices<AndroidDevice>(root, "androidSettings", source, AndroidOSNamed, AndroidOSNumbered);
  settings.iosSettings = ReadDevices<IOSDevice>(root, "iosSettings", source, IOSOSNamed, IOSOSNumbered);
  settings.allDevicesSettings = ReadBlock(root, "allDevicesSettings", source);
  settings.lowEndDeviceSettings = ReadBlock(root, "lowEndDeviceSettings", source);
  settings.limitadsettings = ReadBlock(root, "limitadsettings", source);
  settings.lowMemorySettings = ReadBlock(root, "lowMemorySettings", source);
  return settings;
}

std::string DeviceSettingsToJson(const DeviceSettings& settings, bool withAllDevices) {
  Json root{{"platform", std::string(NameOf(settings.platform))},
            {"androidSettings", DevicesJson(settings.androidSettings)},
            {"iosSettings", DevicesJson(settings.iosSettings)}};
  // An absent block is omitted rather than written with defaults: read back, a default block would
  // be present and turn its ad switches off.
  if (withAllDevices && settings.allDevicesSettings)
    root["allDevicesSettings"] = BlockJson(*settings.allDevicesSettings);
  if (settings.lowEndDeviceSettings) root["lowEndDeviceSettings"] = BlockJson(*settings.lowEndDeviceSettings);
  if (settings.limitadsettings) root["limitadsettings"] = BlockJson(*settings.limitadsettings);
  if (settings.lowMemorySettings) root["lowMemorySettings"] = BlockJson(*settings.lowMemorySettings);
  return root.dump(2);
}
