#pragma once
// The preference keys of the game flow, letter for letter as the stored data has them. The shared
// flags (NewGameFlow, IsFirstInstall, ...) are Constant_s's.

#include <string_view>

#include "engine/prefs/preferences.hpp"

namespace Korb::Pintara::GamePrefs {

inline constexpr std::string_view ProgressionCount = "ProgressionCount";  // main-pack position
inline constexpr std::string_view ShapeScreenShown = "ShapeScreenShown";  // 0/1
inline constexpr std::string_view SpecialMode = "SpecialMode";            // 0/1
inline constexpr std::string_view DailyCompletedLevel = "DailyCompletedLevel";
inline constexpr std::string_view DailyStreak = "DailyStreak";            // 0/1
inline constexpr std::string_view WeeklyStreak = "WeeklyStreak";          // 0/1
inline constexpr std::string_view IsTutorialPlayed = "IsTutorialPlayed";  // "YES" once played

}  // namespace Korb::Pintara::GamePrefs
