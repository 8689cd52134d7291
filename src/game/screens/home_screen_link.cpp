/*
 * Offers itself as the home screen's services on waking, then passes each request on to the daily
 * and weekly services, the streak labels or the game manager.
 */
#include "game/screens/home_screen_link.hpp"

#include "game/flow/game_manager.hpp"
#include "game/services/challenge_services.hpp"

namespace Korb::Pintara {

void HomeScreenLink::Awake() { registration_.Provide(*this); }

void HomeScreenLink::ClearPuzzleModeFlags() {
  DailyPuzzles::Get().SetDailyPuzzleMode(false);
  WeeklyPuzzles::Get().SetWeeklyPuzzleMode(false);
}

void HomeScreenLink::HideStreakTexts() {
  // Does nothing when no streak labels are set.
  if (PuzzleStreaks* labels = streaks.Get()) labels->HideStreakTexts();
}

int HomeScreenLink::MainPackPosition() const { return GameManager::GetLevelCount(); }

}  // namespace Korb::Pintara
