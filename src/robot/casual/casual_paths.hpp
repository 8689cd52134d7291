#pragma once
// Where the casual mode's robot strategies find what they tap.

namespace robot::casual {

inline constexpr const char* kPanel = "Canvas/CasualLevelComplete";
inline constexpr const char* kClassicButton = "Canvas/CasualLevelComplete/Panel/Buttons/Classic";
inline constexpr const char* kNextButton = "Canvas/CasualLevelComplete/Panel/Buttons/Next";
inline constexpr const char* kRankUpLayer = "Canvas/CasualLevelComplete/RankUp";
inline constexpr const char* kRankUpContinue = "Canvas/CasualLevelComplete/RankUp/Panel/Continue";

/// World units between two pointer moves of a drawn stroke: a quick finger (the stroke is tested
/// along every piece, so the pace is not what keeps it off the walls).
inline constexpr float kStrokeStep = 0.3f;

}  // namespace robot::casual
