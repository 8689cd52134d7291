#pragma once
// The preference keys of the daily and weekly puzzles and the time trial, letter for letter as the
// stored data has them. The streak flags and the week's count of daily levels are the game flow's
// (GamePrefs::DailyStreak, WeeklyStreak, DailyCompletedLevel).

#include <string_view>

namespace Korb::Pintara::ChallengePrefs {

// Written when the app quits (date and time) and by the weekly manager when it counts a day (the
// date); the weekly manager reads its date part.
inline constexpr std::string_view LastPlayedDate = "LastPlayedDate";
// The day the pack of the day counts from: written once, at the first start (yyyy-MM-dd).
inline constexpr std::string_view DailyRotationStartDate = "DailyRotationStartDate";
// The last day a daily level was solved (yyyy-MM-dd): the daily puzzles are new again the day after.
inline constexpr std::string_view DailyLastPlayedDay = "DailyLastPlayedDay";
inline constexpr std::string_view PlayedCountDaily = "PlayedCountDaily";    // the daily "Total Streak"
inline constexpr std::string_view DailyPuzzlePlayed = "DailyPuzzlePlayed";  // 0/1
// The daily challenge screen's previous start, the decimal text of a 64-bit binary date.
inline constexpr std::string_view OldDate = "OldDate";
inline constexpr std::string_view IsFirstTimeGamePlayed = "IsFirstTimeGamePlayed";  // "YES"
inline constexpr std::string_view TotalWeek = "TotalWeek";

inline constexpr std::string_view CurrentWeek = "CurrentWeek";
inline constexpr std::string_view DaysPlayed = "DaysPlayed";
inline constexpr std::string_view PlayedCountWeekly = "PlayedCountWeekly";  // the weekly "Total Streak"

// The home screen's mode gates (0 or missing: the entry does nothing).
inline constexpr std::string_view DailyMode = "DailyMode";
inline constexpr std::string_view TimeMode = "TimeMode";

}  // namespace Korb::Pintara::ChallengePrefs
