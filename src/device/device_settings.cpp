/*
 * Translates the device enums to and from text and numbers. One table per enum serves three
 * lookups: Find for value to name, Named for name to value, and Numbered for position to value.
 * The NameOf, Named and Numbered functions below only pick the table. The longer display names are
 * built separately, by GetAndroidOSName and GetIOSOSName.
 */
#include "device/device_settings.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/log/log.hpp"

namespace {

// The order matters, because Numbered takes a number as a position: 3 gives Android_6_0. An entry
// put in the middle shifts the numbers after it, and the array's count has to grow with the list.
constexpr std::array<std::pair<AndroidOS, std::string_view>, 12> kAndroidNames{{
    {AndroidOS::Any, "Any"},
    {AndroidOS::Android_5_0, "Android_5_0"},
    {AndroidOS::Android_5_1, "Android_5_1"},
    {AndroidOS::Android_6_0, "Android_6_0"},
    {AndroidOS::Android_7_0, "Android_7_0"},
    {AndroidOS::Android_7_1, "Android_7_1"},
    {AndroidOS::Android_8_0, "Android_8_0"},
    {AndroidOS::Android_8_1, "Android_8_1"},
    {AndroidOS::Android_9_0, "Android_9_0"},
    {AndroidOS::Android_10, "Android_10"},
    {AndroidOS::Android_11, "Android_11"},
    {AndroidOS::Android_12, "Android_12"},
}};

// Position is the number here too: 1 gives IOS_11 and 6 gives IOS_16.
constexpr std::array<std::pair<IOSOS, std::string_view>, 7> kIosNames{{
    {IOSOS::Any, "Any"},
    {IOSOS::IOS_11, "IOS_11"},
    {IOSOS::IOS_12, "IOS_12"},
    {IOSOS::IOS_13, "IOS_13"},
    {IOSOS::IOS_14, "IOS_14"},
    {IOSOS::IOS_15, "IOS_15"},
    {IOSOS::IOS_16, "IOS_16"},
}};

constexpr std::array<std::pair<DeviceType, std::string_view>, 2> kTypeNames{{
    {DeviceType::Android, "Android"},
    {DeviceType::Ios, "Ios"},
}};

// A value without an entry gives an empty view. The names are string literals, so a returned view
// stays valid for the whole run.
template <typename Enum, std::size_t N>
std::string_view Find(const std::array<std::pair<Enum, std::string_view>, N>& table, Enum value) {
  for (const auto& [entry, name] : table) {
    if (entry == value) return name;
  }
  return {};
}

// The comparison is exact, case included: "Android_10" is found, "android_10" gives nullopt.
template <typename Enum, std::size_t N>
std::optional<Enum> Named(const std::array<std::pair<Enum, std::string_view>, N>& table, std::string_view name) {
  for (const auto& [entry, entryName] : table) {
    if (entryName == name) return entry;
  }
  return std::nullopt;
}

template <typename Enum, std::size_t N>
std::optional<Enum> Numbered(const std::array<std::pair<Enum, std::string_view>, N>& table, int number) {
  // The sign is tested before the cast to an unsigned index. With the two device types, 0 and 1
  // pass while -1 and 2 give nullopt.
  if (number < 0 || static_cast<std::size_t>(number) >= N) return std::nullopt;
  return table[static_cast<std::size_t>(number)].first;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

std::string_view NameOf(AndroidOS os) { return Find(kAndroidNames, os); }
std::string_view NameOf(IOSOS os) { return Find(kIosNames, os); }
std::string_view NameOf(DeviceType type) { return Find(kTypeNames, type); }
std::optional<AndroidOS> AndroidOSNamed(std::string_view name) { return Named(kAndroidNames, name); }
std::optional<IOSOS> IOSOSNamed(std::string_view name) { return Named(kIosNames, name); }
std::optional<DeviceType> DeviceTypeNamed(std::string_view name) { return Named(kTypeNames, name); }
std::optional<AndroidOS> AndroidOSNumbered(int number) { return Numbered(kAndroidNames, number); }
std::optional<IOSOS> IOSOSNumbered(int number) { return Numbered(kIosNames, number); }
std::optional<DeviceType> DeviceTypeNumbered(int number) { return Numbered(kTypeNames, number); }

std::string GetAndroidOSName(AndroidOS os) {
  // There is no default case, so a compiler can warn when a new enumerator is left out. Any, and a
  // value outside the list, fall through to the empty string.
  switch (os) {
    case AndroidOS::Android_5_0:
      return "Android OS 5.0";
    case AndroidOS::Android_5_1:
      return "Android OS 5.1";
    case AndroidOS::Android_6_0:
      return "Android OS 6.0";
    case AndroidOS::Android_7_0:
      return "Android OS 7.0";
    case AndroidOS::Android_7_1:
      return "Android OS 7.1";
    case AndroidOS::Android_8_0:
      return "Android OS 8.0";
    case AndroidOS::Android_8_1:
      return "Android OS 8.1";
    case AndroidOS::Android_9_0:
      return "Android OS 9.0";
    case AndroidOS::Android_10:
      return "Android OS 10";
    case AndroidOS::Android_11:
      return "Android OS 11";
    case AndroidOS::Android_12:
      return "Android OS 12";
    case AndroidOS::Any:
      break;
  }
  return {};
}

std::string GetIOSOSName(IOSOS os, std::string_view systemDescription) {
  // Any names no version; without this return it would go through the sum below and be given a
  // number.
  if (os == IOSOS::Any) return {};
  const std::string lowered = Lower(systemDescription);
  // Searched in the lowered text, so "iPadOS" matches in whatever case the system writes it.
  const bool iPad = lowered.find("ipados") != std::string::npos;
  if (os == IOSOS::IOS_15) engine::Log::Info("Device Checking : {} with ipados", lowered);
  // Computed from the enumerator's own value, not its table position: a value of 5 gives 15. The
  // versions therefore have to keep consecutive values.
  const int version = 10 + static_cast<int>(os);
  return (iPad ? "iPadOS " : "IOS ") + std::to_string(version);
}
