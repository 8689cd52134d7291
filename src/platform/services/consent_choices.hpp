/*
 * Stores one yes or no per consent purpose in a fixed array, with the enumerator's number as the
 * index, so the enum, the count and the purpose list must change together.
 */
#pragma once
// What the player allowed, per purpose: the consent form's result, and what the analytics service
// is told.

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

enum class ConsentPurpose : std::uint8_t { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };

inline constexpr std::size_t kConsentPurposeCount = 4;
// Raising the count without adding an entry here still compiles: the spare slot becomes value 0, a
// second AdStorage.
inline constexpr std::array<ConsentPurpose, kConsentPurposeCount> kConsentPurposes{
    ConsentPurpose::AdStorage, ConsentPurpose::AnalyticsStorage, ConsentPurpose::AdUserData,
    ConsentPurpose::AdPersonalization};

/// "ad_storage", "analytics_storage", "ad_user_data", "ad_personalization".
[[nodiscard]] inline const char* ConsentPurposeName(ConsentPurpose purpose) {
  switch (purpose) {
    case ConsentPurpose::AdStorage:
      return "ad_storage";
    case ConsentPurpose::AnalyticsStorage:
      return "analytics_storage";
    case ConsentPurpose::AdUserData:
      return "ad_user_data";
    case ConsentPurpose::AdPersonalization:
      return "ad_personalization";
  }
  // Reached only by a value cast from outside the enum.
  return "unknown";
}

/// Denied for every purpose until set.
struct ConsentChoices {
  // The braces make every flag false; without them a local ConsentChoices would hold indeterminate
  // values.
  std::array<bool, kConsentPurposeCount> granted{};

  // No range check: AdUserData reads granted[2], and a purpose numbered 4 or more would read past
  // the end.
  [[nodiscard]] bool Granted(ConsentPurpose purpose) const { return granted[static_cast<std::size_t>(purpose)]; }
  void Set(ConsentPurpose purpose, bool allowed) { granted[static_cast<std::size_t>(purpose)] = allowed; }
  [[nodiscard]] static ConsentChoices AllGranted() {
    ConsentChoices choices;
    choices.granted.fill(true);
    return choices;
  }
  friend bool operator==(const ConsentChoices&, const ConsentChoices&) = default;
};

}  // namespace platform
