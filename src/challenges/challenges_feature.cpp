/*
 * Adds the challenge modes to an already built game scene: managers first, then the screens, the
 * clock, the popups and the home entries. What the parts need from each other is passed along as
 * it is made, the bundles screen to both mode screens and the clock to the time trial and the game
 * manager. A missing optional piece is passed on as null or skipped, and the rest is still
 * installed.
 */
#include "challenges/challenges_feature.hpp"

#include "challenges/challenge_views.hpp"
#include "challenges/daily/daily_challenge.hpp"
#include "challenges/daily/daily_level_tally.hpp"
#include "challenges/daily/daily_puzzle_manager.hpp"
#include "challenges/timetrial/time_counter.hpp"
#include "challenges/timetrial/time_trial.hpp"
#include "challenges/weekly/weekly_puzzle_manager.hpp"
#include "engine/log/log.hpp"
#include "game/flow/game_manager.hpp"
#include "game/screens/bundle_screen.hpp"
#include "game/screens/home_entries.hpp"
#include "game/screens/main_screen.hpp"
#include "game/screens/puzzle_streaks.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/screens/screen_navigation.hpp"
#include "ui/ui_ids.hpp"

namespace challenges {
namespace {

using Korb::Pintara::AddHomeEntry;
using Korb::Pintara::BundleScreen;
using Korb::Pintara::DailyPuzzleManager;
using Korb::Pintara::MainScreen;
using Korb::Pintara::PuzzleStreaks;
using Korb::Pintara::WeeklyPuzzleManager;

// The first live screen with this id decides: if it is not a T the result is null, and later
// screens are not tried.
template <typename T>
T* ScreenOf(Korb::SceneParts& parts, std::string_view id) {
  for (const engine::Handle<Korb::Screen>& screen : parts.screens.screens) {
    if (screen && screen->id == id) return dynamic_cast<T*>(screen.Get());
  }
  return nullptr;
}

// The streak labels ask the modes whether they are being played and what their counts are.
void ConnectStreaks(Korb::SceneParts& parts) {
  // Without the streak labels there is nothing to connect, and the modes work on without them.
  auto* streaks = parts.managers.GetComponent<PuzzleStreaks>();
  if (streaks == nullptr) return;
  // The manager is looked up at each call instead of being captured, and Exists is asked before
  // Instance, so a label that asks while there is no manager gets false.
  streaks->daily = {[] { return DailyPuzzleManager::Exists() && DailyPuzzleManager::Instance()->isDailyPuzzle; },
                    [] { return DailyPuzzleManager::GetSreakForDailyPuzzle(); }};
  streaks->weekly = {[] { return WeeklyPuzzleManager::Exists() && WeeklyPuzzleManager::Instance()->isWeeklyPuzzle; },
                     [] { return WeeklyPuzzleManager::GetSreakForWeeklyPuzzle(); }};
}

void AddHomeEntries(Korb::SceneParts& parts, BundleScreen* bundles) {
  // The entries capture handles by value and test them at each tap, so an entry with no screen
  // behind it does nothing.
  engine::Handle<MainScreen> home = ScreenOf<MainScreen>(parts, Korb::ScreenIds::kMain);
  engine::Handle<BundleScreen> entries = bundles;
  namespace Theme = Korb::Theme;
  AddHomeEntry(parts, {"Daily", Theme::Icon::Sun, "Daily", "A new pack every day", [home] {
                         if (home) home->InitializeModeButtons(1);
                       }});
  // Weekly opens the level list itself, and only when WeeklyPuzzles() reports success; the other
  // two entries go through the home screen with a mode number.
  AddHomeEntry(parts, {"Weekly", Theme::Icon::Trophy, "Weekly", "Bigger boards all week", [entries] {
                         if (entries && entries->WeeklyPuzzles()) {
                           Korb::ScreenNavigations::Get().Show(Korb::ScreenIds::kPackLevels);
                         }
                       }});
  AddHomeEntry(parts, {"TimeTrial", Theme::Icon::Stopwatch, "Time Trial", "Beat the clock", [home] {
                         if (home) home->InitializeModeButtons(2);
                       }});
}

}  // namespace

void Install(Korb::SceneParts& parts) {
  using namespace Korb::Pintara;  // NOLINT(google-build-using-namespace): the feature's own types
  engine::SceneObject& managers = parts.managers;
  // In place before the screens are built: the daily challenge screen takes a missing daily
  // manager as day 0 and shows no pack.
  managers.AddComponent<DailyPuzzleManager>();
  managers.AddComponent<WeeklyPuzzleManager>();
  managers.AddComponent<DailyLevelTally>();
  ConnectStreaks(parts);

  auto* bundles = ScreenOf<BundleScreen>(parts, Korb::ScreenIds::kBundles);
  // Only logged: the null is handed on, and the daily screen checks it before it plays anything.
  if (bundles == nullptr) engine::Log::Error("[Challenges] There is no bundles screen: the modes have no entries");
  BuildDailyChallengeScreen(parts, bundles);
  TimeTrial& trial = BuildTimeTrialScreen(parts, bundles);
  TimeCounter* clock = BuildTimeCounter(parts);
  // Null when there is no board screen; the game manager below is then left without a time
  // container.
  trial.timeCounter = clock;
  if (auto* game = managers.GetComponent<GameManager>(); game != nullptr && clock != nullptr) {
    game->timeContainer = &clock->Object();
  }
  BuildNotEnoughTimePopup(parts);
  BuildRewardPopups(parts);
  AddHomeEntries(parts, bundles);
}

}  // namespace challenges
