#pragma once
// The preference keys of the game flow, letter for letter as the stored data has them, and the two
// shared flags the game manager's start-up reads.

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

// Shared flags, stored as 1 and 0 (any other integer reads as true).
inline constexpr std::string_view IsFirstInstall = "IsFirstInstall";  // default false
inline constexpr std::string_view NewGameFlow = "NewGameFlow";        // default false

[[nodiscard]] inline bool Flag(std::string_view key) { return engine::Preferences::GetInt(key, 0) != 0; }
inline void SetFlag(std::string_view key, bool value) { engine::Preferences::SetInt(key, value ? 1 : 0); }

}  // namespace Korb::Pintara::GamePrefs
