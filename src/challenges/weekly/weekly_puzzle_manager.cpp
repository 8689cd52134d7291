#include "challenges/weekly/weekly_puzzle_manager.hpp"

#include "challenges/stored_dates.hpp"
#include "challenges/weekly/puzzle_data.hpp"
#include "engine/clock/clock.hpp"
#include "engine/clock/date_text.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"

namespace Korb::Pintara {

void WeeklyPuzzleManager::Awake() {
  if (!SetInstance()) return;
  LoadPuzzleData();
  PlayPuzzle();
  registration_.Provide(*this);
}

void WeeklyPuzzleManager::LoadPuzzleData() {
  using engine::Preferences;
  if (Preferences::HasKey(CurrentWeekKey)) {
    PuzzleData::currentWeek = Preferences::GetInt(CurrentWeekKey, 0);
    PuzzleData::daysPlayed = Preferences::GetInt(DaysPlayedKey, 0);
    PuzzleData::lastPlayedDate = Preferences::GetString(LastPlayedDateKey);
    const bool usable = PuzzleData::currentWeek >= 0 && PuzzleData::currentWeek <= kWeeks &&
                        PuzzleData::daysPlayed >= 0 && PuzzleData::daysPlayed < kDaysPerWeek;
    if (usable) return;
    engine::Log::Warning("[WeeklyPuzzleManager] The stored week {} and day {} cannot be used: the weeks start again",
                         PuzzleData::currentWeek, PuzzleData::daysPlayed);
  }
  PuzzleData::currentWeek = 1;
  PuzzleData::daysPlayed = 0;
  PuzzleData::lastPlayedDate = engine::DateTime::MinValue().FormatIsoDate();
}

void WeeklyPuzzleManager::PlayPuzzle() {
  const engine::DateTime today = engine::Clock::Today();
  // Unreadable counts as missing: the day is counted.
  const std::optional<engine::DateTime> last = engine::DateText::Parse(PuzzleData::lastPlayedDate);
  if (last) {
    const int days = StoredDates::CalendarDaysBetween(*last, today);
    if (days == 0) {
      engine::Log::Info("[WeeklyPuzzleManager] {}", kAlreadyPlayed);
      return;
    }
    if (days < 0) {
      engine::Log::Info("[WeeklyPuzzleManager] Today ({}) is before the last day counted ({}): nothing is counted",
                        today.FormatIsoDate(), last->FormatIsoDate());
      return;
    }
  } else if (!PuzzleData::lastPlayedDate.empty()) {
    engine::Log::Warning("[WeeklyPuzzleManager] The last day counted \"{}\" is not a date: today is counted",
                         PuzzleData::lastPlayedDate);
  }
  if (++PuzzleData::daysPlayed >= kDaysPerWeek) {
    ++PuzzleData::currentWeek;
    PuzzleData::daysPlayed = 0;
    if (PuzzleData::currentWeek > kWeeks) PuzzleData::currentWeek = 1;
  }
  PuzzleData::lastPlayedDate = today.FormatIsoDate();
  SavePuzzleData();
  engine::Log::Info("[WeeklyPuzzleManager] Week {}, {} of its {} days counted", PuzzleData::currentWeek,
                    PuzzleData::daysPlayed, kDaysPerWeek);
}

void WeeklyPuzzleManager::SavePuzzleData() {
  engine::Preferences::SetInt(CurrentWeekKey, PuzzleData::currentWeek);
  engine::Preferences::SetInt(DaysPlayedKey, PuzzleData::daysPlayed);
  engine::Preferences::SetString(LastPlayedDateKey, PuzzleData::lastPlayedDate);
}

int WeeklyPuzzleManager::GetWeekIndex() { return engine::Preferences::GetInt(CurrentWeekKey, 0); }

void WeeklyPuzzleManager::SetSreakForWeeklyPuzzle(int count) {
  if (count >= 30) engine::Preferences::SetInt(PlayedCountKey, count / 30);
}

int WeeklyPuzzleManager::GetSreakForWeeklyPuzzle() { return engine::Preferences::GetInt(PlayedCountKey, 0); }

}  // namespace Korb::Pintara
