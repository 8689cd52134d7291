#pragma once
// The casual mode's preference keys, letter for letter as the stored data has them.

#include <string>
#include <string_view>

namespace Korb::Casual::CasualPrefs {

/// The index of the current casual level; advanced when a level is completed or skipped.
inline constexpr std::string_view SpecialLevelCount = "SpecialLevelCount";
/// The analytics mode of every casual level report.
inline constexpr std::string_view ModeName = "Casual Mode";

/// "Level3isPlayed": 1 once casual level 3 has been completed or skipped.
[[nodiscard]] inline std::string PlayedKey(int levelNumber) {
  return "Level" + std::to_string(levelNumber) + "isPlayed";
}

}  // namespace Korb::Casual::CasualPrefs
