#pragma once
// The jigsaw's preference keys, letter for letter as the stored data has them.

#include <string_view>

namespace Korb::Pintara::JigsawPrefs {

inline constexpr std::string_view JigsawLevelCount = "JigsawLevelCount";    // the current picture
inline constexpr std::string_view BrokenPeicesCount = "BrokenPeicesCount";  // pieces taken off it, 0..9
inline constexpr std::string_view EndTime = "EndTime";                      // when the next picture may start

}  // namespace Korb::Pintara::JigsawPrefs
