/*
 * Works out which daily pack is the day's from the calendar days since a stored start date, and
 * offers its number to the rest of the game as a service. A second stored date decides whether the
 * daily puzzles are new: MarkPlayedToday writes the day that IsDailyPuzzleAvaiable compares with
 * today. The moment of quitting has a key of its own and plays no part in that answer.
 */
#include "challenges/daily/daily_puzzle_manager.hpp"

#include "challenges/challenge_prefs.hpp"
#include "challenges/stored_dates.hpp"
#include "engine/clock/clock.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"

namespace Korb::Pintara {

void DailyPuzzleManager::Awake() {
  // An instance that is not accepted as the singleton stops here, before it touches the
  // preferences or provides the service.
  if (!SetInstance()) return;
  // The daily mode is open from the first start; a gate someone closed stays closed.
  if (!engine::Preferences::HasKey(ChallengePrefs::DailyMode))
    engine::Preferences::SetInt(ChallengePrefs::DailyMode, 1);
  CalculateCurrentLevel();
  // Provided last, so whoever gets the service finds the day number already set and not 0.
  registration_.Provide(*this);
}

void DailyPuzzleManager::OnApplicationQuit() { SaveLastPlayedDate(); }

int DailyPuzzleManager::GetDaysPassed() {
  const std::optional<engine::DateTime> start = StoredDates::Read(ChallengePrefs::DailyRotationStartDate);
  return start ? StoredDates::CalendarDaysBetween(*start, engine::Clock::Today()) : 0;
}

void DailyPuzzleManager::CalculateCurrentLevel() {
  if (DebugMode) {
    ++testLevelIndex;
    currentIndex_ = testLevelIndex;
    if (currentIndex_ > kDailyPacks) {
      currentIndex_ = 1;
      testLevelIndex = 0;
    }
    return;
  }
  if (!StoredDates::Read(ChallengePrefs::DailyRotationStartDate)) {
    // Written before GetDaysPassed reads it, so the first start counts 0 days and gets pack 1.
    StoredDates::WriteDay(ChallengePrefs::DailyRotationStartDate, engine::Clock::Today());
  }
  const int days = GetDaysPassed();
  // 23 days give 3 + 1 = pack 4. With the clock one day before the start date, -1 gives 9 + 1 =
  // pack 10, where the plain % would give 0, which is no pack.
  currentIndex_ = StoredDates::EuclideanRemainder(days, kDailyPacks) + 1;
  engine::Log::Info("[DailyPuzzleManager] Day {} of the daily packs ({} days since the first)", currentIndex_, days);
}

bool DailyPuzzleManager::IsDailyPuzzleAvaiable() {
  if (DebugMode) return true;
  const std::optional<engine::DateTime> last = StoredDates::Read(ChallengePrefs::DailyLastPlayedDay);
  // Zero days means played today; a negative number means the stored day lies ahead of the clock,
  // which counts as played too.
  if (last && StoredDates::CalendarDaysBetween(*last, engine::Clock::Today()) <= 0) return false;
  engine::Preferences::SetInt(ChallengePrefs::DailyPuzzlePlayed, 0);
  return true;
}

void DailyPuzzleManager::SetSreakForDailyPuzzle(int count) {
  // Whole division: 5 to 9 store 1, and 14 stores 2. A count of 4 or less leaves the stored value
  // as it is and does not reset it to 0.
  if (count > 4) engine::Preferences::SetInt(ChallengePrefs::PlayedCountDaily, count / 5);
}

int DailyPuzzleManager::GetSreakForDailyPuzzle() {
  return engine::Preferences::GetInt(ChallengePrefs::PlayedCountDaily, 0);
}

void DailyPuzzleManager::SetTestCurrentLevel() {
  ++testLevelIndex;
  currentIndex_ = testLevelIndex;
}

void DailyPuzzleManager::SaveLastPlayedDate() {
  // Never back in time: under a clock set back, the weekly manager's last day counted stays, or
  // the real day after it would be counted a second time.
  const engine::DateTime now = engine::Clock::Now();
  const std::optional<engine::DateTime> stored = StoredDates::Read(ChallengePrefs::LastPlayedDate);
  if (stored && *stored > now) return;
  StoredDates::WriteMoment(ChallengePrefs::LastPlayedDate, now);
}

void DailyPuzzleManager::MarkPlayedToday() {
  StoredDates::WriteDay(ChallengePrefs::DailyLastPlayedDay, engine::Clock::Today());
}

}  // namespace Korb::Pintara
