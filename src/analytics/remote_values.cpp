/*
 * Turns fetched text values into game settings by matching each remote key against a small table
 * of known names. A matching value is parsed, truncated and range-checked, then handed to the
 * setter in its table row. A value that fails to parse skips only that setting, so the rest of the
 * loop continues.
 */
#include "analytics/remote_values.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "analytics/decimal_text.hpp"
#include "core/settings/constant_s.hpp"
#include "engine/log/log.hpp"

namespace analytics {
namespace {

struct KnownSetting {
  std::string_view remoteName;
  std::string_view logName;
  std::string_view preference;
  void (*store)(int value);
};

// For the two on/off settings the test follows truncation: "0.9" becomes 0 and switches off, "-1"
// switches on.
const KnownSetting kKnownSettings[] = {
    {interstitialAdDelay_key, "interstitialAdDelay_key", Constant_s::kInterstitialAdDelay,
     [](int value) { Constant_s::SetInterstitialAdDelay(value); }},
    {newGameFlow_key, "newGameFlow_key", Constant_s::kNewGameFlow,
     [](int value) { Constant_s::SetNewGameFlow(value != 0); }},
    {showAudioAds_key, "showAudioAds_key", Constant_s::kShowAudioAds,
     [](int value) { Constant_s::SetShowAudioAds(value != 0); }},
};

}  // namespace

std::optional<int> RemoteInteger(std::string_view text) {
  const std::optional<double> number = ParseDecimal(text);
  if (!number) return std::nullopt;
  const double whole = std::trunc(*number);
  // Outside the 32-bit range a cast would be undefined; such a value is no setting of ours.
  if (whole < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      whole > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<int>(whole);
}

bool SelectsName(std::string_view key, std::string_view name) {
  // The key is sought inside the name, not the reverse, and case counts: "Show" selects
  // "ShowAudioAds", "ShowAudioAds2" selects nothing.
  return !key.empty() && name.find(key) != std::string_view::npos;
}

void AssignRemoteValues(const RemoteValues& values) {
  // The map is sorted, so when "Audio" and "ShowAudioAds" both arrive, the latter is written last
  // and wins.
  for (const auto& [key, text] : values) {
    for (const KnownSetting& setting : kKnownSettings) {
      if (!SelectsName(key, setting.remoteName)) continue;
      const std::optional<int> value = RemoteInteger(text);
      if (!value) {
        engine::Log::Warning(
            "[OrvoAnalysisManager] RC: the value '{}' of '{}' cannot be read as a number; {} stays as it is", text, key,
            setting.preference);
        continue;
      }
      engine::Log::Info("RC: {}: Value: {}", setting.logName, *value);
      setting.store(*value);
    }
  }
}

}  // namespace analytics
