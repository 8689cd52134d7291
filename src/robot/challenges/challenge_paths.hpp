/*
 * Names the scene objects that the challenge strategies look up, tap or read, as paths from the
 * canvas down. A popup's buttons repeat the popup's own path, so when a popup is renamed in the
 * scene its button paths here have to change with it.
 */
#pragma once
// Where the challenge modes' robot strategies find what they tap and read.

namespace robot::challenges {

inline constexpr const char* kTodayPlay = "Canvas/ChallengesScreen/Column/Today/Play";
// TimeToChoose appends the 0-based index, so the third choice is
// "Canvas/TimeTrialScreen/Column/Time2".
inline constexpr const char* kTimeChoices = "Canvas/TimeTrialScreen/Column/Time";  // + the index
inline constexpr const char* kLevelList = "Canvas/LevelListScreen/LevelList";
inline constexpr const char* kResultPopup = "Canvas/LevelCompletePopup";
inline constexpr const char* kNextButton = "Canvas/LevelCompletePopup/Panel/Buttons/Next";
inline constexpr const char* kMenuButton = "Canvas/LevelCompletePopup/Panel/Buttons/Menu";
inline constexpr const char* kTimeUpPopup = "Canvas/Popup_not_enough_time";
inline constexpr const char* kMoreTime = "Canvas/Popup_not_enough_time/Panel/MoreTime";
inline constexpr const char* kDailyReward = "Canvas/Popup_daily_level_reward";
inline constexpr const char* kDailyCollect = "Canvas/Popup_daily_level_reward/Panel/Collect";
inline constexpr const char* kWeeklyReward = "Canvas/Popup_weekly_level_reward";
inline constexpr const char* kWeeklyCollect = "Canvas/Popup_weekly_level_reward/Panel/Collect";
// Read when a time trial level is reported, for the report's "clock" field.
inline constexpr const char* kClockText = "Canvas/GameScreen/TimeCounter/Pill/Time";

}  // namespace robot::challenges
