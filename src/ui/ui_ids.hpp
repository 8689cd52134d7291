#pragma once
// The ids the game's code shows screens and popups by, in one place, so a typo is a compile error
// rather than an "[PopupController] Popup with id ... does not exist" line at run time. Each
// screen's and popup's own id is set in the scene to the same text.

#include <string_view>

namespace Korb::ScreenIds {
inline constexpr std::string_view kMain = "main";  // the home screen
inline constexpr std::string_view kGame = "game";  // the board
inline constexpr std::string_view kBundles = "bundles";
inline constexpr std::string_view kPackLevels = "pack_levels";
inline constexpr std::string_view kChallenges = "challenges";
inline constexpr std::string_view kTimeTrial = "timetrial";
inline constexpr std::string_view kShapes = "shapes";
inline constexpr std::string_view kCasual = "casual";  // the casual free-draw mode, over its world
}  // namespace Korb::ScreenIds

namespace Korb::PopupIds {
inline constexpr std::string_view kSettings = "settings";             // pauses the time-trial clock when opened
inline constexpr std::string_view kLevelComplete = "level_complete";  // pauses it too
inline constexpr std::string_view kGiftPopup = "gift_popup";
inline constexpr std::string_view kRankupPopup = "rankup_popup";
inline constexpr std::string_view kJigsawPopup = "jigsaw_popup";
inline constexpr std::string_view kFillCell = "fill_cell";
inline constexpr std::string_view kSpecialUnlock = "special_unlock";
inline constexpr std::string_view kNotEnoughHints = "not_enough_hints";
inline constexpr std::string_view kNotEnoughTime = "not_enough_time";
inline constexpr std::string_view kDailyLevelReward = "daily_level_reward";
inline constexpr std::string_view kWeeklyLevelReward = "weekly_level_reward";
inline constexpr std::string_view kRewardAdGranted = "reward_ad_granted";
}  // namespace Korb::PopupIds

namespace Korb::PopupIds {
inline constexpr std::string_view kUserIq = "user_iq";                // every IQ rank, the player's own among them
inline constexpr std::string_view kLoginCalendar = "login_calendar";  // the week of daily rewards
}  // namespace Korb::PopupIds
