#pragma once
// The ids of the jigsaw's screen and popups (the waiting popup's id is the game's own,
// Korb::PopupIds::kJigsawPopup).

#include <string_view>

namespace Korb::Pintara::JigsawIds {

inline constexpr std::string_view kScreen = "jigsaw";
inline constexpr std::string_view kPictureComplete = "jigsaw_complete";  // the finished picture, one hint
inline constexpr std::string_view kDotLevelComplete = "jigsaw_dot_complete";

}  // namespace Korb::Pintara::JigsawIds
