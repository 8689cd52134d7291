#pragma once
// The kinds of ad the ad module reports as shown, and the analytics event of each. The ad module
// (which sits above analytics) names its ads with these, or by their names ("INTERSTITIAL",
// "ADAPTIVE", "AudioAd").

#include <cstdint>
#include <optional>
#include <string_view>

namespace analytics {

/// A full-screen (or audio) ad about to show. AUDIO is reported to no event.
enum class AdType : std::uint8_t {
  STATIC,
  INTERSTITIAL,
  REWARDED,
  REWARDED_INTERSTITIAL,
  NO_AD,
  OPEN_AD,
  OPEN_AD_ALT,
  INTERSTITIAL_LIMITED,
  AUDIO,
};

/// A banner that has loaded. IDLE_NATIVE is reported to no event.
enum class BannerAdTypes : std::uint8_t { BANNER, ADAPTIVE, NATIVE, IDLE_NATIVE };

/// "ad_interstitial", ...; nothing for the kinds no event stands for.
[[nodiscard]] constexpr std::optional<std::string_view> AdShownEvent(AdType type) {
  switch (type) {
    case AdType::STATIC:
      return "ad_static";
    case AdType::INTERSTITIAL:
      return "ad_interstitial";
    case AdType::REWARDED:
      return "ad_rewarded";
    case AdType::REWARDED_INTERSTITIAL:
      return "ad_rewarded_interstitial";
    case AdType::NO_AD:
      return "ad_no_reward";
    case AdType::OPEN_AD:
      return "ad_app_open";
    case AdType::OPEN_AD_ALT:
      return "ad_app_open_alt";
    case AdType::INTERSTITIAL_LIMITED:
      return "ad_limited_interstitial";
    case AdType::AUDIO:
      return std::nullopt;
  }
  return std::nullopt;
}

[[nodiscard]] constexpr std::optional<std::string_view> AdShownEvent(BannerAdTypes type) {
  switch (type) {
    case BannerAdTypes::BANNER:
      return "ad_banner";
    case BannerAdTypes::ADAPTIVE:
      return "ad_adaptive_banner";
    case BannerAdTypes::NATIVE:
      return "ad_native";
    case BannerAdTypes::IDLE_NATIVE:
      return std::nullopt;
  }
  return std::nullopt;
}

/// The event of an ad type's or a banner type's name; nothing for a name of no event (AudioAd,
/// IDLE_NATIVE) and for one that names no type (`known` false).
struct NamedAdEvent {
  bool known = false;
  std::optional<std::string_view> event;
};
[[nodiscard]] NamedAdEvent AdShownEventOfName(std::string_view typeName);

}  // namespace analytics
