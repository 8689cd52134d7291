#pragma once
// Words the ad services share: the formats of the ad-mediation service, how exact a reported
// revenue is, and the paid-impression record the mediation service reports for every ad that
// earned money.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class AdFormat : std::uint8_t { Banner, Interstitial, Rewarded };

[[nodiscard]] inline const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
  }
  return "unknown";
}

/// How the network arrived at a revenue figure.
enum class RevenuePrecision : std::uint8_t { Unknown, Estimated, PublisherProvided, Precise };

/// The names analytics reports ("UNKNOWN", "ESTIMATED", "PUBLISHER_PROVIDED", "PRECISE").
[[nodiscard]] inline const char* PrecisionName(RevenuePrecision precision) {
  switch (precision) {
    case RevenuePrecision::Unknown:
      return "UNKNOWN";
    case RevenuePrecision::Estimated:
      return "ESTIMATED";
    case RevenuePrecision::PublisherProvided:
      return "PUBLISHER_PROVIDED";
    case RevenuePrecision::Precise:
      return "PRECISE";
  }
  return "UNKNOWN";
}

/// One impression of the mediation service that earned money.
struct PaidImpression {
  /// The mediation's name of the ad unit ("banner", "interstitial", "rewarded_video").
  std::string adUnit;
  /// The placement's instance name, which analytics reports as the ad's format.
  std::string format;
  /// The network that served the ad.
  std::string network;
  /// In US dollars; absent when the network reported none.
  std::optional<double> revenue;
  RevenuePrecision precision = RevenuePrecision::Unknown;
};

}  // namespace platform
