#pragma once
// The ads' configuration, shipped as content/ads_config.json: the app's key with the ad mediation,
// the three app-open ad units (tried in order), the consent request's test settings and the share
// payload. The keys are configuration: they reach the services that need them and are never
// written to a log.
//
//   {"app_key": "...", "app_open_units": ["...", "...", "..."],
//    "consent": {"debug_geography": "disabled" | "regulated" | "not_regulated",
//                "under_age_of_consent": false, "test_device_ids": ["..."]},
//    "share": {"link": "https://...", "title": "Lumora", "text": "..."}}
//
// A missing or unreadable file, or one that is not a JSON object, is one warning and the defaults
// (no app key: the mediation is started without one, and says so). Each member of the wrong type is
// one warning and keeps its default.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/consent.hpp"

namespace ads {

struct AdsConfig {
  static constexpr std::string_view kFileName = "ads_config.json";

  std::string appKey;
  std::array<std::string, 3> appOpenUnits;
  platform::DebugGeography debugGeography = platform::DebugGeography::Disabled;
  bool tagForUnderAgeOfConsent = false;
  std::vector<std::string> testDeviceIds;
  std::string shareLink;
  std::string shareTitle = "Lumora";
  std::string shareText = "You Must Try This! Awesome Game";

  /// The configuration in `contentDir`/ads_config.json.
  [[nodiscard]] static AdsConfig Load(const std::string& contentDir);
  /// The configuration in a JSON text; `source` names it in warnings.
  [[nodiscard]] static AdsConfig Parse(std::string_view text, std::string_view source);
};

}  // namespace ads
