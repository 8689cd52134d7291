/*
 * Looks up an ad type by its name and returns the analytics event that the AdShownEvent overloads
 * assign to it. Full-screen and audio names are searched before banner names, by exact,
 * case-sensitive match.
 */
#include "analytics/ad_analytics_types.hpp"

#include <array>
#include <utility>

namespace analytics {

NamedAdEvent AdShownEventOfName(std::string_view typeName) {
  constexpr std::array<std::pair<std::string_view, AdType>, 10> kAdTypes{{
      {"STATIC", AdType::STATIC},
      {"INTERSTITIAL", AdType::INTERSTITIAL},
      {"REWARDED", AdType::REWARDED},
      {"REWARDED_INTERSTITIAL", AdType::REWARDED_INTERSTITIAL},
      {"NO_AD", AdType::NO_AD},
      {"OPEN_AD", AdType::OPEN_AD},
      {"OPEN_AD_ALT", AdType::OPEN_AD_ALT},
      {"INTERSTITIAL_LIMITED", AdType::INTERSTITIAL_LIMITED},
      {"AUDIO", AdType::AUDIO},
      {"AudioAd", AdType::AUDIO},
  }};
  constexpr std::array<std::pair<std::string_view, BannerAdTypes>, 4> kBannerTypes{{
      {"BANNER", BannerAdTypes::BANNER},
      {"ADAPTIVE", BannerAdTypes::ADAPTIVE},
      {"NATIVE", BannerAdTypes::NATIVE},
      {"IDLE_NATIVE", BannerAdTypes::IDLE_NATIVE},
  }};
  // A listed name is known even when its type has no event: "AUDIO" and "AudioAd" both give known
  // true with an empty event, while "audio" reaches the end and gives known false.
  for (const auto& [name, type] : kAdTypes) {
    if (name == typeName) return {true, AdShownEvent(type)};
  }
  for (const auto& [name, type] : kBannerTypes) {
    if (name == typeName) return {true, AdShownEvent(type)};
  }
  return {};
}

}  // namespace analytics
