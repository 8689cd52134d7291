#pragma once
// Where the classic game's robot strategies find what they tap and read.

namespace robot::classic {

inline constexpr const char* kResultPopup = "Canvas/LevelCompletePopup";
inline constexpr const char* kNextButton = "Canvas/LevelCompletePopup/Panel/Buttons/Next";
inline constexpr const char* kRankUpPopup = "Canvas/RankUpPopup";
inline constexpr const char* kRankUpContinue = "Canvas/RankUpPopup/Panel/Continue";
inline constexpr const char* kPlayButton = "Canvas/MainScreen/Column/LevelCard/Play";
inline constexpr const char* kLoadingCover = "Canvas/FakeLoading";

/// Frames a button has to be ready before the robot taps it: a player reads a popup first (and a
/// screenshot of a run can catch it at rest).
inline constexpr int kReadingFrames = 20;
/// Frames between two taps on PLAY (or presses of the back key) while the screen is still up (a
/// transition in between).
inline constexpr int kRetryFrames = 30;

}  // namespace robot::classic
